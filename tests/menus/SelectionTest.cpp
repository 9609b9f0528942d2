/*
 * Checks the level and weapon menus against saved progress. Menu tests write the record through
 * data(), load the scene with open(), press buttons by listener name, then read back the scene
 * objects, the record and PlayerPrefs. The carousel tests skip the game and build their few
 * objects by hand in a bare engine world.
 */
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/LevelSelectionHandler.h"
#include "game/menus/OwnedMark.h"
#include "game/menus/UpdateCoins.h"
#include "game/menus/WeaponSelection.h"
#include "game/menus/WeaponSelectionHandler.h"
#include "menus/MenuFixture.h"

#include <nlohmann/json.hpp>

namespace {

using menu_tests::MenuTest;

class LevelSelectionTest : public MenuTest {
protected:
    // Counts the buttons that accept input. On the way it checks that child 1 of each level object
    // is active exactly when the button is not interactable, so what the player sees agrees with
    // what can be pressed.
    int openButtons() {
        int n = 0;
        for (auto& level : live<LevelSelectionHandler>().LevelObjs) {
            bool open = level->GetComponent<engine::Button>()->interactable;
            EXPECT_EQ(open, !level->transform().GetChild(1).activeSelf()) << level->name;
            n += open;
        }
        return n;
    }
};

// Completing n levels opens n + 1 buttons, capped at the ten that exist: 0 gives 1, 3 gives 4,
// while 10 and 14 both give 10.
TEST_F(LevelSelectionTest, CompletedLevelsOpenTheButtonsUpToTheNextLevel) {
    struct Case {
        int completed;
        int open;
    };
    for (Case c : {Case{0, 1}, Case{3, 4}, Case{10, 10}, Case{14, 10}}) {
        SCOPED_TRACE(c.completed);
        data().LevelCompleted = c.completed;
        open("LevelSelection");
        EXPECT_EQ(live<LevelSelectionHandler>().LevelObjs.size(), 10u);
        EXPECT_EQ(openButtons(), c.open);
        // open() starts the game on each pass, so the pass ends with a restart and fills the scene
        // registry again for the next loadNow().
        restart();
        scenes::registerScenes(engine().scenes().registry);
    }
}

TEST_F(LevelSelectionTest, AnOpenLevelStartsThroughTheLoadingScreen) {
    data().LevelCompleted = 2;
    open("LevelSelection");
    // Two completed levels open three, so the list for this listener may hold at most three
    // buttons. Index 2 is then the third of them, and SelectedLevel counts from one, giving 3.
    EXPECT_FALSE(pressable("LevelSelectionHandler.LevelButtonPressed") &&
                 engine().ui().buttonsWiredTo("LevelSelectionHandler.LevelButtonPressed").size() >
                     3);
    engine().ui().buttonsWiredTo("LevelSelectionHandler.LevelButtonPressed")[2]->click();
    EXPECT_EQ(game().SelectedLevel, 3);
    // The click stores the level at once, but the scene change is checked after a frame has run.
    frames(1);
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(LevelSelectionTest, BackClearsTheRouteAndLeadsToTheWeaponsAgain) {
    open("LevelSelection");
    // Set by hand, so that the check below proves Back clears it and not that it was false from
    // the start.
    game().CheckGunSelectiontoLevel = true;
    press("LevelSelectionHandler.BackButtonClick");
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_FALSE(game().CheckGunSelectiontoLevel);
    EXPECT_FALSE(game().Firsttimecheck);
    EXPECT_TRUE(game().CheckMainMenutoGunSelection);
}

class WeaponSelectionTest : public MenuTest {
protected:
    WeaponSelectionHandler& armoury() { return live<WeaponSelectionHandler>(); }
    bool shown(const engine::Button& b) { return b.gameObject().activeSelf(); }
};

// The balance goes into the record before the scene loads, so the label must show 750 without a
// button being pressed. Weapon 0 is usable from the start, hence Select without Unlock.
TEST_F(WeaponSelectionTest, FirstFrameShowsTheStartingWeaponAndTheBalance) {
    data().Coins = 750;
    open("WeaponSelection");
    auto& w = armoury();
    ASSERT_EQ(w.weaponsList.size(), 5u);
    EXPECT_TRUE(w.weaponsList[0]->activeSelf());
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(w.weaponsList[i]->activeSelf());
        EXPECT_TRUE(w.LockObjs[i]->activeSelf());
    }
    EXPECT_FALSE(w.LockObjs[0]->activeSelf());
    EXPECT_EQ(w.CoinText->text, "750");
    EXPECT_TRUE(shown(*w.select));
    EXPECT_FALSE(shown(*w.unlock));
}

// Tries the same weapon twice, first one coin short and then with the exact price. The refusal
// must leave the record as it was and show the popup; the purchase must leave 0 coins and swap
// Unlock for Select.
TEST_F(WeaponSelectionTest, ExactlyThePriceUnlocksAndOneBelowShowsThePopup) {
    open("WeaponSelection");
    auto& w = armoury();
    // Read from the scene, so the test still holds when the price changes. It must be above zero
    // for price - 1 to be a real balance.
    const int price = w.coins[2];
    ASSERT_GT(price, 0);

    data().Coins = price - 1;
    // The argument moves the selection by that many places or straight to it; from weapon 0 both
    // end on weapon 2.
    w.ToggleLeft(2);
    EXPECT_TRUE(shown(*w.unlock));
    EXPECT_FALSE(shown(*w.select));
    press("WeaponSelectionHandler.Unlock");
    EXPECT_TRUE(w.noCoins->activeSelf());
    EXPECT_FALSE(data().CheckUnlockWeapon[2]);
    EXPECT_EQ(data().Coins, price - 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GameData")) << "saved even though nothing changed";
    press("WeaponSelectionHandler.Ok");
    EXPECT_FALSE(w.noCoins->activeSelf());

    // Raises the balance in the record without toggling again, so Unlock has to read the coins at
    // the moment it is pressed. A check for strictly more than the price would fail here.
    data().Coins = price;
    press("WeaponSelectionHandler.Unlock");
    EXPECT_TRUE(data().CheckUnlockWeapon[2]);
    EXPECT_EQ(data().Coins, 0);
    EXPECT_EQ(w.CoinText->text, "0");
    EXPECT_TRUE(shown(*w.select));
    EXPECT_FALSE(shown(*w.unlock));
    EXPECT_FALSE(w.LockObjs[2]->activeSelf());
    EXPECT_EQ(w.index, 2) << "still on the weapon; the player confirms it";
    // The refused attempt had already written GameData, so the key's presence proves nothing now;
    // the stored values show that the save happened after the purchase.
    auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("GameData"));
    EXPECT_EQ(stored["Coins"], 0);
    EXPECT_EQ(stored["CheckUnlockWeapon"][2], true);
}

TEST_F(WeaponSelectionTest, TheCardShowsThePriceUntilBoughtThenOwned) {
    open("WeaponSelection");
    auto& w = armoury();
    w.ToggleLeft(2);
    // The mark is read after a frame, both here and after the purchase, to give it time to follow
    // the selection and the record.
    frames(1);
    auto* mark = world().FindObjectOfType<OwnedMark>();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->lock.get() == w.LockObjs[2].get()) << "the shown weapon's card";
    EXPECT_TRUE(mark->price->activeSelf());
    EXPECT_FALSE(mark->owned->activeSelf());
    data().Coins = w.coins[2];
    press("WeaponSelectionHandler.Unlock");
    frames(1);
    EXPECT_FALSE(mark->price->activeSelf());
    EXPECT_TRUE(mark->owned->activeSelf());
}

TEST_F(WeaponSelectionTest, PricesLetKillsBuyTheWeaponsInOrder) {
    open("WeaponSelection");
    auto& prices = armoury().coins;
    ASSERT_EQ(prices.size(), 5u);
    EXPECT_EQ(prices[0], 0);
    // Strictly rising prices above a free first weapon mean that no later weapon costs the same
    // as, or less than, an earlier one.
    for (int i = 1; i < 5; ++i) {
        EXPECT_GT(prices[i], prices[i - 1]);
        EXPECT_EQ(prices[i] % 50, 0) << "a whole number of kills";
    }
}

// Presses 1 to 5 give index 1, 2, 3, 4 and 0. The inner loop also checks that just the chosen
// weapon is active. Nothing is unlocked first, so locked weapons can be browsed too.
TEST_F(WeaponSelectionTest, ToggleRightWrapsAfterTheLastWeapon) {
    open("WeaponSelection");
    auto& w = armoury();
    for (int i = 1; i <= 5; ++i) {
        press("WeaponSelectionHandler.ToggleRight");
        EXPECT_EQ(w.index, i % 5);
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(w.weaponsList[j]->activeSelf(), j == i % 5);
    }
}

TEST_F(WeaponSelectionTest, ConfirmOnWeaponThreeStoresItAndGoesToLoading) {
    // Unlocked in the record before the scene loads, so Confirm can be pressed on weapon 3 without
    // buying it.
    data().CheckUnlockWeapon[3] = true;
    open("WeaponSelection");
    auto& w = armoury();
    w.ToggleLeft(3);
    press("WeaponSelectionHandler.Confirm");
    // The choice is kept in two places, its own PlayerPrefs key and the progress record, and both
    // must agree. The default -1 cannot be mistaken for a weapon index.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WeaponSelected", -1), 3);
    EXPECT_EQ(data().WeaponSelected, 3);
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(WeaponSelectionTest, BackClearsTheRouteAndLoadsTheMainMenu) {
    open("WeaponSelection");
    game().CheckGunSelectiontoLevel = true;
    press("WeaponSelectionHandler.BackButtonClick");
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_FALSE(game().CheckGunSelectiontoLevel);
    EXPECT_TRUE(game().CheckMainMenutoGunSelection);
}

class CarouselTest : public testing_support::EngineTest {};

TEST_F(CarouselTest, WrapsBothWaysAndConfirmGoesStraightToLevels) {
    // An empty scene is enough: Confirm needs a registered name to load, and the test checks just
    // which scene is active.
    engine().scenes().registry.add("LevelSelection", [](engine::World&) {});
    engine::GameObject& root = world().create("Carousel");
    auto* carousel = root.AddComponent<WeaponSelection>();
    for (int i = 0; i < 3; ++i)
        world().create("Weapon" + std::to_string(i), &root);
    // The children exist before this first frame, and the test never fills weaponsList itself, so
    // the carousel has to collect them.
    frames(1);
    // Returns the first active weapon, or -1 when none is shown.
    auto shownIndex = [&] {
        for (int i = 0; i < 3; ++i)
            if (carousel->weaponsList[i]->activeSelf())
                return i;
        return -1;
    };
    EXPECT_EQ(shownIndex(), 0);
    // Left from 0 wraps to 2, right from 2 wraps to 0, and one more right lands on 1, the index
    // Confirm stores.
    carousel->ToggleLeft();
    EXPECT_EQ(shownIndex(), 2);
    carousel->ToggleRight();
    EXPECT_EQ(shownIndex(), 0);
    carousel->ToggleRight();
    carousel->Confirm();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WeaponSelected", -1), 1);
    frames(1);
    EXPECT_EQ(engine().scenes().activeScene(), "LevelSelection");
}

TEST_F(CarouselTest, CoinLabelShowsTheStoredScoreOnce) {
    engine::PlayerPrefs::SetInt("score", 1250);
    engine::GameObject& o = world().create("Coins");
    auto* text = o.AddComponent<engine::Text>();
    auto* coins = o.AddComponent<UpdateCoins>();
    coins->coinText = text;
    frames(1);
    EXPECT_EQ(text->text, "1250");
    // A later change of the score must not reach the label, which keeps the value it took on the
    // first frame.
    engine::PlayerPrefs::SetInt("score", 5);
    frames(1);
    EXPECT_EQ(text->text, "1250");
}

} // namespace
