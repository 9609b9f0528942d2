#pragma once

#include "engine/math/Vec.h"

namespace frontend {

/// A rectangle in the UI's reference space: top-left corner and size.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    engine::Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

/// A rounded rectangle's look; radius and border are in reference units.
struct BoxStyle {
    engine::Color fill;
    float radius = 0;
    engine::Color border{0, 0, 0, 0};
    float borderWidth = 0; // drawn inside the rectangle's edge
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a horizontal or vertical fill starts; radial fills start at the top and run clockwise.
enum class FillOrigin { Start, End }; // left or right; bottom or top

/// An image shown in part, as health bars, loading bars and cooldown dials show it.
struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Start;
    float amount = 1; // 0..1
};

enum class FontFace { Regular, Bold };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    FontFace face = FontFace::Regular;
    float size = 24; // em size in reference units
    engine::Color color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = false; // break lines to fit the rectangle's width
    float lineSpacing = 1;
    engine::Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0; // reference units; 0 draws no outline
};

} // namespace frontend
