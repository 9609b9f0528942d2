/*
 * Models the level's scenery in code: ground, road, walls, houses, props, trees and the sky. The
 * make functions put coloured boxes, cylinders, beams and profiles into a local MeshBuilder and
 * return the named mesh it builds; the public functions below them store that result and hand it
 * out, and levelMeshes collects the lot. y points up with the ground at 0, and a model's front
 * faces +z. Many parts that lie on one another are set slightly apart, since faces in the same
 * plane would flicker.
 */
#include "scenes/content/LevelMeshes.h"

#include "engine/log/Log.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/content/Palette.h"
#include "scenes/content/Shapes.h"

#include <array>
#include <cmath>

namespace content {

using engine::Color;
using engine::MeshBuilder;
using engine::MeshPtr;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

namespace {

Quat yaw(float degrees) {
    return Quat::axisAngle(Vec3::up(), degrees);
}

/// The mesh as flat ground that takes the level's ground pattern.
MeshPtr patterned(const MeshPtr& built) {
    // The flag goes on a copy, so the mesh passed in stays as it was for anyone else holding it.
    auto mesh = std::make_shared<engine::Mesh>(*built);
    mesh->groundPattern = true;
    return mesh;
}

/// A horizontal quad facing up, split into two triangles of slightly different shade.
void floorCell(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, Color c,
               uint32_t seed) {
    // Going a, p, q gives a normal along +y as long as x0 < x1 and z0 < z1; swapping just one pair
    // would turn the cell to face down.
    Vec3 a{x0, y, z0}, p{x0, y, z1}, q{x1, y, z1}, r{x1, y, z0};
    b.triangle(a, p, q, pal::vary(c, seed, 0.05f));
    b.triangle(a, q, r, pal::vary(c, seed + 7919, 0.05f));
}

// The ground's parts are near white: the level's ground colour tints them into its palette.
constexpr Color kTintable = Color::rgb(0xffffff);
constexpr Color kBladeTint = Color::rgb(0xfcffd0);
constexpr Color kPebbleTint = Color::rgb(0xe8e0d8);

// One unit on a side and centred on the origin, so scaling it by a size gives ground of that size.
MeshPtr makeGroundApron() {
    MeshBuilder b;
    Vec3 a{-0.5f, 0, -0.5f}, p{-0.5f, 0, 0.5f}, q{0.5f, 0, 0.5f}, r{0.5f, 0, -0.5f};
    b.triangle(a, p, q, kTintable);
    b.triangle(a, q, r, kTintable);
    return patterned(b.build("groundApron"));
}

MeshPtr makeGroundTile() {
    MeshBuilder b;
    // The surface is plain: the renderer draws the level's ground pattern over it, and one
    // colour keeps neighbouring tiles from showing their seams as a chequerboard.
    constexpr float kHalf = kGroundTileSize / 2;
    Vec3 a{-kHalf, 0, -kHalf}, p{-kHalf, 0, kHalf}, q{kHalf, 0, kHalf}, r{kHalf, 0, -kHalf};
    b.triangle(a, p, q, kTintable);
    b.triangle(a, q, r, kTintable);
    // Low clumps of blades and a pebble or two, lighter than the ground so they never read as
    // holes.
    const Vec3 clumps[] = {{-1.3f, 0, 0.7f}, {0.9f, 0, -1.1f}, {1.4f, 0, 1.5f}};
    for (size_t i = 0; i < std::size(clumps); ++i)
        for (int blade = 0; blade < 3; ++blade) {
            Vec3 at = clumps[i] + Vec3{0.07f * float(blade - 1), 0, 0.04f * float(blade % 2)};
            // Each push needs its pop before the next blade, or the transforms would pile up and
            // carry the later parts away.
            b.push(at, yaw(40.0f * float(blade) + 25.0f * float(i)));
            // Blades are 0.18, 0.21 and 0.24 tall around the same centre at 0.09, so before the
            // tilt the first just meets the ground and the others reach up to 0.03 below it.
            b.box({0, 0.09f, 0}, {0.025f, 0.18f + 0.03f * float(blade), 0.01f},
                  pal::vary(kBladeTint, uint32_t(i * 3 + size_t(blade)), 0.12f),
                  Quat::axisAngle(Vec3::forward(), 12.0f * float(blade - 1)));
            b.pop();
        }
    b.box({-0.4f, 0.025f, -1.6f}, {0.14f, 0.05f, 0.11f}, kPebbleTint, yaw(30));
    b.box({0.3f, 0.02f, 0.4f}, {0.09f, 0.04f, 0.08f}, pal::vary(kPebbleTint, 4, 0.15f), yaw(-20));
    return patterned(b.build("groundTile"));
}

MeshPtr makeRoadSegment() {
    MeshBuilder b;
    constexpr float kCurb = 0.3f;
    constexpr float kAsphaltHalfW = kRoadWidth / 2 - kCurb;
    // The slab reaches below the ground so its edges never show a gap.
    b.box({0, -0.04f, 0}, {kAsphaltHalfW * 2, 0.1f, kRoadSegmentLength}, pal::kAsphalt);
    // Two patches lie at 0.012, just above the slab's top face at -0.04 + 0.05 = 0.01; at the same
    // height they would flicker against it.
    floorCell(b, -1.6f, -1.4f, -0.6f, -0.3f, 0.012f, pal::vary(pal::kAsphalt, 3, 0.12f), 5);
    floorCell(b, 0.9f, 0.6f, 1.8f, 1.5f, 0.012f, pal::vary(pal::kAsphalt, 9, 0.12f), 11);
    // A 1.6 m dash every 4 m, so consecutive segments continue the pattern.
    b.box({0, 0.015f, 0}, {0.15f, 0.01f, 1.6f}, pal::kRoadLine);
    for (float side : {-1.0f, 1.0f}) {
        b.box({side * (kAsphaltHalfW - 0.25f), 0.015f, 0}, {0.12f, 0.01f, kRoadSegmentLength},
              pal::kRoadEdge);
        b.box({side * (kAsphaltHalfW + kCurb / 2), 0.02f, 0}, {kCurb, 0.2f, kRoadSegmentLength},
              pal::kCurb);
    }
    return patterned(b.build("roadSegment"));
}

MeshPtr makeWallSegment() {
    MeshBuilder b;
    // Footing, brick body, bands and coping all differ in thickness, so their long faces never
    // coincide. Footing and coping also run slightly past kWallLength, which makes segments placed
    // that far apart overlap instead of leaving a slit.
    b.box({0, 0.1f, 0}, {kWallLength + 0.05f, 0.2f, kWallThickness + 0.08f}, pal::kConcrete);
    b.box({0, kWallHeight / 2, 0}, {kWallLength, kWallHeight, kWallThickness}, pal::kBrick);
    int band = 0;
    for (float y : {0.55f, 1.15f, 1.75f})
        b.box({0, y, 0}, {kWallLength + 0.02f, 0.09f, kWallThickness + 0.02f},
              pal::vary(pal::kBrickDark, uint32_t(++band)));
    // A few loose bricks standing out break up the flat face.
    const Vec3 bricks[] = {
        {-1.2f, 0.85f, 0}, {0.7f, 1.45f, 0}, {1.5f, 0.35f, 0}, {-0.3f, 2.05f, 0}};
    for (size_t i = 0; i < std::size(bricks); ++i)
        b.box(bricks[i], {0.3f, 0.12f, kWallThickness + 0.04f},
              pal::vary(pal::kBrick, uint32_t(i + 10), 0.15f));
    b.box({0, kWallHeight + 0.06f, 0}, {kWallLength + 0.1f, 0.12f, kWallThickness + 0.12f},
          pal::kConcrete);
    return b.build("wallSegment");
}

// The measurements and choices that set one house apart. width runs along x and depth along z,
// with the ridge parallel to x. house fills it by position, so a new or moved field means changing
// its initialisers too.
struct HouseStyle {
    float width, depth, wallHeight, roofHeight;
    Color wall, roof;
    int storeys;
    bool chimney, porch, boarded;
    float doorX;
};

constexpr float kFoundation = 0.3f;

/// A window on a wall whose outward side is local +z after `yawDeg`; `pos` is its centre on the
/// wall surface.
void houseWindow(MeshBuilder& b, Vec3 pos, float yawDeg, bool lit, bool boarded, uint32_t seed) {
    // Layers stack outward from the wall: the frame's face is at 0.06, the pane's at 0.07 and the
    // bars' at 0.085, so each shows in front of the last. Boards replace the bars and reach 0.115.
    b.push(pos, yaw(yawDeg));
    b.box({0, 0, 0.03f}, {1.0f, 1.1f, 0.06f}, pal::kTrim);
    b.box({0, 0, 0.05f}, {0.8f, 0.9f, 0.04f}, lit ? pal::kWindowLit : pal::kWindowDark);
    if (boarded) {
        for (float roll : {18.0f, -14.0f})
            b.box({0, 0, 0.1f}, {1.2f, 0.16f, 0.03f}, pal::vary(pal::kWoodLight, seed++, 0.1f),
                  Quat::axisAngle(Vec3::forward(), roll));
    } else {
        b.box({0, 0, 0.075f}, {0.05f, 0.9f, 0.02f}, pal::kTrim);
        b.box({0, 0, 0.075f}, {0.8f, 0.05f, 0.02f}, pal::kTrim);
    }
    b.box({0, -0.58f, 0.07f}, {1.15f, 0.06f, 0.14f}, pal::kTrim);
    b.pop();
}

void houseRoof(MeshBuilder& b, const HouseStyle& s, float top) {
    constexpr float kOverhang = 0.35f, kThickness = 0.15f;
    // The eave continues the roof's slope beyond the wall. With depth 5 and roofHeight 1.8, d is
    // 2.85 and the edge drops 1.8 * 0.35 / 2.5 = 0.252 below the wall top.
    float d = s.depth / 2 + kOverhang, drop = s.roofHeight * kOverhang / (s.depth / 2);
    // Gable ends fill the triangle between the wall top and the roof, kept just under the roof
    // slab so the two never share a surface.
    const Vec2 gable[] = {
        {-s.depth / 2, top}, {s.depth / 2, top}, {0, top + s.roofHeight - kThickness * 1.3f}};
    shapes::sideProfile(b, gable, s.width, s.wall);
    // The outline runs over the ridge from eave to eave and back along the underside. Under the
    // ridge that side is 0.18 down, and the gable's tip at 0.195 stays just below it.
    const Vec2 slab[] = {{-d, top - drop},
                         {0, top + s.roofHeight},
                         {d, top - drop},
                         {d, top - drop - kThickness},
                         {0, top + s.roofHeight - kThickness * 1.2f},
                         {-d, top - drop - kThickness}};
    shapes::sideProfile(b, slab, s.width + 2 * kOverhang, s.roof);
    if (s.chimney) {
        // The chimney stands behind the ridge, where the roof has half its height. Starting at 0.3
        // of roofHeight buries its foot in the roof, and since 0.3 + 0.7 makes the whole, the
        // column ends 0.6 above the ridge whatever the style.
        float x = s.width / 4, z = -s.depth / 4;
        float base = top + s.roofHeight * 0.3f, height = s.roofHeight * 0.7f + 0.6f;
        b.box({x, base + height / 2, z}, {0.6f, height, 0.6f}, pal::kBrick);
        b.box({x, base + height + 0.05f, z}, {0.72f, 0.1f, 0.72f}, pal::kConcrete);
    }
}

void housePorch(MeshBuilder& b, const HouseStyle& s) {
    float front = s.depth / 2, w = s.width * 0.6f, deep = 1.6f, h = 2.5f + kFoundation;
    b.box({s.doorX, kFoundation / 2, front + deep / 2}, {w, kFoundation, deep}, pal::kWoodDark);
    for (float x : {s.doorX - w / 2 + 0.1f, s.doorX + w / 2 - 0.1f})
        b.box({x, kFoundation + h / 2, front + deep - 0.1f}, {0.12f, h, 0.12f}, pal::kTrim);
    b.box({s.doorX, kFoundation + h + 0.05f, front + deep / 2}, {w + 0.2f, 0.1f, deep + 0.2f},
          s.roof, Quat::axisAngle(Vec3::right(), 8));
}

MeshPtr makeHouse(const HouseStyle& s, const char* name, uint32_t seed) {
    MeshBuilder b;
    float top = kFoundation + s.wallHeight, hw = s.width / 2, hd = s.depth / 2;
    b.box({0, kFoundation / 2, 0}, {s.width + 0.2f, kFoundation, s.depth + 0.2f}, pal::kConcrete);
    b.box({0, kFoundation + s.wallHeight / 2, 0}, {s.width, s.wallHeight, s.depth}, s.wall);
    for (float x : {-hw, hw})
        for (float z : {-hd, hd})
            b.box({x, kFoundation + s.wallHeight / 2, z}, {0.14f, s.wallHeight, 0.14f}, pal::kTrim);
    houseRoof(b, s, top);

    // Door with frame, knob and a step.
    float doorY = kFoundation + 1.05f;
    b.box({s.doorX, doorY, hd + 0.04f}, {1.0f, 2.1f, 0.08f}, pal::kDoor);
    b.box({s.doorX, doorY + 1.1f, hd + 0.05f}, {1.2f, 0.1f, 0.1f}, pal::kTrim);
    for (float side : {-0.55f, 0.55f})
        b.box({s.doorX + side, doorY, hd + 0.05f}, {0.1f, 2.1f, 0.1f}, pal::kTrim);
    b.box({s.doorX + 0.35f, doorY, hd + 0.1f}, {0.06f, 0.06f, 0.06f}, pal::kHazard);
    if (s.porch)
        housePorch(b, s);
    else
        b.box({s.doorX, kFoundation / 2, hd + 0.35f}, {1.4f, kFoundation, 0.5f}, pal::kConcrete);

    // Windows on every storey: beside the door in front, in pairs on the sides and back. Some
    // are lit, picked by the running window number.
    for (int storey = 0; storey < s.storeys; ++storey) {
        // Window centres are at 1.8 and, on a second storey, 4.5. wallHeight has to leave room for
        // that: house2's walls end at 5.9, above the upper frames at 5.05.
        float y = kFoundation + 1.5f + 2.7f * float(storey);
        for (float x : {-hw * 0.55f, hw * 0.55f}) {
            // On the ground floor a front window too near the door is left out. In house1 they
            // would be centred at -2.2 and 2.2 with the door at -1.6: the left one is 0.6 away and
            // dropped, the right one 3.8 away and kept.
            if (storey > 0 || std::abs(x - s.doorX) > 1.3f) {
                // The seed serves as window number, shade seed and light switch, so adding or
                // dropping a window changes which later ones are lit. In house2, counting from 40,
                // the front windows get 40, 42, 48 and 50, all even and therefore lit.
                uint32_t n = seed++;
                houseWindow(b, {x, y, hd}, 0, n % 2 == 0, s.boarded, n);
            }
            houseWindow(b, {x, y, -hd}, 180, false, s.boarded, seed++);
        }
        for (float z : {-hd * 0.5f, hd * 0.5f}) {
            uint32_t n = seed++;
            houseWindow(b, {hw, y, z}, 90, n % 3 == 0, s.boarded, n);
            houseWindow(b, {-hw, y, z}, -90, false, s.boarded, seed++);
        }
    }
    return b.build(name);
}

MeshPtr makeFence() {
    MeshBuilder b;
    constexpr float kHalf = kFenceLength / 2;
    for (float x : {-kHalf + 0.05f, kHalf - 0.05f})
        b.box({x, kFenceHeight / 2, 0}, {0.1f, kFenceHeight, 0.1f}, pal::kWoodDark);
    // Posts end at z = 0.05, rails fill 0.05 to 0.09 and pickets are placed at 0.105, so each
    // layer stands in front of the one before.
    for (float y : {0.3f, 0.8f})
        b.box({0, y, 0.07f}, {kFenceLength, 0.08f, 0.04f}, pal::kWood);
    constexpr int kPickets = 8;
    for (int i = 0; i < kPickets; ++i) {
        if (i == 5)
            continue; // a missing picket
        // The position depends on i alone, so the skipped picket leaves a real gap and the rest
        // keep their even spacing.
        float x = -kHalf + 0.2f + float(i) * (kFenceLength - 0.4f) / (kPickets - 1);
        float h = 0.95f + 0.04f * float(i % 3);
        const Vec2 picket[] = {
            {-0.05f, 0.05f}, {0.05f, 0.05f}, {0.05f, h}, {0, h + 0.07f}, {-0.05f, h}};
        float tilt = i == 2 ? 6.0f : 0.0f;
        b.push({x, 0, 0.105f}, Quat::axisAngle(Vec3::forward(), tilt));
        b.extrude(picket, 0.025f, pal::vary(pal::kWoodLight, uint32_t(i), 0.1f));
        b.pop();
    }
    return b.build("fence");
}

MeshPtr makeCrate() {
    MeshBuilder b;
    constexpr float s = kCrateSize, h = s / 2, t = 0.1f;
    // The core is 0.08 smaller than the crate, which leaves its faces 0.04 behind the edging.
    // Raising it by h puts the crate's underside on the ground.
    b.box({0, h, 0}, Vec3::one() * (s - 0.08f), pal::kWood);
    Color edge = pal::kWoodDark;
    for (float x : {-h + t / 2, h - t / 2})
        for (float z : {-h + t / 2, h - t / 2})
            b.box({x, h, z}, {t, s, t}, edge);
    for (float y : {t / 2, s - t / 2}) {
        for (float z : {-h + t / 2, h - t / 2})
            b.box({0, y, z}, {s, t, t}, edge);
        for (float x : {-h + t / 2, h - t / 2})
            b.box({x, y, 0}, {t, t, s}, edge);
    }
    for (float z : {-h + 0.01f, h - 0.01f})
        b.beam({-h + t, t, z}, {h - t, s - t, z}, 0.08f, pal::kWoodLight);
    for (float x : {-h + 0.01f, h - 0.01f})
        b.beam({x, t, h - t}, {x, s - t, -h + t}, 0.08f, pal::kWoodLight);
    return b.build("crate");
}

void barrelBody(MeshBuilder& b, Color body, Color rim) {
    constexpr int kSides = 10;
    b.cylinder({}, kBarrelRadius, kBarrelHeight, kSides, body);
    for (float y : {0.02f, 0.3f, 0.58f, 0.86f})
        b.cylinder({0, y, 0}, kBarrelRadius + 0.012f, 0.04f, kSides, rim);
    b.cylinder({0, kBarrelHeight, 0}, kBarrelRadius - 0.03f, 0.01f, kSides, rim);
    b.cylinder({0.14f, kBarrelHeight, 0.05f}, 0.035f, 0.03f, 6, pal::kMetal);
}

MeshPtr makeBarrel() {
    MeshBuilder b;
    barrelBody(b, pal::kDrum, pal::kMetalDark);
    return b.build("barrel");
}

MeshPtr makeExplosiveBarrel() {
    MeshBuilder b;
    barrelBody(b, pal::kRed, pal::kMetalDark);
    // This band lies 0.006 out, between the drum and its hoops. It needs barrelBody's ten sides:
    // with another count the drum's edges could cut through its flat faces.
    b.cylinder({0, 0.38f, 0}, kBarrelRadius + 0.006f, 0.16f, 10, pal::kHazard);
    // A warning diamond on the band, facing front.
    b.push({0, 0.46f, kBarrelRadius + 0.015f}, Quat::axisAngle(Vec3::forward(), 45));
    b.box({}, {0.1f, 0.1f, 0.02f}, pal::kGunBlack);
    b.pop();
    return b.build("explosiveBarrel");
}

MeshPtr makePineTree() {
    MeshBuilder b;
    b.cylinder({}, 0.14f, 1.2f, 6, pal::kBark);
    struct Tier {
        float base, radius, height;
    };
    // The cones overlap so that no trunk shows between them: the first ends at 2.7 and the second
    // starts at 1.9, the second ends at 3.5 and the third starts at 2.8.
    const Tier tiers[] = {{0.9f, 1.3f, 1.8f}, {1.9f, 1.0f, 1.6f}, {2.8f, 0.7f, 1.5f}};
    for (uint32_t i = 0; i < std::size(tiers); ++i)
        b.cone({0, tiers[i].base, 0}, tiers[i].radius, tiers[i].height, 7,
               pal::vary(i % 2 ? pal::kPineLight : pal::kPine, i + 1));
    return b.build("pineTree");
}

MeshPtr makeLeafyTree() {
    MeshBuilder b;
    b.frustum({}, 0.2f, 0.13f, 2.2f, 6, pal::kBark);
    b.beam({0, 1.6f, 0}, {0.6f, 2.3f, 0.2f}, 0.1f, pal::kBark);
    b.beam({0, 1.8f, 0}, {-0.5f, 2.4f, -0.3f}, 0.09f, pal::kBark);
    struct Blob {
        Vec3 center;
        float radius;
    };
    const Blob blobs[] = {{{0, 2.8f, 0}, 1.2f},
                          {{0.7f, 2.5f, 0.3f}, 0.8f},
                          {{-0.6f, 2.6f, -0.4f}, 0.85f},
                          {{0.1f, 3.5f, -0.1f}, 0.8f}};
    for (uint32_t i = 0; i < std::size(blobs); ++i)
        b.sphere(blobs[i].center, blobs[i].radius, 3, 6,
                 pal::vary(i % 2 ? pal::kLeafWarm : pal::kLeaf, i + 3));
    return b.build("leafyTree");
}

MeshPtr makeStreetLamp() {
    MeshBuilder b;
    b.frustum({}, 0.18f, 0.12f, 0.4f, 8, pal::kMetalDark);
    b.cylinder({0, 0.4f, 0}, 0.07f, 3.9f, 8, pal::kMetal);
    // The head, the arm's end and the glowing panel are placed from kStreetLampLight, so they
    // follow if that point moves. The panel ends 0.065 above it, which keeps the point just below
    // the lamp.
    Vec3 head = kStreetLampLight + Vec3{0, 0.15f, 0};
    b.beam({0, 4.1f, 0}, head - Vec3{0, 0, 0.15f}, 0.08f, pal::kMetal);
    b.box(head, {0.3f, 0.12f, 0.45f}, pal::kMetalDark);
    b.box(kStreetLampLight + Vec3{0, 0.08f, 0}, {0.24f, 0.03f, 0.36f}, pal::kLampGlow);
    return b.build("streetLamp");
}

MeshPtr makeGravestone() {
    MeshBuilder b;
    b.box({0, 0.06f, 0}, {0.7f, 0.12f, 0.35f}, pal::kStoneDark);
    constexpr float kTop = 0.82f, kHalfWidth = 0.275f, kThick = 0.14f;
    b.box({0, (0.12f + kTop) / 2, 0}, {kHalfWidth * 2, kTop - 0.12f, kThick}, pal::kStone);
    // The rounded head: a cylinder across the slab, half of it showing above.
    b.push({0, kTop, -kThick / 2}, Quat::axisAngle(Vec3::right(), 90));
    // The quarter turn points the cylinder's axis along +z, and starting at -kThick / 2 makes it
    // span the slab's thickness. Its radius equals the half width, so the curve meets the slab's
    // sides.
    b.cylinder({}, kHalfWidth, kThick, 8, pal::kStone);
    b.pop();
    b.box({0, 0.62f, kThick / 2 + 0.005f}, {0.05f, 0.3f, 0.01f}, pal::kStoneDark);
    b.box({0, 0.68f, kThick / 2 + 0.005f}, {0.2f, 0.05f, 0.01f}, pal::kStoneDark);
    b.box({-0.18f, 0.16f, 0.05f}, {0.22f, 0.08f, 0.06f}, pal::kGrassDark);
    return b.build("gravestone");
}

/// A thin pane of glass along the slope from `low` to `high` (both at x = 0), just proud of it.
void slopedPane(MeshBuilder& b, Vec3 low, Vec3 high) {
    Vec3 along = high - low;
    // Perpendicular to the slope in the yz plane, upward; it leans the way the slope falls.
    Vec3 outward = Vec3{0, std::abs(along.z), along.z > 0 ? -along.y : along.y}.normalized();
    // For the windscreen, along is (0, 0.6, -0.5), which makes outward (0, 0.5, 0.6) before
    // scaling: square to the slope, upward and forward. Moving 0.015 along it lifts a pane 0.02
    // thick 0.005 clear of the paint.
    b.box((low + high) * 0.5f + outward * 0.015f, {1.4f, 0.02f, along.length() - 0.1f}, pal::kGlass,
          Quat::lookRotation(along));
}

void carWheel(MeshBuilder& b, float side, float z, bool tyre) {
    constexpr float kRadius = 0.36f;
    // Each wheel's axle points outward, so the hub sits on the outer face.
    b.push({side * 0.7f, kRadius, z}, Quat::axisAngle(Vec3::forward(), side < 0 ? 90.0f : -90.0f));
    if (tyre)
        b.cylinder({}, kRadius, 0.26f, 8, pal::kTyre);
    b.cylinder({0, 0.2f, 0}, 0.16f, 0.1f, 6, pal::kMetal);
    b.pop();
}

MeshPtr makeCarWreck() {
    MeshBuilder b;
    // Sagging towards the missing front-right wheel, about the rear-left tyre's contact point.
    const Vec3 contact{-0.83f, 0, -1.35f};
    // Two pushes turn the car about contact: the inner one moves that point to the origin, the
    // outer one rotates and moves it back. The rear-left tyre stays on the ground while the
    // front-right wheel's place sinks by about 0.09. Both need a pop at the end.
    b.push(contact, Quat::euler(1.0f, 0, -1.6f));
    b.push(-contact);
    b.box({0, 0.65f, 0}, {1.8f, 0.6f, 4.2f}, pal::kCarPaint);
    // These are (z, y) points, starting at 0.95, the top of the body. The panes below repeat the
    // sloping edges, so a change here has to be made there too.
    const Vec2 cabin[] = {{-1.35f, 0.95f}, {1.0f, 0.95f}, {0.5f, 1.55f}, {-1.0f, 1.55f}};
    shapes::sideProfile(b, cabin, 1.6f, pal::kCarPaint);
    // Windscreen and rear window lie on the cabin's slopes, just proud of them.
    slopedPane(b, {0, 0.95f, 1.0f}, {0, 1.55f, 0.5f});
    slopedPane(b, {0, 0.95f, -1.35f}, {0, 1.55f, -1.0f});
    for (float side : {-1.0f, 1.0f})
        b.box({side * 0.8f, 1.28f, -0.22f}, {0.03f, 0.4f, 1.3f}, pal::kGlass);
    for (float z : {-2.12f, 2.12f})
        b.box({0, 0.45f, z}, {1.85f, 0.18f, 0.1f}, pal::kMetal);
    b.box({-0.6f, 0.78f, 2.1f}, {0.3f, 0.14f, 0.04f}, pal::kLampGlow);
    b.box({0.6f, 0.78f, 2.1f}, {0.3f, 0.14f, 0.04f}, pal::kWindowDark); // smashed
    for (float x : {-0.65f, 0.65f})
        b.box({x, 0.8f, -2.1f}, {0.3f, 0.12f, 0.04f}, pal::kRed);
    b.box({0.91f, 0.7f, 0.9f}, {0.02f, 0.3f, 0.7f}, pal::kRust);
    b.box({-0.91f, 0.6f, -1.3f}, {0.02f, 0.35f, 0.9f}, pal::kRust);
    b.box({0.3f, 0.96f, 1.6f}, {0.8f, 0.02f, 0.6f}, pal::kRust);
    carWheel(b, -1, 1.35f, true);
    carWheel(b, 1, 1.35f, false);
    carWheel(b, -1, -1.35f, true);
    carWheel(b, 1, -1.35f, true);
    b.pop();
    b.pop();
    return b.build("carWreck");
}

MeshPtr makeGasPump() {
    MeshBuilder b;
    b.box({0, 0.075f, 0}, {1.0f, 0.15f, 0.7f}, pal::kConcrete);
    b.box({0, 0.9f, 0}, {0.6f, 1.5f, 0.4f}, pal::vary(pal::kRed, 4, 0.1f));
    b.box({0, 1.05f, 0.205f}, {0.5f, 0.7f, 0.02f}, pal::kWhitePaint);
    b.box({0, 1.22f, 0.22f}, {0.36f, 0.16f, 0.02f}, pal::kWindowDark);
    b.box({0.08f, 1.22f, 0.232f}, {0.12f, 0.06f, 0.01f}, pal::kLampGlow);
    b.box({0, 1.82f, 0}, {0.7f, 0.32f, 0.46f}, pal::kWhitePaint);
    b.box({0, 1.82f, 0}, {0.72f, 0.08f, 0.48f}, pal::kRed);
    // Hose hanging from the side into a nozzle on its holder.
    b.box({0.33f, 1.0f, 0.05f}, {0.06f, 0.2f, 0.16f}, pal::kMetalDark);
    b.beam({0.31f, 1.35f, 0}, {0.42f, 0.55f, 0.1f}, 0.035f, pal::kTyre);
    b.beam({0.42f, 0.55f, 0.1f}, {0.36f, 0.95f, 0.1f}, 0.035f, pal::kTyre);
    b.beam({0.36f, 0.95f, 0.1f}, {0.36f, 1.02f, 0.22f}, 0.05f, pal::kMetal);
    return b.build("gasPump");
}

MeshPtr makeHayBale() {
    MeshBuilder b;
    constexpr float kRadius = 0.65f, kWidth = 1.2f;
    shapes::tubeX(b, {-kWidth / 2, kRadius, 0}, kRadius, kWidth, 10, pal::kHay);
    // The darker core is 0.01 longer at either end, so it shows as a disc on the bale's end faces.
    shapes::tubeX(b, {-kWidth / 2 - 0.01f, kRadius, 0}, kRadius * 0.6f, kWidth + 0.02f, 10,
                  pal::kHayDark);
    for (float x : {-0.3f, 0.25f})
        shapes::tubeX(b, {x, kRadius, 0}, kRadius + 0.01f, 0.05f, 10, pal::kHayDark);
    return b.build("hayBale");
}

MeshPtr makeRingLift() {
    MeshBuilder b;
    constexpr int kSides = 16, kPosts = 6;
    constexpr float kRailHeight = 1.0f;
    b.cylinder({}, kRingLiftRadius, kRingLiftDeck, kSides, pal::kMetalDark);
    b.cylinder({0, kRingLiftDeck, 0}, kRingLiftRadius * 0.55f, 0.02f, kSides, pal::kRust);
    // The railing: posts around the rim joined by a ring of beams at hand height.
    Vec3 previous;
    // The loop runs one step past the last side: i = 16 falls on the first point again and closes
    // the rail. i = 0 has no earlier point to join, and the i < kSides test keeps the closing step
    // from putting a second post on the first.
    for (int i = 0; i <= kSides; ++i) {
        float angle = 2 * engine::kPi * static_cast<float>(i) / kSides;
        Vec3 rim{std::cos(angle) * kRingLiftRadius * 0.95f, kRingLiftDeck + kRailHeight,
                 std::sin(angle) * kRingLiftRadius * 0.95f};
        if (i > 0)
            b.beam(previous, rim, 0.05f, pal::kMetal);
        if (i % (kSides / kPosts) == 0 && i < kSides)
            b.beam({rim.x, kRingLiftDeck, rim.z}, rim, 0.06f, pal::kMetal);
        previous = rim;
    }
    return b.build("ringLift");
}

MeshPtr makeSkyDome() {
    MeshBuilder b;
    // Elevation bands from a little below the horizon up to the zenith, each one colour.
    const float elevations[] = {-15, 0, 6, 14, 26, 42, 62, 90};
    // One colour per gap between two elevations, so this list must stay one shorter than the
    // other: 7 colours for 8 edges.
    const Color bands[] = {pal::kFog,    pal::kSkyHorizon, pal::kSkyGlow,  pal::kSkyMid,
                           pal::kSkyMid, pal::kSkyHigh,    pal::kSkyZenith};
    constexpr int kSegments = 16;
    // A point on the unit sphere. The modulo makes segment 16 reuse segment 0's exact coordinates,
    // so the ring closes without a hairline gap.
    auto point = [](float elevation, int segment) {
        float e = elevation * engine::kDeg2Rad;
        float a = 2 * engine::kPi * float(segment % kSegments) / kSegments;
        return Vec3{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
    };
    for (size_t band = 0; band + 1 < std::size(elevations); ++band)
        for (int s = 0; s < kSegments; ++s) {
            Vec3 lo0 = point(elevations[band], s), lo1 = point(elevations[band], s + 1);
            Vec3 hi0 = point(elevations[band + 1], s), hi1 = point(elevations[band + 1], s + 1);
            // Warmer towards the sunset, cooler behind.
            Vec3 mid = (lo0 + lo1) * 0.5f;
            // Largest straight towards the sunset, and 0 from a right angle onward because of the
            // clamp. Height is removed first so that a band's elevation does not count.
            float toward =
                engine::clamp01(engine::dot(Vec3{mid.x, 0, mid.z}.normalized(), kSunsetDirection));
            // Away from the sunset a band is mixed with kSkyHigh by 0.35, and towards it keeps its
            // own colour. The topmost band skips this and stays one colour all round.
            Color c =
                band + 2 < std::size(elevations)
                    ? pal::mix(pal::mix(bands[band], pal::kSkyHigh, 0.35f), bands[band], toward)
                    : bands[band];
            // Wound to face the centre.
            b.quad(lo1, hi1, hi0, lo0, c);
        }
    return b.build("skyDome");
}

} // namespace

// Each getter here keeps its mesh in a local static: it is built once, on the first call, and
// later calls share that same object. Vary a mesh by copying it, as patterned does, since a change
// in place would show wherever it is used.
MeshPtr groundTile() {
    static const MeshPtr mesh = makeGroundTile();
    return mesh;
}
MeshPtr groundApron() {
    static const MeshPtr mesh = makeGroundApron();
    return mesh;
}
MeshPtr roadSegment() {
    static const MeshPtr mesh = makeRoadSegment();
    return mesh;
}
MeshPtr wallSegment() {
    static const MeshPtr mesh = makeWallSegment();
    return mesh;
}

MeshPtr house(int variant) {
    // Asking for one variant builds them all. Raising kHouseVariants without adding an entry would
    // compile but leave a null pointer in the last slot.
    static const std::array<MeshPtr, kHouseVariants> houses = {
        makeHouse(
            {6.0f, 5.0f, 2.8f, 1.8f, pal::kPlasterWarm, pal::kRoofRed, 1, true, false, false, 0.0f},
            "house0", 1),
        makeHouse({8.0f, 6.0f, 3.0f, 2.2f, pal::kPlasterGrey, pal::kRoofSlate, 1, false, true,
                   false, -1.6f},
                  "house1", 20),
        makeHouse({6.5f, 6.0f, 5.6f, 2.0f, pal::kPlasterBlue, pal::kRoofBrown, 2, true, false, true,
                   0.0f},
                  "house2", 40),
    };
    // Checked before the cast below, where -1 would turn into a huge index.
    if (variant < 0 || variant >= kHouseVariants) {
        engine::Log::error("house: no variant ", variant, " (there are ", kHouseVariants,
                           "); using variant 0");
        variant = 0;
    }
    return houses[size_t(variant)];
}

MeshPtr fence() {
    static const MeshPtr mesh = makeFence();
    return mesh;
}
MeshPtr crate() {
    static const MeshPtr mesh = makeCrate();
    return mesh;
}
MeshPtr barrel() {
    static const MeshPtr mesh = makeBarrel();
    return mesh;
}
MeshPtr explosiveBarrel() {
    static const MeshPtr mesh = makeExplosiveBarrel();
    return mesh;
}
MeshPtr pineTree() {
    static const MeshPtr mesh = makePineTree();
    return mesh;
}
MeshPtr leafyTree() {
    static const MeshPtr mesh = makeLeafyTree();
    return mesh;
}
MeshPtr streetLamp() {
    static const MeshPtr mesh = makeStreetLamp();
    return mesh;
}
MeshPtr gravestone() {
    static const MeshPtr mesh = makeGravestone();
    return mesh;
}
MeshPtr carWreck() {
    static const MeshPtr mesh = makeCarWreck();
    return mesh;
}
MeshPtr gasPump() {
    static const MeshPtr mesh = makeGasPump();
    return mesh;
}
MeshPtr hayBale() {
    static const MeshPtr mesh = makeHayBale();
    return mesh;
}
MeshPtr ringLift() {
    static const MeshPtr mesh = makeRingLift();
    return mesh;
}
MeshPtr skyDome() {
    static const MeshPtr mesh = makeSkyDome();
    return mesh;
}

// Building the list also builds the meshes not asked for yet. A new mesh function has to be added
// by hand, while the loop picks up the houses from kHouseVariants.
std::vector<MeshPtr> levelMeshes() {
    std::vector<MeshPtr> all = {
        groundTile(), groundApron(),     roadSegment(), wallSegment(), fence(),      crate(),
        barrel(),     explosiveBarrel(), pineTree(),    leafyTree(),   streetLamp(), gravestone(),
        carWreck(),   gasPump(),         hayBale(),     ringLift(),    skyDome()};
    for (int v = 0; v < kHouseVariants; ++v)
        all.push_back(house(v));
    return all;
}

} // namespace content
