#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A text label of a UI element, drawn in its rectangle.
class Text : public Component {
public:
    static constexpr const char* kTypeName = "Text";
    static void reflect(TypeBuilder<Text>& t) {
        t.extends<Component>().field("text", &Text::text).field("color", &Text::color);
    }

    /// The smallest size text may be drawn at, in canvas units: the canvas is 720 units tall on a
    /// landscape phone, so on a 6-inch 2400x1080 screen this is 28 px, about 2.5 mm.
    static constexpr float kMinReadableSize = 28.0f / 1.5f;

    std::string text;
    int fontSize = 28;
    bool bold = false;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool ellipsis = false; // a one-line text too long for its box ends in "…" where it is cut
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.8f};
    // Off by default, unlike Image, so a press on a plain label passes on to the graphic beneath
    // it.
    bool raycastTarget = false;
};

} // namespace engine
