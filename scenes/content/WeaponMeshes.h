#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Mesh.h"

#include <array>
#include <string>
#include <string_view>

/// First-person weapon models at real size, muzzle towards +z. A weapon's origin is where the
/// firing hand grips it, so a weapon placed at the hand needs no further offset.
namespace content {

inline constexpr int kWeaponCount = 5;
/// Weapon identifiers by index, as the saved progress record numbers them.
inline constexpr std::array<std::string_view, kWeaponCount> kWeaponIds = {"ak47", "m4", "sniper",
                                                                          "shotgun", "mp5"};

struct WeaponModel {
    std::string id;
    engine::MeshPtr mesh;
    /// Tip of the barrel: where the muzzle flash shows and shots leave.
    engine::Vec3 muzzle;
    /// Where the other hand holds the fore-end, handguard or pump.
    engine::Vec3 supportHand;
    /// A point on the line of sight (rear sight or scope eyepiece); the sight line runs along +z
    /// through it, so aiming brings the eye onto it.
    engine::Vec3 sight;
};

/// The model of weapon 0..4; another index is an error and gives weapon 0.
const WeaponModel& weaponModel(int index);
/// The model with that identifier, or null (with an error logged) when there is none.
const WeaponModel* findWeaponModel(std::string_view id);
engine::MeshPtr weaponMesh(int index);
engine::Vec3 weaponMuzzle(int index);

/// The player's gloved hands and sleeved forearms holding weapon `index`, in that weapon's
/// space: attach it to the weapon so both move together.
engine::MeshPtr firstPersonArms(int index);

/// The combat knife in a gloved fist, with a stretch of sleeved forearm: the grip at the
/// origin, the blade's edge down and its point towards +z.
engine::MeshPtr bladeInHand();

} // namespace content
