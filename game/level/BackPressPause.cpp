/*
 * Flips pause on each press of escape, and sets the menu's visibility and the time scale from the
 * value that pause had before the press.
 */
#include "game/level/BackPressPause.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

void BackPressPause::reflect(engine::TypeBuilder<BackPressPause>& t) {
    t.extends<engine::Component>().field("pauseMenu", &BackPressPause::pauseMenu);
}

void BackPressPause::Start() {
    pause = false;
}

void BackPressPause::Update() {
    if (!engine::Input::GetKeyDown("escape"))
        return;
    bool wasPaused = pause;
    pause = !wasPaused;
    pauseMenu->SetActive(wasPaused);
    GameManager::SetTimeScale(wasPaused ? 0.0f : 1.0f);
}
