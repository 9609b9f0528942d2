/*
 * Gives menu tests a running game with one menu scene loaded, and short ways to look into it. A
 * test may write progress through data() before calling open(), so that the scene builds itself
 * from those values, and afterwards reads objects, buttons and the journal through the other
 * helpers.
 */
#pragma once

#include "core/GameFixture.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneCatalog.h"

#include <string>
#include <string_view>

namespace menu_tests {

/// The game started and a menu scene loaded directly, every ad switched off.
class MenuTest : public core_tests::GameTest {
protected:
    void open(std::string_view sceneName) {
        startGame();
        frames(1);
        switchAdsOff();
        engine().scenes().loadNow(sceneName);
        // Lets the new scene run a first frame, so tests can check its state straight after
        // open().
        frames(1);
    }

    GameData& data() { return *scenes::progressRecord(); }

    template <class T>
    T& live() {
        T* found = world().FindObjectOfType<T>();
        EXPECT_NE(found, nullptr) << T::kTypeName;
        return *found;
    }

    engine::GameObject& object(std::string_view name) {
        engine::GameObject* found = world().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    bool pressable(std::string_view listener) {
        return !engine().ui().buttonsWiredTo(listener).empty();
    }

    engine::DesktopPlatform& desktop() {
        return *engine::PlatformBridge::currentBridge().desktop();
    }

    // Counts matching entries, not matches: an entry holding the text twice adds one. Passing an
    // earlier journal size as from skips what was logged before it.
    static int journalCount(std::string_view text, std::size_t from = 0) {
        int n = 0;
        auto entries = engine::Journal::entries();
        for (std::size_t i = from; i < entries.size(); ++i)
            if (entries[i].text.find(text) != std::string::npos)
                ++n;
        return n;
    }
};

} // namespace menu_tests
