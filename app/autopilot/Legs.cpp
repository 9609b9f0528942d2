#include "app/autopilot/Legs.h"

#include "app/autopilot/Hands.h"
#include "app/autopilot/Sight.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/EnemyScript.h"

namespace app::autopilot {

namespace {

using engine::Vec3;

constexpr const char* kForward = "Forward";
constexpr const char* kBack = "Back";
constexpr const char* kLeft = "Left";
constexpr const char* kRight = "Right";

constexpr float kTooClose = 5.5f;  // a zombie nearer than this gets to strike soon
constexpr double kWallCheck = 0.5; // seconds between checks that the walk gets anywhere
constexpr float kStuckDistance = 0.4f;
constexpr double kSideStepSeconds = 1.0;
constexpr float kStickDeadZone = 0.35f; // share of a direction worth a key

} // namespace

void Legs::reset() {
    checkTime_ = -1;
    sideStepUntil_ = -1;
}

engine::Vec2 Legs::escape(const FPSPlayer& player) const {
    // Away from every zombie within striking reach, the nearer the stronger.
    const Vec3 feet = player.transform().position();
    Vec3 away;
    for (const EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        Vec3 from = feet - zombie->transform().position();
        from.y = 0;
        float d = from.length();
        if (sight::living(*zombie) && d < kTooClose && d > 0)
            away = away + from * ((kTooClose - d) / (kTooClose * d));
    }
    if (away.length() == 0)
        return {};
    Vec3 right = player.transform().right(), ahead = player.transform().forward();
    return engine::Vec2{engine::dot(away, right), engine::dot(away, ahead)}.normalized();
}

void Legs::walk(const FPSPlayer& player, engine::Vec2 wish, bool keepAway) {
    if (engine::Vec2 away = keepAway ? escape(player) : engine::Vec2{}; away.length() > 0)
        wish = away;
    const double now = engine_.time().realtime;
    const Vec3 position = player.transform().position();
    bool stepping = now < sideStepUntil_;
    hands_.hold(kForward, wish.y > kStickDeadZone);
    hands_.hold(kBack, wish.y < -kStickDeadZone);
    hands_.hold(kRight, stepping ? stepRight_ : wish.x > kStickDeadZone);
    hands_.hold(kLeft, stepping ? !stepRight_ : wish.x < -kStickDeadZone);
    if (wish.length() == 0) {
        checkTime_ = -1;
        return;
    }
    if (checkTime_ >= 0 && now - checkTime_ < kWallCheck)
        return;
    Vec3 moved = position - checkedAt_;
    moved.y = 0;
    if (checkTime_ >= 0 && moved.length() < kStuckDistance && !stepping) {
        // Something solid is in the way: a step to one side, then on again.
        stepRight_ = std::bernoulli_distribution(0.5)(random_);
        sideStepUntil_ = now + kSideStepSeconds;
    }
    checkTime_ = now;
    checkedAt_ = position;
}

} // namespace app::autopilot
