#include "scenes/content/ZombieMeshes.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshStandIn.h"
#include "scenes/content/Palette.h"

#include <map>
#include <mutex>
#include <tuple>

namespace content {

using engine::Color;
using engine::MeshBuilder;
using engine::MeshPtr;
using engine::Quat;
using engine::Vec3;
namespace pal = palette;

namespace {

constexpr Color kShirts[] = {Color::rgb(0x6a5a4a), Color::rgb(0x5a6b7a), Color::rgb(0x7a4a48),
                             Color::rgb(0x8a8270), Color::rgb(0x4f5a3f), Color::rgb(0x6b4f6e),
                             Color::rgb(0x9a7a4a)};
constexpr Color kTrousers[] = {Color::rgb(0x3f4656), Color::rgb(0x4a3f33), Color::rgb(0x55584a),
                               Color::rgb(0x2f3138), Color::rgb(0x5e4a3a)};

constexpr Color kTeeth = Color::rgb(0xc8bc94);

constexpr Color kSkinBone = Color::rgb(0xe4e0cc);
constexpr Color kSkinRotten = Color::rgb(0x6a3a38);
constexpr Color kRunnerRags[] = {Color::rgb(0xcfc9b8), Color::rgb(0xbab4a4)};
constexpr Color kRunnerTrousers[] = {Color::rgb(0x8e8a80), Color::rgb(0x7a766c)};
constexpr Color kBruteShirts[] = {Color::rgb(0x222226), Color::rgb(0x2e2420)};
constexpr Color kBruteTrousers[] = {Color::rgb(0x1c1c20), Color::rgb(0x262a22)};

// Joint layout of the rest pose; widths are scaled by the build.
constexpr float kSpineAboveHips = 0.1f;
// The heights add up to the figure's size: hips 0.95 + spine 0.1 + neck 0.52 puts the head's pivot
// at 1.57, and the skull box reaches 0.25 higher, to 1.82.
constexpr float kNeckAboveSpine = 0.52f;
constexpr float kShoulderAboveSpine = 0.44f, kShoulderOut = 0.25f;
constexpr float kUpperArm = 0.3f;
constexpr float kHipJointOut = 0.1f, kHipJointBelow = 0.05f;
constexpr float kThigh = 0.45f;

float widthOf(ZombieBuild build) {
    switch (build) {
    case ZombieBuild::Slim:
        return 0.86f;
    case ZombieBuild::Average:
        return 1.0f;
    case ZombieBuild::Heavy:
        return 1.25f;
    case ZombieBuild::Lean:
        return 0.7f;
    case ZombieBuild::Broad:
        return 1.6f;
    }
    // Reached only by a value outside the enum, such as one cast from a number; it gets the
    // average width.
    return 1.0f;
}

Color skinOf(ZombieSkin skin) {
    switch (skin) {
    case ZombieSkin::Green:
        return pal::kSkinGreen;
    case ZombieSkin::Grey:
        return pal::kSkinGrey;
    case ZombieSkin::Pale:
        return pal::kSkinPale;
    case ZombieSkin::Bone:
        return kSkinBone;
    case ZombieSkin::Rotten:
        return kSkinRotten;
    }
    return pal::kSkinGreen;
}

struct Style {
    float k; // width factor
    Color skin, skinDark, shirt, trousers;
};

MeshPtr hipsMesh(const Style& s) {
    MeshBuilder b;
    b.box({0, 0.02f, 0}, {0.34f * s.k, 0.2f, 0.2f * s.k}, s.trousers);
    b.box({0, 0.1f, 0}, {0.35f * s.k, 0.04f, 0.21f * s.k}, pal::kShoe);
    return b.build("zombie.hips");
}

MeshPtr spineMesh(const Style& s) {
    MeshBuilder b;
    float front = 0.11f * s.k;
    b.box({0, 0.2f, 0}, {0.38f * s.k, 0.4f, 0.22f * s.k}, s.shirt);
    b.box({0, 0.39f, 0}, {0.44f * s.k, 0.14f, 0.24f * s.k}, pal::vary(s.shirt, 5, 0.08f));
    // Hunched shoulders standing above the collar line.
    for (float side : {-1.0f, 1.0f})
        b.box({side * 0.2f * s.k, 0.43f, -0.01f}, {0.15f * s.k, 0.1f, 0.2f * s.k},
              pal::vary(s.shirt, 9, 0.1f), Quat::axisAngle(Vec3::forward(), side * -14));
    // The shirt hangs in torn strips over the belt.
    const float strips[] = {-0.14f, -0.05f, 0.06f, 0.13f};
    // Odd strips sit 0.02 lower and are 0.04 longer, so before the tilt their tops line up at 0.01
    // while the bottoms alternate between -0.09 and -0.13. The tilt runs -8, 0, 8, 16 degrees; `i`
    // is cast to int first because an unsigned 0 - 1 would wrap to a huge angle.
    for (size_t i = 0; i < std::size(strips); ++i)
        b.box({strips[i] * s.k, -0.04f - 0.02f * float(i % 2), front - 0.005f},
              {0.07f * s.k, 0.1f + 0.04f * float(i % 2), 0.012f},
              pal::vary(s.shirt, uint32_t(20 + i), 0.12f),
              Quat::axisAngle(Vec3::forward(), 8.0f * float(int(i) - 1)));
    // A tear showing the skin and a blood stain on the shirt front.
    b.box({0.08f * s.k, 0.2f, front}, {0.12f * s.k, 0.12f, 0.012f}, s.skin);
    b.box({-0.09f * s.k, 0.3f, front + 0.01f}, {0.1f, 0.08f, 0.01f}, pal::kBlood);
    // The neck's length follows the joint constant, 0.52 - 0.45 + 0.02 = 0.09, so moving the
    // head's pivot stretches the neck with it.
    b.cylinder({0, 0.45f, 0}, 0.06f * s.k, kNeckAboveSpine - 0.45f + 0.02f, 6, s.skin);
    return b.build("zombie.spine");
}

MeshPtr headMesh(const Style& s) {
    MeshBuilder b;
    // A Broad body of 1.6 gives a head factor of 1.18, a Lean one of 0.7 gives 0.91. It scales x
    // only; the head's depth is the same in every build.
    float k = 1 + (s.k - 1) * 0.3f; // heads vary much less than bodies
    b.box({0, 0.14f, 0}, {0.2f * k, 0.22f, 0.22f}, s.skin);
    b.box({0, 0.185f, 0.1f}, {0.2f * k, 0.03f, 0.04f}, s.skinDark);
    for (float side : {-1.0f, 1.0f}) {
        b.box({side * 0.05f * k, 0.15f, 0.111f}, {0.04f, 0.025f, 0.01f}, pal::kZombieEye);
        b.box({side * 0.103f * k, 0.13f, 0}, {0.012f, 0.05f, 0.04f}, s.skinDark);
    }
    b.box({0, 0.12f, 0.12f}, {0.03f, 0.04f, 0.03f}, s.skinDark);
    b.box({0, 0.062f, 0.108f}, {0.12f, 0.035f, 0.02f}, pal::kMouth);
    // The jaw hangs open, a row of teeth on its lip.
    b.box({0, 0.03f, 0.05f}, {0.17f * k, 0.06f, 0.15f}, s.skinDark,
          Quat::axisAngle(Vec3::right(), 14));
    b.box({0, 0.05f, 0.115f}, {0.11f * k, 0.015f, 0.015f}, kTeeth);
    const Vec3 tufts[] = {{-0.05f, 0.255f, -0.03f}, {0.04f, 0.26f, 0.02f}, {0.0f, 0.25f, -0.08f}};
    for (const Vec3& t : tufts)
        b.box(engine::scale(t, {k, 1, 1}), {0.07f, 0.03f, 0.07f}, pal::kHair);
    return b.build("zombie.head");
}

MeshPtr upperArmMesh(const Style& s, const char* name) {
    MeshBuilder b;
    b.box({0, -0.01f, 0}, {0.12f * s.k, 0.1f, 0.12f * s.k}, s.shirt);
    b.beam({0, 0.0f, 0}, {0, -0.16f, 0}, 0.11f * s.k, s.shirt);
    // The bare arm runs 0.02 past the elbow pivot, and the forearm's beam starts 0.02 above it.
    // The overlap keeps a gap from opening when the elbow bends.
    b.beam({0, -0.16f, 0}, {0, -kUpperArm - 0.02f, 0}, 0.085f * s.k, s.skin);
    b.box({0.02f, -0.17f, 0.03f}, {0.09f * s.k, 0.05f, 0.06f}, pal::vary(s.shirt, 31, 0.1f),
          Quat::axisAngle(Vec3::forward(), 20));
    return b.build(name);
}

MeshPtr foreArmMesh(const Style& s, const char* name) {
    MeshBuilder b;
    b.beam({0, 0.02f, 0}, {0, -0.24f, 0}, 0.08f * s.k, s.skin);
    b.box({0, -0.29f, 0.01f}, {0.06f * s.k, 0.1f, 0.1f}, s.skin);
    // Clawed fingers, curled forward.
    for (int f = 0; f < 3; ++f)
        b.box({0, -0.365f, -0.025f + 0.03f * float(f)}, {0.035f, 0.08f, 0.022f}, s.skinDark,
              Quat::axisAngle(Vec3::right(), -20.0f - 6.0f * float(f)));
    b.box({0, -0.31f, 0.06f}, {0.03f, 0.06f, 0.02f}, s.skinDark);
    return b.build(name);
}

MeshPtr thighMesh(const Style& s, const char* name) {
    MeshBuilder b;
    b.beam({0, 0.04f, 0}, {0, -kThigh, 0}, 0.15f * s.k, s.trousers);
    return b.build(name);
}

// The two shins differ, so they can't share a mesh as the other limbs do. On a torn leg the
// trouser stops at -0.2 and a thinner beam of skin goes on to -0.37, where the shoe begins.
MeshPtr shinMesh(const Style& s, const char* name, bool torn) {
    MeshBuilder b;
    constexpr float kShin = 0.45f;
    b.beam({0, 0.02f, 0}, {0, torn ? -0.2f : -0.37f, 0}, 0.125f * s.k, s.trousers);
    if (torn)
        b.beam({0, -0.2f, 0}, {0, -0.37f, 0}, 0.09f * s.k, s.skin);
    b.box({0, -kShin + 0.04f, 0.045f}, {0.12f * s.k, 0.08f, 0.26f}, pal::kShoe);
    return b.build(name);
}

std::vector<RigPart> buildRig(const ZombieLook& look) {
    Style s{widthOf(look.build), skinOf(look.skin), {}, look.shirt, look.trousers};
    // Derived from `s.skin`, so it has to follow the initialiser above, which leaves it empty, and
    // precede the first mesh built from `s`.
    s.skinDark = pal::mix(s.skin, pal::kMouth, 0.25f);
    float k = s.k;
    // Both sides share one mesh per limb, so the renderer draws them as instances of it.
    MeshPtr upperArm = upperArmMesh(s, "zombie.upperArm");
    MeshPtr foreArm = foreArmMesh(s, "zombie.foreArm");
    MeshPtr thigh = thighMesh(s, "zombie.thigh");
    // Keep parents before children and the names equal to `kZombieParts`. Only sideways offsets
    // are multiplied by `k`; the heights stay fixed, so one set of clips fits each build.
    return {
        {"hips", "", {0, kZombieHipsHeight, 0}, hipsMesh(s)},
        {"spine", "hips", {0, kSpineAboveHips, 0}, spineMesh(s)},
        {"head", "spine", {0, kNeckAboveSpine, 0.02f}, headMesh(s)},
        {"upperArm.L", "spine", {-kShoulderOut * k, kShoulderAboveSpine, 0}, upperArm},
        {"foreArm.L", "upperArm.L", {0, -kUpperArm, 0}, foreArm},
        {"upperArm.R", "spine", {kShoulderOut * k, kShoulderAboveSpine, 0}, upperArm},
        {"foreArm.R", "upperArm.R", {0, -kUpperArm, 0}, foreArm},
        {"thigh.L", "hips", {-kHipJointOut * k, -kHipJointBelow, 0}, thigh},
        {"shin.L", "thigh.L", {0, -kThigh, 0}, shinMesh(s, "zombie.shin.L", false)},
        {"thigh.R", "hips", {kHipJointOut * k, -kHipJointBelow, 0}, thigh},
        {"shin.R", "thigh.R", {0, -kThigh, 0}, shinMesh(s, "zombie.shin.R", true)},
    };
}

using LookKey = std::tuple<int, int, float, float, float, float, float, float>;

// Must cover whatever `buildRig` reads from the look. A new field left out of the key would make
// looks that differ only in it share the rig built first.
LookKey keyOf(const ZombieLook& l) {
    return {int(l.skin), int(l.build), l.shirt.r,    l.shirt.g,
            l.shirt.b,   l.trousers.r, l.trousers.g, l.trousers.b};
}

} // namespace

// The strides 5 and 3 have no common factor with the list sizes 7 and 5, so each list is used up
// before it repeats: shirts go 1, 6, 4, 2, 0, 5, 3. A negative index wraps to a large unsigned
// number, which keeps the remainders in range.
ZombieLook ZombieLook::variant(int index) {
    // Different strides through each list so neighbours differ in every respect.
    auto n = static_cast<unsigned>(index);
    ZombieLook look;
    look.skin = ZombieSkin(n % 3);
    look.shirt = kShirts[(n * 5 + 1) % std::size(kShirts)];
    look.trousers = kTrousers[(n * 3 + 2) % std::size(kTrousers)];
    // Adding `n / 3` shifts the build by one after each three skins, so nine consecutive numbers
    // from 0 give the nine pairs of skin and build. With `n % 3` alone, Green would always be
    // Slim.
    look.build = ZombieBuild((n + n / 3) % 3);
    return look;
}

// Trousers change at half the pace of the rags, so indexes 0 to 3 give the four combinations.
ZombieLook ZombieLook::runner(int index) {
    auto n = static_cast<unsigned>(index);
    return {ZombieSkin::Bone, kRunnerRags[n % std::size(kRunnerRags)],
            kRunnerTrousers[(n / 2) % std::size(kRunnerTrousers)], ZombieBuild::Lean};
}

ZombieLook ZombieLook::brute(int index) {
    auto n = static_cast<unsigned>(index);
    return {ZombieSkin::Rotten, kBruteShirts[n % std::size(kBruteShirts)],
            kBruteTrousers[(n / 2) % std::size(kBruteTrousers)], ZombieBuild::Broad};
}

std::vector<RigPart> zombieRig(const ZombieLook& look) {
    // Held for the whole call, building included, so two threads asking for a new look can't both
    // build it. The copy returned is made before the lock is released.
    static std::mutex mutex;
    static std::map<LookKey, std::vector<RigPart>> cache;
    std::lock_guard lock(mutex);
    auto [it, added] = cache.try_emplace(keyOf(look));
    if (added) {
        it->second = buildRig(look);
        // One stand-in for each mesh, so parts that share a mesh share it too.
        std::map<const engine::Mesh*, MeshPtr> standIns;
        for (RigPart& part : it->second) {
            MeshPtr& far = standIns[part.mesh.get()];
            if (!far)
                far = engine::boxStandIn(*part.mesh);
            part.farMesh = far;
        }
    }
    return it->second;
}

} // namespace content
