/*
 * Holds the colours, corner radius and font sizes that the menu code draws with, as compile-time
 * constants, so changing a value here restyles each screen that uses it.
 */
#pragma once

#include "engine/math/Vec.h"

/// The dusk look shared by every menu screen: deep indigo cards, warm orange accents.
namespace menu_style {

using engine::Color;

// Also the base coat that ScreenPicture lays down before drawing the interface.
inline constexpr Color kBackdrop = Color::rgb(0x160f2a);
inline constexpr Color kBackdropBand = Color::rgb(0x2a1a4a);
inline constexpr Color kHorizon = Color::rgb(0x5a2f5e);
inline constexpr Color kCard = Color::rgb(0x2b1f4d);
inline constexpr Color kCardRaised = Color::rgb(0x3a2a66);
inline constexpr Color kCardBorder = Color::rgb(0x6c4fa8);
inline constexpr Color kAccent = Color::rgb(0xff8a3d);
inline constexpr Color kAccentDeep = Color::rgb(0xd9612a);
inline constexpr Color kGlow = Color::rgb(0xffc46b);
inline constexpr Color kText = Color::rgb(0xf6ecff);
inline constexpr Color kTextDim = Color::rgb(0xb9a8d9);
inline constexpr Color kDanger = Color::rgb(0xd94a4a);
inline constexpr Color kGood = Color::rgb(0x5cc48a);
inline constexpr Color kMuted = Color::rgb(0x55496e);
// The one translucent colour: at 0.72 opacity, 28 percent of what lies beneath still shows.
inline constexpr Color kShade = Color::rgb(0x0b0716, 0.72f);

// In canvas units, so it scales with the interface.
inline constexpr float kRadius = 22;
inline constexpr int kTitleSize = 64;
inline constexpr int kHeadingSize = 40;
inline constexpr int kBodySize = 26;
inline constexpr int kLabelSize = 30;

} // namespace menu_style
