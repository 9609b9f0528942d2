/*
 * Decides each frame whether the scope view applies and moves the overlay and the weapon's
 * renderers to match. wanted() holds all the conditions; LateUpdate either hides the model and
 * shows the overlay or calls release(), which undoes both. hidden_ and hiddenWeapon_ remember what
 * was switched off, so that just those renderers come back.
 */
#include "game/player/SniperScope.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/KitPlayer.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"

void SniperScope::reflect(engine::TypeBuilder<SniperScope>& t) {
    t.extends<engine::Component>()
        .field("overlay", &SniperScope::overlay)
        .field("scopedWeaponId", &SniperScope::scopedWeaponId)
        .field("aimTolerance", &SniperScope::aimTolerance)
        .field("scoped", &SniperScope::scoped);
}

void SniperScope::Start() {
    if (overlay)
        overlay->SetActive(false);
}

// Needs a valid overlay, which wanted() checks first. An overlay without a parent counts as shown.
bool SniperScope::hudShown() const {
    const engine::GameObject* hud = overlay->transform().parent();
    return !hud || hud->activeInHierarchy();
}

bool SniperScope::wanted() const {
    if (!overlay || !loadout || !InputComponent || !CameraControlComponent || !CameraComponent)
        return false;
    if (!InputComponent->enabled() || !InputComponent->zoomHold || !hudShown())
        return false;
    if (const KitPlayer* player = KitPlayer::of(FPSPlayerComponent); player && player->health() < 1)
        return false;
    const WeaponBehavior* w = loadout->current();
    // With an aim view of 24 degrees and a tolerance of 2, the scope appears once the camera has
    // narrowed to 26 or less, not at the press of the button.
    return w && w->weaponId == scopedWeaponId && w->gameObject().activeInHierarchy() &&
           CameraComponent->fieldOfView <= CameraControlComponent->zoomFov + aimTolerance;
}

void SniperScope::LateUpdate() {
    if (!wanted()) {
        release();
        return;
    }
    engine::GameObject& weapon = loadout->current()->gameObject();
    // Hides a model once per weapon object. If the object in hand has changed, the earlier one's
    // renderers are restored before the new ones are recorded.
    if (hiddenWeapon_.get() != &weapon) {
        release();
        hideModel(weapon);
    }
    overlay->SetActive(true);
    scoped = true;
}

void SniperScope::OnDisable() {
    release();
}

void SniperScope::hideModel(engine::GameObject& weapon) {
    for (engine::MeshRenderer* r : weapon.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Renderers that were already off are not recorded, so release() does not turn on
        // something that was meant to stay hidden.
        if (!r->enabled())
            continue;
        r->setEnabled(false);
        hidden_.emplace_back(r);
    }
    hiddenWeapon_ = &weapon;
}

// Can be repeated freely: with nothing hidden it just keeps the overlay off, which is what happens
// on each frame without the scope.
void SniperScope::release() {
    for (engine::Ref<engine::MeshRenderer>& r : hidden_)
        if (r)
            r->setEnabled(true);
    hidden_.clear();
    hiddenWeapon_ = nullptr;
    if (overlay)
        overlay->SetActive(false);
    scoped = false;
}
