/*
 * Turns switch keys, wheel steps and drops into a choice of which weapon object in weaponOrder is
 * active, and displays that weapon's ammunition and icon. Start settles which slots are carried
 * and draws the first weapon; after that Update reads the inputs, which start SelectWeapon as a
 * coroutine. During its put-away wait currentWeapon still names the old slot while switchTarget_
 * names the new one, and heading() gives whichever applies. switchSerial_ lets a newer request
 * override an older one. Once health falls below 1, Update drops the weapon and stops reading
 * inputs.
 */
#include "game/player/PlayerWeapons.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KitPlayer.h"
#include "game/player/FPSWalker.h"
#include "game/player/InputControl.h"
#include "game/player/WeaponBehavior.h"

using engine::Time;

namespace {
constexpr float kQuietSwitchWindow = 1; // no switch sound right after the level loads
constexpr float kCameraSwitchFade = 0.1f;
constexpr float kSwitchAnimWindow = 2;
constexpr float kPutAwayTime = 0.2f;
constexpr float kDrawnLow = 0.3f;
const engine::Color kAmmoColor = engine::Color::rgb(0xffffff);
const engine::Color kLowAmmoColor = engine::Color::rgb(0xffb020);
} // namespace

void PlayerWeapons::reflect(engine::TypeBuilder<PlayerWeapons>& t) {
    t.extends<engine::Component>()
        .field("firstWeapon", &PlayerWeapons::firstWeapon)
        .field("currentWeapon", &PlayerWeapons::currentWeapon)
        .field("weaponOrder", &PlayerWeapons::weaponOrder)
        .field("deadDropped", &PlayerWeapons::deadDropped)
        .field("ammoText", &PlayerWeapons::ammoText)
        .field("weaponIcon", &PlayerWeapons::weaponIcon)
        .field("switchTime", &PlayerWeapons::switchTime);
}

// Gives null for an index out of range, an empty slot or an object with no WeaponBehavior, so
// callers can pass an unchecked index and test just the result.
WeaponBehavior* PlayerWeapons::weaponAt(int index) const {
    if (index < 0 || index >= static_cast<int>(weaponOrder.size()) || !weaponOrder[index])
        return nullptr;
    return weaponOrder[index]->GetComponent<WeaponBehavior>();
}

WeaponBehavior* PlayerWeapons::current() const {
    return weaponAt(currentWeapon);
}

int PlayerWeapons::heading() const {
    return switchTarget_ >= 0 ? switchTarget_ : currentWeapon;
}

void PlayerWeapons::Start() {
    firstWeapon = GameManager::Instance->Gdata->WeaponSelected;
    if (playerObj) {
        FPSPlayerComponent = dynamic_cast<engine::Component*>(playerObj->GetComponent<KitPlayer>());
        InputComponent = playerObj->GetComponent<InputControl>();
    }
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i)
        if (WeaponBehavior* w = weaponAt(i))
            w->weaponNumber = i;
    // Must run before the check of haveWeapon below, or the chosen weapon would be judged by
    // whatever the scene had stored.
    takeOwnership(GameManager::Instance->Gdata->CheckUnlockWeapon);
    engine::Log::info(engine::PlayerPrefs::GetInt("WeaponSelected"));
    WeaponBehavior* chosen = weaponAt(firstWeapon);
    // A chosen weapon that is missing or not owned falls back to slot 0, which refused() accepts
    // whatever its haveWeapon says.
    StartCoroutine(SelectWeapon(chosen && chosen->haveWeapon ? firstWeapon : 0, false, false));
    if (WeaponBehavior* backup = weaponAt(backupWeapon)) {
        backup->droppable = false;
        backup->addsToTotalWeaps = false;
    }
}

// Overwrites haveWeapon in both directions. Slots past the end of the list count as locked: with
// three flags, slot 3 is not carried.
void PlayerWeapons::takeOwnership(const std::vector<engine::Flag>& unlocked) {
    // The starting weapon is always carried; the others once bought in the armoury.
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i)
        if (WeaponBehavior* w = weaponAt(i))
            w->haveWeapon = i == 0 || (i < static_cast<int>(unlocked.size()) && bool(unlocked[i]));
}

// Slot 0 passes without being owned, so there is a weapon to fall back to after a drop. A weapon
// left out of cycling can be drawn just for an offhand throw. A hidden weapon or a grenade being
// pulled blocks every switch.
bool PlayerWeapons::refused(int index, bool isOffhandThrow) const {
    WeaponBehavior* w = weaponAt(index);
    if (!w || (!w->haveWeapon && index != 0) || (!w->cycleSelect && !isOffhandThrow))
        return true;
    FPSWalker* walker = playerObj ? playerObj->GetComponent<FPSWalker>() : nullptr;
    return (walker && walker->hideWeapon) || grenadePulling;
}

engine::Routine PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    if (refused(index, isOffhandThrow))
        co_return;
    // Each accepted request takes a new number. If slot 2 is asked for as number 5 and slot 3 as
    // number 6 during the wait, the first routine wakes, sees 5 against 6 and leaves without
    // drawing.
    int serial = ++switchSerial_;
    switchTarget_ = index;
    // Done before the wait, so the old weapon cannot finish its reload while being put away.
    if (WeaponBehavior* old = current())
        old->StopReload();
    switchTime = Time::time();
    if (Time::timeSinceLevelLoad() > kQuietSwitchWindow) {
        if (const KitPlayer* player = KitPlayer::of(FPSPlayerComponent);
            changesnd && player && player->otherSounds())
            player->otherSounds()->PlayOneShot(changesnd, 1);
        if (engine::Animation* dip = cameraAnimation.get()) {
            dip->state(kCameraSwitchClip).speed = 1;
            dip->Rewind(kCameraSwitchClip);
            dip->CrossFade(kCameraSwitchClip, kCameraSwitchFade);
        }
    }
    // In the first two seconds of a level the switch goes through without the wait, so the
    // starting weapon appears at once.
    if (Time::timeSinceLevelLoad() > kSwitchAnimWindow)
        co_await engine::WaitForSeconds{kPutAwayTime};
    if (serial != switchSerial_)
        co_return;
    // Cleared once the wait is over and this request still stands; from here currentWeapon takes
    // over as the answer of heading().
    switchTarget_ = -1;
    // Walks all slots, not just the old and new ones, so whatever else was active is switched off
    // too.
    for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i) {
        if (!weaponOrder[i])
            continue;
        engine::GameObject& obj = *weaponOrder[i];
        bool drawn = i == index;
        obj.SetActive(drawn);
        if (!drawn)
            continue;
        // Dereferenced without a test because refused() has already found a WeaponBehavior in this
        // slot.
        WeaponBehavior& w = *obj.GetComponent<WeaponBehavior>();
        w.isOffhandThrow = endOffhandThrow;
        if (endOffhandThrow)
            switchTime = Time::time() - 0.5f;
        currentWeapon = index;
        // Starts the weapon below its place so that it rises into view: a height of -0.2 becomes
        // -0.7, and WeaponBehavior's settle then eases it up to restHeight.
        engine::Vec3 lowered = obj.transform().localPosition();
        lowered.y = 2 * lowered.y - kDrawnLow;
        obj.transform().setLocalPosition(lowered);
    }
}

// Does nothing for an empty slot or a weapon that is not droppable. Otherwise the weapon is no
// longer carried and its object is switched off, which also ends a reload through its OnDisable.
void PlayerWeapons::DropWeapon(int weapon) {
    WeaponBehavior* w = weaponAt(weapon);
    if (!w || !w->droppable)
        return;
    dropWeapon = true;
    w->haveWeapon = false;
    weaponOrder[weapon]->SetActive(false);
    // A living player gets slot 0 in hand. After death nothing is drawn, which is why Update sets
    // deadDropped before calling here.
    if (!deadDropped)
        StartCoroutine(SelectWeapon(0, false, false));
    dropWeapon = false;
}

// Searches from heading(), so two quick wheel steps during one put-away advance two slots instead
// of asking for the same one twice. Returns heading() itself when no other slot qualifies.
int PlayerWeapons::nextOwned(int step) const {
    int n = static_cast<int>(weaponOrder.size());
    for (int k = 1; k < n; ++k) {
        // In C++ the remainder of a negative number is negative, hence the added n: with five
        // slots, one step back from slot 0 gives -1, then 4.
        int i = ((heading() + step * k) % n + n) % n;
        WeaponBehavior* w = weaponAt(i);
        if (w && w->haveWeapon && w->cycleSelect && !(dropWeapon && i == backupWeapon))
            return i;
    }
    return heading();
}

void PlayerWeapons::readSwitchInputs() {
    if (!InputComponent || !InputComponent->enabled())
        return;
    const InputControl& in = *InputComponent;
    FPSWalker* walker = playerObj ? playerObj->GetComponent<FPSWalker>() : nullptr;
    bool sprinting = walker && walker->sprintActive;
    WeaponBehavior* w = current();
    // One chain, so a frame yields at most one of drop, previous, next and holster, with drop
    // first. Slot 0 cannot be dropped from here.
    if ((in.dropPress || in.xboxDpadDownPress) && currentWeapon != 0 && w && w->droppable &&
        !w->dropWillDupe && !grenadePulling && !sprinting)
        DropWeapon(currentWeapon);
    else if (in.selectPrevPress || in.mouseWheel < 0 || in.xboxDpadLeftPress)
        StartCoroutine(SelectWeapon(nextOwned(-1), false, false));
    else if (in.selectNextPress || in.mouseWheel > 0 || in.xboxDpadRightPress)
        StartCoroutine(SelectWeapon(nextOwned(1), false, false));
    else if (in.holsterPress && heading() != 0)
        StartCoroutine(SelectWeapon(0, false, false));
    // The number keys count weapons as the armoury does, from 1; 0 is the tenth.
    for (int key = 0; key < InputControl::kWeaponSlots; ++key) {
        // The test against heading() ignores the key of the weapon already in hand or on its way,
        // so pressing it again does not restart the switch.
        int slot = slotOfKey(key);
        if (in.selectWeapPress(key) && slot < static_cast<int>(weaponOrder.size()) &&
            heading() != slot)
            StartCoroutine(SelectWeapon(slot, false, false));
    }
}

// Shifts the keys back by one and wraps around: with ten slots, key 1 gives 10 % 10 = 0 and key 0
// gives 9. Adding the slot count first keeps the value from going negative.
int PlayerWeapons::slotOfKey(int key) {
    return (key + InputControl::kWeaponSlots - 1) % InputControl::kWeaponSlots;
}

void PlayerWeapons::Update() {
    if (const KitPlayer* player = KitPlayer::of(FPSPlayerComponent);
        player && player->health() < 1) {
        if (!deadDropped && current()) {
            // Death overrides droppable, since DropWeapon would otherwise refuse slot 0 or the
            // backup weapon.
            current()->droppable = true;
            if (current()->muzzleFlash)
                current()->muzzleFlash->SetActive(false);
            deadDropped = true;
            DropWeapon(currentWeapon);
        }
        return;
    }
    readSwitchInputs();
    showAmmo();
    showWeaponIcon();
}

// Without this, heading() would go on naming a slot whose switch ended with the component, and the
// key for that slot would be ignored.
void PlayerWeapons::OnDisable() {
    switchTarget_ = -1;
}

void PlayerWeapons::showAmmo() {
    const WeaponBehavior* w = current();
    if (!ammoText || !w)
        return;
    bool low = lowReserve(*w);
    ammoText->text =
        std::to_string(w->bulletsLeft) + " / " + std::to_string(w->ammo) + (low ? kLowMark : "");
    ammoText->color = low ? kLowAmmoColor : kAmmoColor;
}

// Equality counts as low: with a magazine of 30, a reserve of 30 is low and 31 is not. Weapons
// with no magazine size are never low.
bool PlayerWeapons::lowReserve(const WeaponBehavior& w) {
    return w.bulletsPerClip > 0 && w.ammo <= w.bulletsPerClip;
}

// The image name is built from the id, so the ak47 shows "weapon_ak47"; a new weapon needs an icon
// named to match.
void PlayerWeapons::showWeaponIcon() {
    if (const WeaponBehavior* w = current(); w && weaponIcon)
        weaponIcon->icon = std::string(kWeaponIconPrefix) + w->weaponId;
}
