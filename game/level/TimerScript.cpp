#include "game/level/TimerScript.h"

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/level/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

const engine::Color kWarningRed = engine::Color::rgb(0xff4a3a);
// Frame times summed to a second fall a hair short of it.
constexpr float kTickSlack = 1e-4f;

/// Minutes and seconds, each at least two digits: 125 s reads "02:05".
std::string minutesAndSeconds(float seconds) {
    int minutes = static_cast<int>(std::floor(seconds / 60));
    int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
    return buffer;
}

} // namespace

void TimerScript::reflect(engine::TypeBuilder<TimerScript>& t) {
    t.extends<engine::Component>()
        .field("timeLeft", &TimerScript::timeLeft)
        .field("startSeconds", &TimerScript::startSeconds)
        .field("secondsPlayed", &TimerScript::secondsPlayed)
        .field("text", &TimerScript::text)
        .field("clock", &TimerScript::clock)
        .field("check", &TimerScript::check)
        .field("LevelCompleteOrFailed", &TimerScript::LevelCompleteOrFailed);
}

void TimerScript::Start() {
    check = true;
    if (text)
        calm_ = text->color;
}

void TimerScript::Update() {
    settleBeat();
    if (LevelCompleteOrFailed || timeLeft <= 0 || clock)
        return;
    // A second begun while the pause or a lost focus holds the level would show at once.
    if (GameManager::Instance && GameManager::Instance->holdsTime())
        return;
    clock = true;
    StartCoroutine(Wait());
}

engine::Routine TimerScript::Wait() {
    if (secondsPlayed == 0 && startSeconds == 0)
        startSeconds = timeLeft;
    ++secondsPlayed;
    timeLeft -= 1;
    UpdateTimer();
    co_await realSecond();
    // A win or a death during the last second ends the attempt before the time does.
    if (LevelCompleteOrFailed)
        co_return;
    if (timeLeft != 0) {
        clock = false;
        co_return;
    }
    // At 0 the clock stays set: nothing ticks until the reward sets a new time.
    if (check) {
        check = false;
        UIManager::Instance->onWaitchVideoPanelShow();
        GameManager::SetTimeScale(0);
    } else {
        UIManager::Instance->OnLevelFailedPannelShow();
    }
}

engine::Routine TimerScript::realSecond() {
    // Real time, so bullet time does not stretch the clock; the pause and a lost focus still
    // stop it.
    float waited = 0;
    while (waited < kTickSeconds - kTickSlack) {
        co_await engine::NextFrame{};
        bool held = GameManager::Instance && GameManager::Instance->holdsTime();
        if (engine::Time::timeScale() > 0 && !held)
            waited += engine::Time::unscaledDeltaTime();
    }
}

void TimerScript::UpdateTimer() {
    text->text = minutesAndSeconds(timeLeft);
    bool warning = timeLeft <= kWarningSeconds;
    text->color = warning ? kWarningRed : calm_;
    if (warning)
        text->transform().setLocalScale({kBeatScale, kBeatScale, 1});
}

void TimerScript::settleBeat() {
    if (!text)
        return;
    engine::Vec3 scale = text->transform().localScale();
    float k = std::min(1.0f, kBeatSettle * engine::Time::unscaledDeltaTime());
    scale.x += (1 - scale.x) * k;
    scale.y += (1 - scale.y) * k;
    text->transform().setLocalScale(scale);
}
