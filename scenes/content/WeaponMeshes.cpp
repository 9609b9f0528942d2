/*
 * Builds five first-person guns, a pair of arms for each and a knife in a fist, all from boxes,
 * tubes, beams and flat side outlines given some thickness. Each gun function lays its parts out
 * around the firing hand at the origin and returns the mesh with its muzzle, support hand and
 * sight points. Those points are plain numbers taken from the same layout, so moving a barrel,
 * fore-end or sight means changing its point too. The guns are built together on first use and
 * kept; the arms are then built from each finished gun's support point. Lookups by index go
 * through one range check that falls back to weapon 0.
 */
#include "scenes/content/WeaponMeshes.h"

#include "engine/log/Log.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/content/Palette.h"
#include "scenes/content/Shapes.h"

#include <vector>

namespace content {

using engine::MeshBuilder;
using engine::MeshPtr;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using shapes::frustumZ;
using shapes::sideProfile;
using shapes::tubeZ;
namespace pal = palette;

namespace {

// A turn about the x axis. A negative angle moves the lower end of a hanging part forward: the M4
// magazine is 0.17 tall, so at -8 degrees its bottom shifts by 0.085 * sin 8, about 0.012 towards
// +z. Its base plate is placed at z 0.083 against the magazine's 0.07 for that reason.
Quat pitch(float degrees) {
    return Quat::axisAngle(Vec3::right(), degrees);
}

// Guard floor, front upright and trigger, all placed relative to `z`. With z = 0 the floor runs
// from -0.035 to 0.035 and the upright stands at its front end. There is no rear upright because
// the weapon's grip closes that side, so `z` has to follow the grip: the sniper, whose grip is
// part of the stock outline and reaches further forward, passes 0.04.
void triggerGroup(MeshBuilder& b, float z) {
    b.box({0, -0.038f, z}, {0.012f, 0.008f, 0.07f}, pal::kGunSteel);
    b.box({0, -0.022f, z + 0.034f}, {0.012f, 0.03f, 0.008f}, pal::kGunSteel);
    b.beam({0, -0.005f, z + 0.012f}, {0, -0.028f, z + 0.004f}, 0.006f, pal::kGunSteel);
}

// The parts overlap a little instead of meeting edge to edge, so no gaps show between them.
// Everything lies around x = 0 except the bolt parts, which are on the right (+x) side.
WeaponModel makeAk47() {
    MeshBuilder b;
    b.box({0, 0.04f, 0.02f}, {0.05f, 0.08f, 0.30f}, pal::kGunSteel);
    b.box({0, 0.085f, 0.0f}, {0.046f, 0.02f, 0.26f}, pal::kGunGrey);
    b.box({0, 0.1f, 0.16f}, {0.03f, 0.03f, 0.05f}, pal::kGunSteel);
    tubeZ(b, {0, 0.045f, 0.17f}, 0.011f, 0.26f, 6, pal::kGunSteel);
    tubeZ(b, {0, 0.075f, 0.17f}, 0.013f, 0.16f, 6, pal::kGunSteel);
    b.box({0, 0.078f, 0.25f}, {0.04f, 0.03f, 0.15f}, pal::kGunWood);
    b.box({0, 0.03f, 0.255f}, {0.055f, 0.05f, 0.17f}, pal::kGunWood);
    b.box({0, 0.06f, 0.345f}, {0.03f, 0.035f, 0.03f}, pal::kGunSteel);
    b.box({0, 0.08f, 0.40f}, {0.02f, 0.06f, 0.02f}, pal::kGunSteel);
    tubeZ(b, {0, 0.045f, 0.42f}, 0.015f, 0.03f, 6, pal::kGunSteel);
    b.beam({0, 0.0f, -0.05f}, {0, -0.11f, -0.09f}, 0.035f, pal::kGunWoodDark);
    triggerGroup(b, -0.005f);
    // The banana magazine, curving forward as it goes down.
    const Vec2 mag[] = {{0.09f, 0.0f},    {0.10f, -0.06f},   {0.125f, -0.12f}, {0.16f, -0.18f},
                        {0.205f, -0.23f}, {0.135f, -0.245f}, {0.09f, -0.19f},  {0.055f, -0.13f},
                        {0.03f, -0.065f}, {0.02f, 0.0f}};
    // Outline points are (z, y) pairs, not (x, y), and the next argument is the thickness across
    // x. The points go round the shape in order, here down the front edge and back up the rear
    // one, and the last does not repeat the first.
    sideProfile(b, mag, 0.03f, pal::kGunGrey);
    const Vec2 stock[] = {{-0.12f, 0.075f},  {-0.44f, 0.045f}, {-0.455f, 0.03f}, {-0.455f, -0.11f},
                          {-0.43f, -0.115f}, {-0.2f, -0.01f},  {-0.12f, 0.0f}};
    sideProfile(b, stock, 0.042f, pal::kGunWood);
    b.box({0, -0.04f, -0.457f}, {0.044f, 0.145f, 0.006f}, pal::kGunSteel);
    b.box({0.027f, 0.05f, 0.05f}, {0.004f, 0.015f, 0.08f}, pal::kGunBright);
    b.box({0.035f, 0.065f, 0.12f}, {0.02f, 0.012f, 0.012f}, pal::kGunBright);
    // Rear sight leaf with its notch, the front post between its hood's two wings.
    for (float side : {-1.0f, 1.0f}) {
        // The two leaves are 0.008 wide and centred at 0.01 either side, which leaves a notch from
        // x -0.006 to 0.006. The 0.004 wide front post shows inside it with room on both sides, so
        // widening either part closes the sight picture.
        b.box({side * 0.01f, 0.12f, 0.16f}, {0.008f, 0.012f, 0.04f}, pal::kGunSteel);
        b.box({side * 0.011f, 0.1f, 0.40f}, {0.004f, 0.05f, 0.016f}, pal::kGunSteel);
    }
    b.box({0, 0.114f, 0.40f}, {0.004f, 0.022f, 0.006f}, pal::kSightDot);
    // The magazine's ribs and the slanted muzzle brake.
    for (float down : {-0.06f, -0.12f})
        b.box({0, down, 0.065f - (down + 0.06f) * 0.42f}, {0.034f, 0.008f, 0.055f}, pal::kGunSteel);
    frustumZ(b, {0, 0.045f, 0.45f}, 0.015f, 0.012f, 0.025f, 6, pal::kGunBright);
    // The last three values are the muzzle, the support hand and the sight, in the order of the
    // struct's fields; all are the same type, so a swap would still compile. The sight height of
    // 0.115 passes between the rear leaves and through the front post, which spans 0.103 to 0.125.
    return {"ak47", b.build("ak47"), {0, 0.045f, 0.45f}, {0, 0.0f, 0.26f}, {0, 0.115f, 0.16f}};
}

// Built round a bore at y 0.04, which the handguard, the barrel and the muzzle point share. The
// magazine, its ribs and its base plate share one tilt of -8 degrees and must be changed together.
WeaponModel makeM4() {
    MeshBuilder b;
    b.box({0, 0.04f, 0.02f}, {0.045f, 0.06f, 0.24f}, pal::kGunBlack);
    b.box({0, 0.0f, 0.0f}, {0.04f, 0.04f, 0.2f}, pal::kGunBlack);
    b.box({0, -0.035f, 0.06f}, {0.036f, 0.05f, 0.075f}, pal::kGunBlack);
    b.box({0, 0.075f, 0.02f}, {0.025f, 0.01f, 0.24f}, pal::kGunGrey);
    // Rail teeth 0.022 apart, from z -0.08 to 0.118. Each is 0.008 long, which leaves gaps of
    // 0.014.
    for (int i = 0; i < 10; ++i)
        b.box({0, 0.082f, -0.08f + 0.022f * float(i)}, {0.028f, 0.006f, 0.008f}, pal::kGunGrey);
    // Carry handle on two posts with the rear aperture at its back.
    b.box({0, 0.115f, 0.0f}, {0.026f, 0.022f, 0.16f}, pal::kGunBlack);
    for (float z : {-0.06f, 0.06f})
        b.box({0, 0.092f, z}, {0.02f, 0.03f, 0.03f}, pal::kGunBlack);
    b.box({0, 0.132f, -0.06f}, {0.02f, 0.012f, 0.02f}, pal::kGunGrey);
    tubeZ(b, {0, 0.04f, 0.14f}, 0.03f, 0.22f, 8, pal::kGunBlack);
    b.box({0, 0.07f, 0.37f}, {0.02f, 0.025f, 0.03f}, pal::kGunBlack);
    b.box({0, 0.1f, 0.37f}, {0.008f, 0.06f, 0.008f}, pal::kGunBlack);
    tubeZ(b, {0, 0.04f, 0.36f}, 0.01f, 0.1f, 6, pal::kGunSteel);
    tubeZ(b, {0, 0.04f, 0.44f}, 0.013f, 0.035f, 6, pal::kGunSteel);
    b.box({0, -0.12f, 0.07f}, {0.03f, 0.17f, 0.07f}, pal::kGunGrey, pitch(-8));
    b.beam({0, -0.01f, -0.045f}, {0, -0.11f, -0.08f}, 0.033f, pal::kGunBlack);
    triggerGroup(b, 0.0f);
    // Buffer tube with the sliding stock on it, and the stock's adjustment lever below.
    tubeZ(b, {0, 0.035f, -0.3f}, 0.016f, 0.2f, 8, pal::kGunBlack);
    const Vec2 stock[] = {{-0.22f, 0.06f},  {-0.37f, 0.06f}, {-0.38f, 0.05f}, {-0.38f, -0.075f},
                          {-0.36f, -0.08f}, {-0.3f, -0.02f}, {-0.22f, 0.0f}};
    sideProfile(b, stock, 0.045f, pal::kGunBlack);
    b.box({0, 0.012f, -0.2f}, {0.012f, 0.012f, 0.09f}, pal::kGunGrey);
    b.box({0, -0.01f, -0.385f}, {0.047f, 0.14f, 0.01f}, pal::kGunGrey);
    b.box({0, 0.065f, -0.105f}, {0.05f, 0.01f, 0.02f}, pal::kGunGrey);
    // The magazine's base plate and ribs, the handguard's side rails and the front post's tip.
    b.box({0, -0.205f, 0.083f}, {0.034f, 0.012f, 0.08f}, pal::kGunBlack, pitch(-8));
    // The ribs must follow the tilted magazine, so their z shifts with height by 0.14, about the
    // tangent of 8 degrees, measured from the magazine's centre at y -0.12. The rib at -0.15 gets
    // z 0.07 + 0.03 * 0.14 = 0.0742, and the one at -0.08 gets 0.0644.
    for (float down : {-0.08f, -0.15f})
        b.box({0.016f, down, 0.07f - (down + 0.12f) * 0.14f}, {0.004f, 0.04f, 0.05f},
              pal::kGunBlack, pitch(-8));
    for (float side : {-1.0f, 1.0f})
        b.box({side * 0.031f, 0.04f, 0.15f}, {0.006f, 0.014f, 0.2f}, pal::kGunGrey);
    // This tip ends at 0.128 + 0.004 = 0.132, exactly the height of the sight point, so the eye
    // looking along the sight line meets the top of the post.
    b.box({0, 0.128f, 0.37f}, {0.004f, 0.008f, 0.004f}, pal::kSightDot);
    b.box({0.026f, 0.052f, 0.0f}, {0.004f, 0.02f, 0.05f}, pal::kGunBright);
    // The muzzle is the far end of the last barrel tube, 0.44 + 0.035. The support hand's z is the
    // middle of the handguard tube, which runs from 0.14 to 0.36, and its height is just under the
    // tube's bottom at 0.01.
    return {"m4", b.build("m4"), {0, 0.04f, 0.475f}, {0, 0.005f, 0.25f}, {0, 0.132f, -0.06f}};
}

// A scope whose axis is at height `y`. Its two mounts reach from 0.055, the sniper's bore height,
// up to that axis: for y = 0.115 they are centred at 0.085 and 0.06 tall. `y` must be above 0.055,
// or the mounts' height would drop to zero or below.
void scope(MeshBuilder& b, float y) {
    for (float z : {-0.02f, 0.11f})
        b.box({0, (y + 0.055f) / 2, z}, {0.02f, y - 0.055f, 0.02f}, pal::kGunBlack);
    // The body is a chain along z in which each piece starts where the last one ends: eyepiece
    // -0.16 to -0.1, tube to 0.2, flare to 0.25, front bell to 0.29. The radii match at the joints
    // as well, so a changed length or radius has to be carried to its neighbours.
    frustumZ(b, {0, y, -0.16f}, 0.022f, 0.016f, 0.06f, 8, pal::kGunBlack);
    tubeZ(b, {0, y, -0.1f}, 0.016f, 0.3f, 8, pal::kGunBlack);
    frustumZ(b, {0, y, 0.2f}, 0.016f, 0.026f, 0.05f, 8, pal::kGunBlack);
    tubeZ(b, {0, y, 0.25f}, 0.026f, 0.04f, 8, pal::kGunBlack);
    // The lenses are thin discs just outside the two ends of the body, because a disc inside the
    // closed ends would be hidden. Each is narrower than the end it covers, which leaves a dark
    // rim.
    tubeZ(b, {0, y, 0.29f}, 0.021f, 0.003f, 8, pal::kScopeLens);
    tubeZ(b, {0, y, -0.163f}, 0.018f, 0.003f, 8, pal::kScopeLens);
    b.cylinder({0, y + 0.014f, 0.05f}, 0.012f, 0.02f, 6, pal::kGunGrey);
    shapes::tubeX(b, {0.014f, y, 0.05f}, 0.012f, 0.02f, 6, pal::kGunGrey);
}

// The bore and scope heights are named because several parts and the returned points depend on
// them. The scope's mounts repeat the bore height as a number, so raising `kBore` alone would
// leave them starting too low.
WeaponModel makeSniper() {
    constexpr float kBore = 0.055f, kScope = 0.115f;
    MeshBuilder b;
    tubeZ(b, {0, kBore, -0.08f}, 0.022f, 0.24f, 8, pal::kGunSteel);
    b.beam({0.02f, kBore, -0.04f}, {0.07f, 0.03f, -0.05f}, 0.01f, pal::kGunBright);
    b.sphere({0.075f, 0.028f, -0.05f}, 0.014f, 2, 6, pal::kGunBlack);
    // The short box magazine in front of the trigger guard.
    b.box({0, -0.05f, 0.15f}, {0.036f, 0.07f, 0.085f}, pal::kGunSteel);
    b.box({0, -0.09f, 0.15f}, {0.04f, 0.012f, 0.092f}, pal::kGunBlack);
    frustumZ(b, {0, kBore, 0.16f}, 0.014f, 0.01f, 0.52f, 8, pal::kGunSteel);
    b.box({0, kBore, 0.695f}, {0.03f, 0.025f, 0.05f}, pal::kGunSteel);
    // One outline covers the butt, the grip and the fore-end: it runs along the top from the butt
    // to z 0.44, then returns underneath and dips to y -0.115 for the grip. That is why this gun
    // has no separate grip beam.
    const Vec2 stock[] = {{-0.45f, 0.075f},  {-0.24f, 0.085f}, {-0.13f, 0.05f},    {-0.06f, 0.035f},
                          {0.42f, 0.035f},   {0.44f, 0.015f},  {0.42f, -0.015f},   {0.05f, -0.02f},
                          {0.02f, -0.01f},   {0.0f, -0.11f},   {-0.045f, -0.115f}, {-0.05f, -0.03f},
                          {-0.11f, -0.035f}, {-0.45f, -0.105f}};
    sideProfile(b, stock, 0.05f, pal::kGunOlive);
    b.box({0, -0.015f, -0.455f}, {0.052f, 0.18f, 0.02f}, pal::kGunBlack);
    b.box({0, -0.03f, 0.09f}, {0.03f, 0.04f, 0.08f}, pal::kGunBlack);
    triggerGroup(b, 0.04f);
    scope(b, kScope);
    // Bipod, legs down and splayed.
    b.box({0, 0.005f, 0.36f}, {0.03f, 0.02f, 0.03f}, pal::kGunBlack);
    // Mirrors one leg across x. The foot is set at the leg's lower end, so both lines must use the
    // same 0.07 and 0.40.
    for (float side : {-1.0f, 1.0f}) {
        b.beam({side * 0.01f, 0.0f, 0.36f}, {side * 0.07f, -0.2f, 0.40f}, 0.012f, pal::kGunBlack);
        b.box({side * 0.07f, -0.205f, 0.40f}, {0.02f, 0.01f, 0.025f}, pal::kGunGrey);
    }
    // The muzzle is the front face of the muzzle block, 0.695 + 0.025 = 0.72. The sight point is
    // the rear end of the scope's eyepiece, on its axis.
    return {"sniper", b.build("sniper"), {0, kBore, 0.72f}, {0, 0.0f, 0.3f}, {0, kScope, -0.16f}};
}

// Barrel and magazine tube lie one above the other at `kBore` and `kTube`. The pump and its ridges
// are centred on the magazine tube, so they follow `kTube`.
WeaponModel makeShotgun() {
    constexpr float kBore = 0.05f, kTube = 0.012f;
    MeshBuilder b;
    b.box({0, 0.035f, 0.03f}, {0.045f, 0.07f, 0.22f}, pal::kGunSteel);
    tubeZ(b, {0, kBore, 0.14f}, 0.017f, 0.46f, 8, pal::kGunSteel);
    b.box({0, 0.07f, 0.37f}, {0.01f, 0.006f, 0.46f}, pal::kGunGrey);
    b.sphere({0, 0.077f, 0.59f}, 0.004f, 2, 6, pal::kTrim);
    tubeZ(b, {0, kTube, 0.14f}, 0.015f, 0.4f, 8, pal::kGunSteel);
    tubeZ(b, {0, kTube, 0.54f}, 0.017f, 0.02f, 8, pal::kGunGrey);
    b.box({0, 0.032f, 0.5f}, {0.03f, 0.06f, 0.015f}, pal::kGunSteel);
    // The pump, ridged for grip.
    tubeZ(b, {0, kTube, 0.2f}, 0.027f, 0.18f, 8, pal::kGunWood);
    // The ridges sit at z 0.225 to 0.345, within the pump's 0.2 to 0.38, and stand out from it by
    // only 0.001 in radius.
    for (int i = 0; i < 5; ++i)
        tubeZ(b, {0, kTube, 0.225f + 0.03f * float(i)}, 0.028f, 0.008f, 8, pal::kGunWoodDark);
    triggerGroup(b, 0.0f);
    const Vec2 stock[] = {{-0.08f, 0.065f},   {-0.42f, 0.04f},   {-0.435f, 0.025f},
                          {-0.435f, -0.125f}, {-0.415f, -0.13f}, {-0.12f, -0.06f},
                          {-0.05f, -0.06f},   {-0.02f, -0.02f},  {-0.08f, 0.0f}};
    sideProfile(b, stock, 0.045f, pal::kGunWood);
    b.box({0, -0.045f, -0.44f}, {0.047f, 0.17f, 0.012f}, pal::kGunBlack);
    // A ghost ring on the receiver's back lines up with the bead; spare shells ride on its side.
    for (float side : {-1.0f, 1.0f})
        b.box({side * 0.012f, 0.082f, -0.05f}, {0.006f, 0.024f, 0.014f}, pal::kGunSteel);
    b.box({0, 0.092f, -0.05f}, {0.03f, 0.006f, 0.014f}, pal::kGunSteel);
    b.box({0.025f, 0.03f, 0.02f}, {0.006f, 0.045f, 0.12f}, pal::kGunBlack);
    // Four shells 0.024 apart, each 0.018 across, from z -0.015 to 0.057. They stay on the carrier
    // plate, which spans -0.04 to 0.08; a fifth at 0.081 would hang over its end.
    for (int i = 0; i < 4; ++i)
        shapes::tubeX(b, {0.028f, 0.015f, -0.015f + 0.024f * float(i)}, 0.009f, 0.012f, 6,
                      pal::kShellHull);
    b.box({0.022f, 0.05f, 0.05f}, {0.004f, 0.02f, 0.06f}, pal::kGunBright);
    // The barrel ends at 0.14 + 0.46 = 0.60. The support hand's z is the middle of the pump, and
    // the sight height is that of the bead, 0.077, which falls inside the ghost ring.
    return {
        "shotgun", b.build("shotgun"), {0, kBore, 0.60f}, {0, -0.01f, 0.29f}, {0, 0.077f, 0.0f}};
}

// The bore height places the body, the barrel and the muzzle, while the cocking tube and the
// sights above use their own fixed heights and would not follow a change of `kBore`.
WeaponModel makeMp5() {
    constexpr float kBore = 0.045f;
    MeshBuilder b;
    tubeZ(b, {0, kBore, -0.09f}, 0.026f, 0.31f, 8, pal::kGunBlack);
    b.box({0, 0.0f, -0.01f}, {0.035f, 0.04f, 0.13f}, pal::kGunGrey);
    tubeZ(b, {0, 0.078f, 0.1f}, 0.009f, 0.16f, 6, pal::kGunBlack);
    b.beam({-0.01f, 0.078f, 0.22f}, {-0.04f, 0.095f, 0.215f}, 0.009f, pal::kGunBright);
    const Vec2 handguard[] = {{0.12f, 0.055f}, {0.27f, 0.05f}, {0.27f, 0.0f}, {0.13f, -0.02f}};
    sideProfile(b, handguard, 0.055f, pal::kGunBlack);
    tubeZ(b, {0, kBore, 0.22f}, 0.01f, 0.13f, 6, pal::kGunSteel);
    b.box({0, 0.09f, 0.26f}, {0.03f, 0.035f, 0.02f}, pal::kGunBlack);
    b.box({0, 0.095f, 0.265f}, {0.004f, 0.02f, 0.006f}, pal::kSightDot);
    tubeZ(b, {0, kBore, 0.33f}, 0.013f, 0.025f, 6, pal::kGunSteel);
    b.box({0, 0.078f, -0.06f}, {0.02f, 0.012f, 0.03f}, pal::kGunBlack);
    shapes::tubeX(b, {-0.015f, 0.095f, -0.06f}, 0.012f, 0.03f, 8, pal::kGunGrey);
    // Slim curved magazine ahead of the grip.
    const Vec2 mag[] = {{0.075f, -0.02f},  {0.082f, -0.07f}, {0.097f, -0.12f}, {0.12f, -0.17f},
                        {0.145f, -0.205f}, {0.11f, -0.215f}, {0.085f, -0.18f}, {0.06f, -0.13f},
                        {0.043f, -0.075f}, {0.035f, -0.02f}};
    sideProfile(b, mag, 0.025f, pal::kGunSteel);
    b.box({0, -0.205f, 0.127f}, {0.029f, 0.01f, 0.03f}, pal::kGunBlack, pitch(-30));
    b.box({0, -0.03f, 0.055f}, {0.035f, 0.03f, 0.05f}, pal::kGunGrey);
    b.beam({0, -0.005f, -0.035f}, {0, -0.105f, -0.065f}, 0.032f, pal::kGunGrey);
    triggerGroup(b, -0.005f);
    const Vec2 stock[] = {{-0.09f, 0.06f},   {-0.3f, 0.04f},   {-0.31f, 0.025f}, {-0.31f, -0.08f},
                          {-0.29f, -0.085f}, {-0.15f, -0.01f}, {-0.09f, 0.0f}};
    sideProfile(b, stock, 0.045f, pal::kGunGrey);
    // The last barrel tube ends at 0.33 + 0.025 = 0.355. The sight height of 0.101 crosses the
    // front blade, which spans 0.085 to 0.105.
    return {"mp5", b.build("mp5"), {0, kBore, 0.355f}, {0, 0.0f, 0.2f}, {0, 0.101f, -0.06f}};
}

// Builds the guns on the first call and keeps them until the program ends, so references and
// pointers into the array stay valid. The order must match `kWeaponIds`, because an index is used
// directly as the position here.
const std::array<WeaponModel, kWeaponCount>& models() {
    static const std::array<WeaponModel, kWeaponCount> all = {makeAk47(), makeM4(), makeSniper(),
                                                              makeShotgun(), makeMp5()};
    return all;
}

// Lets 0 to 4 through and turns anything else, such as -1 or 5, into 0 after logging it. `what` is
// the caller's name and starts the message.
int checkedIndex(int index, const char* what) {
    if (index >= 0 && index < kWeaponCount)
        return index;
    engine::Log::error(what, ": no weapon ", index, " (weapons are 0 to ", kWeaponCount - 1,
                       "); using weapon 0");
    return 0;
}

// Only the support hand depends on the weapon; the firing hand is fixed, since each gun has its
// grip at the origin. Its tilt of 20 degrees matches the AK's grip, which goes back 0.04 while
// dropping 0.11. The build name is the weapon's identifier with a prefix, such as "arms.ak47".
MeshPtr makeArms(const WeaponModel& w) {
    MeshBuilder b;
    // Firing hand wrapped round the grip, thumb over it and the index finger on the trigger.
    b.box({0.005f, -0.045f, -0.025f}, {0.06f, 0.085f, 0.085f}, pal::kGlove, pitch(20));
    b.beam({0.03f, -0.01f, -0.045f}, {0.03f, 0.012f, -0.005f}, 0.02f, pal::kGlove);
    b.beam({0.0f, -0.03f, -0.005f}, {0.0f, -0.03f, 0.03f}, 0.016f, pal::kGlove);
    Vec3 rightWrist{0.01f, -0.07f, -0.07f}, rightElbow{0.13f, -0.23f, -0.4f};
    // Each forearm is two beams along one line: 0.05 of bare skin from the wrist, then the
    // slightly thicker sleeve from that same point to the elbow.
    b.beam(rightWrist, rightWrist + (rightElbow - rightWrist).normalized() * 0.05f, 0.07f,
           pal::kSkinPlayer);
    b.beam(rightWrist + (rightElbow - rightWrist).normalized() * 0.05f, rightElbow, 0.08f,
           pal::kSleeve);
    // Support hand under the fore-end, fingers up its left side, thumb on the right.
    Vec3 s = w.supportHand;
    b.box(s + Vec3{0, -0.035f, 0}, {0.07f, 0.045f, 0.1f}, pal::kGlove);
    b.box(s + Vec3{-0.037f, 0, 0}, {0.02f, 0.05f, 0.09f}, pal::kGlove);
    b.beam(s + Vec3{0.03f, -0.03f, -0.03f}, s + Vec3{0.035f, 0.0f, 0.02f}, 0.018f, pal::kGlove);
    // The wrist moves fully with the support point, but the elbow only along z, so the arm keeps
    // coming from the same low left position. For the AK's support point (0, 0, 0.26) the wrist is
    // at (-0.02, -0.06, 0.21) and the elbow at (-0.17, -0.25, -0.06). The two stay 0.27 apart in z
    // whatever the weapon, so the direction below never comes from a zero vector.
    Vec3 leftWrist = s + Vec3{-0.02f, -0.06f, -0.05f};
    Vec3 leftElbow{-0.17f, -0.25f, s.z - 0.32f};
    Vec3 along = (leftElbow - leftWrist).normalized();
    b.beam(leftWrist, leftWrist + along * 0.05f, 0.07f, pal::kSkinPlayer);
    b.beam(leftWrist + along * 0.05f, leftElbow, 0.08f, pal::kSleeve);
    return b.build("arms." + w.id);
}

// The blade begins at z 0.046, the front face of the guard, and the glove covers most of the grip,
// so shifting one of them means shifting its neighbours.
MeshPtr makeBlade() {
    MeshBuilder b;
    // The grip in the fist, a guard, then the blade: a long flat wedge rising to its point.
    b.box({0, 0, -0.02f}, {0.026f, 0.032f, 0.11f}, pal::kGunWoodDark);
    b.box({0, 0, 0.04f}, {0.03f, 0.06f, 0.012f}, pal::kGunSteel);
    const Vec2 blade[] = {{0.046f, 0.02f}, {0.25f, 0.016f}, {0.19f, -0.018f}, {0.046f, -0.02f}};
    sideProfile(b, blade, 0.008f, pal::kBladeSteel);
    b.box({0, 0.016f, 0.12f}, {0.008f, 0.006f, 0.15f}, pal::kGunSteel); // the spine
    b.box({0, 0, -0.03f}, {0.055f, 0.06f, 0.08f}, pal::kGlove);
    b.beam({0, -0.01f, -0.07f}, {0.01f, -0.03f, -0.2f}, 0.07f, pal::kSleeve);
    return b.build("blade in hand");
}

} // namespace

// The mesh is built on the first call, and later calls return that same one.
MeshPtr bladeInHand() {
    static const MeshPtr mesh = makeBlade();
    return mesh;
}

// The reference points into the kept array, so it outlives the call, also when a bad index gave
// weapon 0.
const WeaponModel& weaponModel(int index) {
    return models()[size_t(checkedIndex(index, "weaponModel"))];
}

// Compares whole identifiers, so case matters: "AK47" is not found. Unlike the lookup by index
// there is no fallback weapon, and the caller has to handle null.
const WeaponModel* findWeaponModel(std::string_view id) {
    for (const WeaponModel& w : models())
        if (w.id == id)
            return &w;
    engine::Log::error("findWeaponModel: no weapon \"", id, "\"");
    return nullptr;
}

// A bad index here and in `weaponMuzzle` is logged under the name "weaponModel", since the check
// happens there.
MeshPtr weaponMesh(int index) {
    return weaponModel(index).mesh;
}

Vec3 weaponMuzzle(int index) {
    return weaponModel(index).muzzle;
}

// The first call builds the arms for all weapons, and the models too if nothing has used them yet.
// A bad index gives the arms of weapon 0, the same weapon whose mesh `weaponMesh` returns for it,
// so gun and hands still match.
MeshPtr firstPersonArms(int index) {
    static const std::array<MeshPtr, kWeaponCount> arms = [] {
        std::array<MeshPtr, kWeaponCount> all;
        for (int i = 0; i < kWeaponCount; ++i)
            all[size_t(i)] = makeArms(models()[size_t(i)]);
        return all;
    }();
    return arms[size_t(checkedIndex(index, "firstPersonArms"))];
}

} // namespace content
