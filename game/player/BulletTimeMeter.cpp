/*
 * Drains the charge in real seconds while the player's bulletTimeActive flag is set, and clears
 * that flag when the charge runs out, which leaves FPSPlayer to ease the clock back. Start must
 * find an FPSPlayer on the same object, or the drain never runs. Each change of the charge here
 * ends in show(), so the bar keeps up.
 */
#include "game/player/BulletTimeMeter.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/player/FPSPlayer.h"

#include <algorithm>

void BulletTimeMeter::reflect(engine::TypeBuilder<BulletTimeMeter>& t) {
    t.extends<engine::Component>()
        .field("charge", &BulletTimeMeter::charge)
        .field("fill", &BulletTimeMeter::fill)
        .op("onKill", &BulletTimeMeter::onKill);
}

void BulletTimeMeter::Start() {
    player_ = gameObject().GetComponent<FPSPlayer>();
    show();
}

void BulletTimeMeter::onKill() {
    // A kill adds 5 / 3, about 1.67 s; from 4 s the sum of 5.67 is cut back to 5.
    charge = std::min(kFullCharge, charge + kKillRefill * kFullCharge);
    show();
}

void BulletTimeMeter::Update() {
    // The pause and a lost focus hold the world still, and the meter with it.
    bool held = GameManager::Instance && GameManager::Instance->holdsTime();
    if (!player_ || !player_->bulletTimeActive || held || engine::Time::timeScale() <= 0)
        return;
    charge = std::max(0.0f, charge - engine::Time::unscaledDeltaTime());
    if (charge <= 0)
        player_->bulletTimeActive = false;
    show();
}

void BulletTimeMeter::show() const {
    if (fill)
        fill->fillAmount = charge / kFullCharge;
}
