#pragma once

#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/core/MonetizationDataFields.h"
#include "game/sound/AudioManager.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <string>
#include <string_view>

namespace core_tests {

/// An engine with the game's scenes registered, on the virtual clock.
class GameTest : public testing_support::EngineTest {
protected:
    GameTest() {
        engine::Journal::clear();
        AudioManager::IsSoundOn = true;
        AudioManager::IsMusicOn = true;
        scenes::registerScenes(engine().scenes().registry);
    }

    void startGame() { engine().scenes().loadNow(scenes::kStartupScene); }
    const std::string& scene() { return engine().scenes().activeScene(); }
    double now() { return engine().time().realtime; }

    /// Steps frames until `name` is the active scene; the real seconds that took, or -1 when it
    /// did not happen within `limit`.
    double secondsUntilScene(std::string_view name, double limit = 60) {
        double start = now();
        while (scene() != name) {
            if (now() - start > limit)
                return -1;
            frames(1);
        }
        return now() - start;
    }

    GameManager& game() { return *GameManager::Instance; }

    /// Presses a visible button wired to "Class.Operation", as a player would.
    void press(std::string_view listener) {
        auto buttons = engine().ui().buttonsWiredTo(listener);
        ASSERT_FALSE(buttons.empty()) << "no button wired to " << listener;
        buttons.back()->click();
        frames(1);
    }

    /// The first journal entry containing `text`, its time, or -1.
    static double journalTime(std::string_view text) {
        for (const auto& e : engine::Journal::entries())
            if (e.text.find(text) != std::string::npos)
                return e.time;
        return -1;
    }

    /// Every switch off: no ad takes the focus, so the loading screens keep their own times.
    /// Call it after the first frame, once the remote configuration has been applied.
    void switchAdsOff() {
        MonetizationData& d = *scenes::advertisingRecord();
        for (const AdField& field : kMonetizationDataFields)
            if (field.kind == AdFieldKind::Switch)
                d.*std::get<bool MonetizationData::*>(field.member) = false;
    }

    /// Start-up through to the main menu with every ad switched off.
    void reachMainMenu() {
        startGame();
        frames(1);
        switchAdsOff();
        ASSERT_GT(secondsUntilScene("MainMenu"), 0);
        frames(1);
    }
};

} // namespace core_tests
