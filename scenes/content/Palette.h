#pragma once

#include "engine/math/Vec.h"

#include <cstdint>

/// The dusk palette every procedural mesh draws from: warm orange and purple sky tones, muted
/// greens and browns on the ground, dull painted and rusted man-made things.
namespace content::palette {

using engine::Color;

// Sky and light, also meant for the renderer's clear colour, fog and lighting.
inline constexpr Color kSkyZenith = Color::rgb(0x241a3a);
// The sky tones run from the top of the dome downwards, and red and green rise at each step from
// zenith to glow (red 0x24, 0x4a, 0x8c, 0xe0, 0xf4). Keep that order when retuning, or a gradient
// through neighbouring tones gets a dark band.
inline constexpr Color kSkyHigh = Color::rgb(0x4a2f5c);
inline constexpr Color kSkyMid = Color::rgb(0x8c4a68);
inline constexpr Color kSkyHorizon = Color::rgb(0xe07a4f);
inline constexpr Color kSkyGlow = Color::rgb(0xf4b26a);
inline constexpr Color kFog = Color::rgb(0x7a4c62);
inline constexpr Color kSunLight = Color::rgb(0xffc08a);
inline constexpr Color kAmbient = Color::rgb(0x5a4a78);

// Ground.
inline constexpr Color kGrass = Color::rgb(0x55613d);
inline constexpr Color kGrassDark = Color::rgb(0x48532f);
inline constexpr Color kGrassDry = Color::rgb(0x6b6a40);
inline constexpr Color kDirt = Color::rgb(0x6b5437);
inline constexpr Color kAsphalt = Color::rgb(0x3b3a42);
inline constexpr Color kRoadLine = Color::rgb(0xc9b36d);
inline constexpr Color kRoadEdge = Color::rgb(0xb8b2a4);
inline constexpr Color kCurb = Color::rgb(0x77736e);

// Building materials.
inline constexpr Color kBrick = Color::rgb(0x8a4f3e);
// About four fifths of `kBrick` in each channel. That gap is wider than the 6 percent `vary`
// applies by default, so the two brick tones stay distinct even after both are varied.
inline constexpr Color kBrickDark = Color::rgb(0x6e3d31);
inline constexpr Color kConcrete = Color::rgb(0x8b8580);
inline constexpr Color kPlasterWarm = Color::rgb(0xb08c6e);
inline constexpr Color kPlasterGrey = Color::rgb(0x8e978a);
inline constexpr Color kPlasterBlue = Color::rgb(0x6f7a8c);
inline constexpr Color kRoofRed = Color::rgb(0x6e3838);
inline constexpr Color kRoofSlate = Color::rgb(0x4a4560);
inline constexpr Color kRoofBrown = Color::rgb(0x5b4636);
inline constexpr Color kWindowLit = Color::rgb(0xffc66b);
inline constexpr Color kWindowDark = Color::rgb(0x2b2e3d);
inline constexpr Color kTrim = Color::rgb(0xcfc2a8);
inline constexpr Color kDoor = Color::rgb(0x4d3323);

// Wood, metal and paint.
inline constexpr Color kWood = Color::rgb(0x7a5532);
inline constexpr Color kWoodLight = Color::rgb(0x93704a);
inline constexpr Color kWoodDark = Color::rgb(0x56391f);
inline constexpr Color kMetal = Color::rgb(0x6f7780);
inline constexpr Color kMetalDark = Color::rgb(0x393c42);
inline constexpr Color kRust = Color::rgb(0x8a4b30);
inline constexpr Color kRed = Color::rgb(0xa8352b);
inline constexpr Color kHazard = Color::rgb(0xd9a83e);
inline constexpr Color kWhitePaint = Color::rgb(0xc9c4b8);
inline constexpr Color kDrum = Color::rgb(0x4d5e6e);
inline constexpr Color kCarPaint = Color::rgb(0x5e6b73);
inline constexpr Color kTyre = Color::rgb(0x1f1f24);
inline constexpr Color kGlass = Color::rgb(0x2f3a48);
inline constexpr Color kLampGlow = Color::rgb(0xffd68a);

// Nature.
inline constexpr Color kBark = Color::rgb(0x5a4030);
inline constexpr Color kPine = Color::rgb(0x2f4a38);
inline constexpr Color kPineLight = Color::rgb(0x3d5a40);
inline constexpr Color kLeaf = Color::rgb(0x4e6b3a);
inline constexpr Color kLeafWarm = Color::rgb(0x6b7a3a);
inline constexpr Color kStone = Color::rgb(0x85848c);
inline constexpr Color kStoneDark = Color::rgb(0x6a6972);
inline constexpr Color kHay = Color::rgb(0xc4a24f);
inline constexpr Color kHayDark = Color::rgb(0xa1833c);

// Weapons: blued steel, worn bright metal at the edges, black and grey polymer, wood and olive
// furniture, light enough to read at dusk.
inline constexpr Color kGunSteel = Color::rgb(0x3c4048);
inline constexpr Color kGunBright = Color::rgb(0x7d838c);
inline constexpr Color kBladeSteel =
    Color::rgb(0xd2d7de); // polished: it catches the eye in a swing
inline constexpr Color kGunBlack = Color::rgb(0x26272b);
inline constexpr Color kGunGrey = Color::rgb(0x595d63);
inline constexpr Color kGunWood = Color::rgb(0x6e4a33);
inline constexpr Color kGunWoodDark = Color::rgb(0x4e3322);
inline constexpr Color kGunOlive = Color::rgb(0x5d6042);
inline constexpr Color kScopeLens = Color::rgb(0x4f86ad);
inline constexpr Color kSightDot = Color::rgb(0xd8e070);
inline constexpr Color kShellHull = Color::rgb(0xa3302a);

// Figures.
inline constexpr Color kSkinPlayer = Color::rgb(0xc89474);
inline constexpr Color kSleeve = Color::rgb(0x3c4434);
inline constexpr Color kGlove = Color::rgb(0x26262a);
inline constexpr Color kSkinGreen = Color::rgb(0x7c9a62);
inline constexpr Color kSkinGrey = Color::rgb(0x8b918e);
inline constexpr Color kSkinPale = Color::rgb(0xc4bda2);
inline constexpr Color kZombieEye = Color::rgb(0xe8d050);
inline constexpr Color kMouth = Color::rgb(0x2a1214);
inline constexpr Color kBlood = Color::rgb(0x6b1a1a);
inline constexpr Color kHair = Color::rgb(0x2e2620);
inline constexpr Color kShoe = Color::rgb(0x2b2520);

/// `base` lightened or darkened by up to `amount` (0..1), chosen by `seed`: the same seed
/// always gives the same shade, so meshes stay identical from run to run.
inline Color vary(Color base, uint32_t seed, float amount = 0.06f) {
    // Unsigned multiplication wraps modulo 2^32, which is well defined and scatters neighbouring
    // seeds such as 1, 2, 3 far apart.
    uint32_t h = seed * 2654435761u;
    // A product's low bits depend on the low bits of its input alone, and the low 16 are what is
    // used below. The shifts fold the high bits down so that they count too.
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // 0 maps to -1 and 65535 to 1, both ends included. Seed 0 hashes to 0, so it gives the darkest
    // shade: with the default amount, k = 1 - 0.06 = 0.94.
    float t = float(h & 0xffff) / 65535.0f * 2 - 1; // -1..1
    float k = 1 + t * amount;
    // One factor scales all three channels, which keeps the hue unless a bright channel reaches
    // the clamp at 1. Alpha passes through unchanged.
    return {engine::clamp01(base.r * k), engine::clamp01(base.g * k), engine::clamp01(base.b * k),
            base.a};
}

// Gives `a` at t = 0 and `b` at t = 1. Alpha is blended as well, unlike in `vary`, and `t` is not
// clamped here, so callers should keep it within 0..1.
inline Color mix(Color a, Color b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t),
            engine::lerp(a.a, b.a, t)};
}

} // namespace content::palette
