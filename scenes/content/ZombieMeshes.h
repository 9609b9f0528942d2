#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Mesh.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The zombie as an articulated figure about 1.8 m tall, facing +z, its feet at y = 0. Each
/// part's mesh has its pivot at the joint it turns about, and hangs in its rest pose (arms down,
/// legs straight), so rotating a part swings the limb from its joint. Left is -x, right is +x.
namespace content {

struct RigPart {
    std::string name;
    std::string parent;  // empty for the root
    engine::Vec3 offset; // local position relative to the parent's pivot (the root's: to the feet)
    engine::MeshPtr mesh;
    engine::MeshPtr farMesh = nullptr; // a stand-in for the part seen from far away
};

/// Bone and Rotten are the runner's and the brute's own.
enum class ZombieSkin { Green, Grey, Pale, Bone, Rotten };
/// Build scales the figure's width and depth only, so every build shares the same joint heights
/// and the same clips. Lean and Broad are the runner's and the brute's own.
enum class ZombieBuild { Slim, Average, Heavy, Lean, Broad };

struct ZombieLook {
    ZombieSkin skin = ZombieSkin::Green;
    engine::Color shirt = engine::Color::rgb(0x6a5a4a);
    engine::Color trousers = engine::Color::rgb(0x3f4656);
    ZombieBuild build = ZombieBuild::Average;

    /// A deterministic look from a running number, varied in skin, clothes and build.
    static ZombieLook variant(int index);
    /// The runner: lean, bone-white skin in pale rags, a thin light shape at any distance.
    static ZombieLook runner(int index);
    /// The brute: broad, dark rotten skin in black clothes, a heavy dark shape at any distance.
    static ZombieLook brute(int index);
};

/// The rig's parts in parent-before-child order: "hips" (root), "spine", "head",
/// "upperArm.L/R", "foreArm.L/R", "thigh.L/R", "shin.L/R".
inline constexpr std::array<std::string_view, 11> kZombieParts = {
    "hips",      "spine",   "head",   "upperArm.L", "foreArm.L", "upperArm.R",
    "foreArm.R", "thigh.L", "shin.L", "thigh.R",    "shin.R"};
/// Height of the hips pivot above the feet in the rest pose.
inline constexpr float kZombieHipsHeight = 0.95f;

/// The parts for that look; the same look returns the same meshes.
std::vector<RigPart> zombieRig(const ZombieLook& look);

} // namespace content
