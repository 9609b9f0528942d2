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

    std::string text;
    int fontSize = 28;
    bool bold = false;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool ellipsis = false; // a one-line text too long for its box ends in "…" where it is cut
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.8f};
    bool raycastTarget = false;
};

} // namespace engine
