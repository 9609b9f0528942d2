#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

/// An axis-aligned rectangle in canvas units (origin top-left, y down).
struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

/// Layout of a UI element inside its parent's rectangle. Anchors and pivot are fractions of
/// the parent (0,0 top-left); the object's scale scales it about its pivot.
class RectTransform : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";
    static void reflect(TypeBuilder<RectTransform>& t) {
        t.extends<Component>()
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    /// Overlays drawn above every canvas (ad banners) keep off this element even while a panel's
    /// shade dims it: what the player keeps in view behind the panels, as the main menu's name
    /// card. The layout check holds them to it.
    bool keepClearOfOverlays = false;

    /// Centre-anchored element of a fixed size at an offset from the parent's centre.
    void place(Vec2 offset, Vec2 size);
    /// Fills the parent, inset by `margin` on every side.
    void stretch(float margin = 0);
    void anchor(Vec2 anchorPoint, Vec2 offset, Vec2 size);

    /// The rectangle in the parent's unscaled space.
    Rect localRect() const;
    /// The rectangle on the canvas, with every scale up the parents applied.
    Rect canvasRect() const;
    /// The product of the uniform scales of this element and its parents.
    float canvasScale() const;
    /// Fills its parent exactly: a backdrop, a shade or a layer that holds others.
    bool fillsParent() const;
    /// The canvas itself, or a layer that fills it (through layers that fill it too): what is
    /// anchored to an edge of one is anchored to the screen's edge, so it keeps inside the safe
    /// area.
    bool isScreenLayer() const;

private:
    struct Affine {
        float scale = 1;
        Vec2 offset;
        Vec2 apply(Vec2 p) const { return p * scale + offset; }
    };
    Affine toCanvas() const;
    Rect parentRect() const;
};

} // namespace engine
