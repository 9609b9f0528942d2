/*
 * Points an arc at the nearest zombie that is chasing or striking, in range and off screen. Each
 * LateUpdate asks threat() for that zombie, turns the arc towards it and moves the arc's alpha one
 * step towards 1 or 0. threat() and its helpers use arc and view without checking them, so they
 * rely on LateUpdate having returned early when either is unset.
 */
#include "game/zombie/ThreatWarning.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/player/FPSPlayer.h"
#include "game/support/ScreenPlacement.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <limits>
#include <optional>

void ThreatWarning::reflect(engine::TypeBuilder<ThreatWarning>& t) {
    t.extends<engine::Component>()
        .field("range", &ThreatWarning::range)
        .field("warning", &ThreatWarning::warning);
}

bool ThreatWarning::warns(bool closingIn, float distance, float inRange, bool inView) {
    return closingIn && distance <= inRange && !inView;
}

void ThreatWarning::Start() {
    if (arc)
        arc->color.a = 0;
}

std::optional<engine::Vec2> ThreatWarning::screenSize() const {
    const auto* rect = arc->gameObject().GetComponent<engine::RectTransform>();
    if (!rect)
        return std::nullopt;
    return rect->canvasRect().size();
}

bool ThreatWarning::seen(const EnemyScript& zombie, std::optional<engine::Vec2> screen) const {
    // Without a canvas size nothing counts as seen, so a zombie in plain view is warned of too.
    if (!screen)
        return false;
    const engine::Vec3 chest = zombie.transform().position() + engine::Vec3{0, chestHeight, 0};
    std::optional<engine::Vec2> at = screen_placement::project(
        screen_placement::inView(chest, view->transform()), view->fieldOfView, *screen);
    return at && engine::Rect{{0, 0}, *screen}.contains(*at);
}

const EnemyScript* ThreatWarning::threat() const {
    const engine::Vec3 eye = view->transform().position();
    const std::optional<engine::Vec2> screen = screenSize();
    const EnemyScript* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const EnemyScript* z : gameObject().world().FindObjectsOfType<EnemyScript>()) {
        if (!z->EnemyAlive || !z->gameObject().activeInHierarchy())
            continue;
        bool closingIn =
            z->currentState == EnemyStates::Chasing || z->currentState == EnemyStates::Catch;
        engine::Vec3 apart = z->transform().position() - eye;
        // Height is dropped, so a zombie on another floor counts by its distance along the ground.
        apart.y = 0;
        float d = apart.length();
        // Whether the view shows it matters only for a zombie the rule would warn of unseen.
        if (d < best && warns(closingIn, d, range, false) &&
            warns(closingIn, d, range, seen(*z, screen))) {
            best = d;
            nearest = z;
        }
    }
    return nearest;
}

void ThreatWarning::LateUpdate() {
    if (!arc || !view)
        return;
    const EnemyScript* zombie = threat();
    warning = zombie != nullptr;
    // With no threat the rotation stays as it was, so the arc fades out at the angle it last had.
    if (zombie)
        arc->rotation = FPSPlayer::bearingOf(zombie->transform().position(), view->transform());
    float dt = engine::Time::deltaTime();
    float& a = arc->color.a;
    // The step follows the frame time, so a fade lasts equally long at any frame rate: at 60
    // frames a second the arc gains about 0.14 a frame and is full in 8, and takes about 24 to
    // vanish.
    a = warning ? std::min(1.0f, a + dt / fadeIn) : std::max(0.0f, a - dt / fadeOut);
}
