#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

#include <string>

namespace engine {

/// A coloured shape of a UI element: a plain or rounded rectangle, a circle or a drawn icon,
/// optionally filled only in part.
class Image : public Component {
public:
    static constexpr const char* kTypeName = "Image";
    static void reflect(TypeBuilder<Image>& t) {
        t.extends<Component>()
            .field("fill", &Image::fillAmount)
            .field("fillAmount", &Image::fillAmount)
            .field("color", &Image::color)
            .field("icon", &Image::icon)
            .field("rotation", &Image::rotation);
    }

    /// Vignette: the colour at the edges, fading to nothing towards the middle. EdgeArc: a
    /// short band along the element's edge, centred on `rotation`, fading towards its ends.
    enum class Shape { Rect, Rounded, Circle, Icon, Vignette, EdgeArc };
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Color color;
    Shape shape = Shape::Rect;
    float cornerRadius = 16;
    std::string icon; // Shape::Icon: the name of a drawn icon
    Color borderColor{0, 0, 0, 0};
    float borderWidth = 0;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0; // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    float fillAmount = 1;
    /// Degrees clockwise from the top (EdgeArc).
    float rotation = 0;
    bool raycastTarget = true;
};

} // namespace engine
