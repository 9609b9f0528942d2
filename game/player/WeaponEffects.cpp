#include "game/player/WeaponEffects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/CasingFlight.h"
#include "game/player/EffectLifetime.h"

namespace {

// The ejection port sits a little right of and above the weapon's origin; shells leave it
// up and to the right, a touch backwards, at about the speed real ones do.
constexpr float kPortRight = 0.05f, kPortUp = 0.06f;
constexpr float kThrowRight = 2.2f, kThrowUp = 1.6f, kThrowBack = 0.4f;

} // namespace

void WeaponEffects::reflect(engine::TypeBuilder<WeaponEffects>& t) {
    t.extends<engine::Component>()
        .field("impactsShown", &WeaponEffects::impactsShown)
        .field("marksShown", &WeaponEffects::marksShown);
}

void WeaponEffects::ImpactEffects(engine::GameObject&, engine::Vec3 hitPoint, bool, bool,
                                  engine::Vec3 rayNormal) {
    ++impactsShown;
    if (!impactPrefab)
        return;
    engine::GameObject& puff =
        engine::Instantiate(*impactPrefab, hitPoint, engine::Quat::lookRotation(rayNormal));
    if (const engine::GameObject* eye = viewer.get())
        EffectLifetime::fitToDistance(puff,
                                      engine::distance(eye->transform().position(), hitPoint));
}

void WeaponEffects::BulletMarks(const engine::RaycastHit& hit, bool) {
    ++marksShown;
    if (!markPrefab || !hit.collider)
        return;
    // The mark sits just off the surface and moves with what it marks.
    engine::Instantiate(*markPrefab, hit.point + hit.normal * 0.01f,
                        engine::Quat::lookRotation(hit.normal), &hit.gameObject());
}

void WeaponEffects::EjectCasing(const engine::GameObject& weapon) {
    if (!casingPrefab)
        return;
    const engine::Transform& t = weapon.transform();
    engine::Vec3 port = t.position() + t.right() * kPortRight + t.up() * kPortUp;
    engine::GameObject& shell = engine::Instantiate(*casingPrefab, port, t.rotation());
    if (auto* flight = shell.GetComponent<CasingFlight>())
        flight->velocity = t.right() * kThrowRight + t.up() * kThrowUp - t.forward() * kThrowBack;
}
