/*
 * Holds the two prefabs spawned where a weapon's hit lands, with a running count for each kind.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"

#include <memory>

namespace engine {
class GameObject;
struct RaycastHit;
} // namespace engine

/// The impact puffs and bullet marks of the player's weapons.
class WeaponEffects : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponEffects";
    static void reflect(engine::TypeBuilder<WeaponEffects>& t);

    // Either prefab may stay null; its call then only counts.
    std::shared_ptr<engine::Prefab> impactPrefab;
    std::shared_ptr<engine::Prefab> markPrefab;
    int impactsShown = 0;
    int marksShown = 0;

    void ImpactEffects(engine::GameObject& collider, engine::Vec3 hitPoint, bool NpcAttack,
                       bool meleeAttack, engine::Vec3 rayNormal);
    // Needs `hit.collider` to be set for a mark to appear.
    void BulletMarks(const engine::RaycastHit& hit, bool meleeAttack);
};
