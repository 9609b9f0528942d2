/*
 * Spawns the impact and mark prefabs that WeaponBehavior::HitObject asks for, turned along the
 * surface normal. The counters rise before the prefabs are checked, so they count requests and not
 * objects created.
 */
#include "game/kit/WeaponEffects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

void WeaponEffects::reflect(engine::TypeBuilder<WeaponEffects>& t) {
    t.extends<engine::Component>()
        .field("impactsShown", &WeaponEffects::impactsShown)
        .field("marksShown", &WeaponEffects::marksShown);
}

// The struck object and both flags are unnamed and ignored; only the point and normal shape the
// effect.
void WeaponEffects::ImpactEffects(engine::GameObject&, engine::Vec3 hitPoint, bool, bool,
                                  engine::Vec3 rayNormal) {
    ++impactsShown;
    if (impactPrefab)
        engine::Instantiate(*impactPrefab, hitPoint, engine::Quat::lookRotation(rayNormal));
}

void WeaponEffects::BulletMarks(const engine::RaycastHit& hit, bool) {
    ++marksShown;
    if (!markPrefab || !hit.collider)
        return;
    // The mark sits just off the surface and moves with what it marks.
    engine::Instantiate(*markPrefab, hit.point + hit.normal * 0.01f,
                        engine::Quat::lookRotation(hit.normal), &hit.gameObject());
}
