#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

/// The root of a UI tree, laid out at its reference resolution and scaled to the window.
class Canvas : public Component {
public:
    static constexpr const char* kTypeName = "Canvas";
    static void reflect(TypeBuilder<Canvas>& t) {
        t.extends<Component>().field("sortingOrder", &Canvas::sortingOrder);
    }
    static constexpr Vec2 kReferenceResolution{1280, 720};

    Vec2 referenceResolution = kReferenceResolution;
    int sortingOrder = 0; // higher draws above
    /// The screen's unsafe margins (a notch, rounded corners) in canvas units: left and top,
    /// right and bottom. Controls anchored to the screen's edges stay inside; full-screen layers
    /// and centred content do not.
    Vec2 safeInsetMin, safeInsetMax;

    Vec2 safeMin() const { return safeInsetMin; }
    Vec2 safeMax() const { return referenceResolution - safeInsetMax; }
};

} // namespace engine
