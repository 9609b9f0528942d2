#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"

#include <memory>

namespace engine {
class GameObject;
struct RaycastHit;
} // namespace engine

/// The impact puffs, bullet marks and spent shells of the player's weapons.
class WeaponEffects : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponEffects";
    static void reflect(engine::TypeBuilder<WeaponEffects>& t);

    std::shared_ptr<engine::Prefab> impactPrefab;
    /// The eye the effects are seen from: far impacts are drawn larger to read.
    engine::Ref<engine::GameObject> viewer;
    std::shared_ptr<engine::Prefab> markPrefab;
    /// A spent shell; its CasingFlight is thrown out to the weapon's right.
    std::shared_ptr<engine::Prefab> casingPrefab;
    int impactsShown = 0;
    int marksShown = 0;

    void ImpactEffects(engine::GameObject& collider, engine::Vec3 hitPoint, bool NpcAttack,
                       bool meleeAttack, engine::Vec3 rayNormal);
    void BulletMarks(const engine::RaycastHit& hit, bool meleeAttack);
    /// Throws a shell out of `weapon`'s ejection port, up and to its right.
    void EjectCasing(const engine::GameObject& weapon);
};
