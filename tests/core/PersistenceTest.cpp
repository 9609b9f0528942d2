/*
 * Follows the player's record between a GameData in memory and a JSON text kept in PlayerPrefs. A
 * test places a PersistentDataManager on a record it shares, runs a frame, which loads stored text
 * into that record, and calls SaveData() or quits to write it back. restart() plays the part of a
 * new run: the stored text survives it, while components have to be placed again. The tests also
 * cover damaged text, a damaged store file and a second copy of the component.
 */
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "game/core/PersistentDataManager.h"
#include "support/TestEngine.h"

#include <fstream>

namespace core_tests {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// Must equal the key the component itself uses, because tests read and write the store directly;
// with another key each load would look like a first play.
constexpr const char* kKey = "GameData";

class PersistenceTest : public testing_support::EngineTest {
protected:
    /// A persistence component on its own record, as the start-up scene places it.
    PersistentDataManager& place(std::shared_ptr<GameData> record = std::make_shared<GameData>()) {
        // The record is handed over after creation but before the next frame. Loading happens in
        // that frame, so it fills the caller's record.
        auto& p = *world().create("PersistentDataManager").AddComponent<PersistentDataManager>();
        p.gameData = std::move(record);
        return p;
    }

    /// Stores `text`, then runs a first frame, which loads it into `live`.
    void loadInto(const std::shared_ptr<GameData>& live, const std::string& text) {
        // The text has to be stored before the frame runs, since the load happens there.
        PlayerPrefs::SetString(kKey, text);
        place(live);
        frames(1);
    }

    static std::vector<bool> flags(const GameData& d) {
        // Copying into a vector lets one comparison check the number of entries as well as their
        // values.
        return {d.CheckUnlockWeapon.begin(), d.CheckUnlockWeapon.end()};
    }
};

TEST_F(PersistenceTest, SavedTextIsCompactJsonWithEveryFieldByName) {
    auto record = std::make_shared<GameData>();
    record->LevelCompleted = 3;
    record->WeaponSelected = 2;
    record->CheckUnlockWeapon[2] = true;
    record->TotalScores = 120;
    record->Coins = 450;
    LogCapture log;
    place(record).SaveData();
    // An exact text, so field order and the absence of spaces are fixed too. The first weapon is
    // true from the initial record and the third from the test; a name that was never set is
    // written as null.
    const std::string expected =
        R"({"LevelCompleted":3,"WeaponSelected":2,"CheckUnlockWeapon":[true,false,true,false,)"
        R"(false],"TotalScores":120,"Coins":450,"Gems":0,"PlayerName":null,"SetPlayerName":false})";
    EXPECT_EQ(PlayerPrefs::GetString(kKey), expected);
    EXPECT_TRUE(log.contains(LogLevel::Info, "GameData saved to the store: " + expected));

    record->PlayerName = "Ann \"Z\"";
    record->SetPlayerName = true;
    // No frame has run yet, so the static instance is already set when the component is created.
    PersistentDataManager::instance->SaveData();
    EXPECT_NE(PlayerPrefs::GetString(kKey).find(R"("PlayerName":"Ann \"Z\"","SetPlayerName":true)"),
              std::string::npos);
}

TEST_F(PersistenceTest, AFreshInstallKeepsTheInitialRecordAndStoresNothing) {
    LogCapture log;
    auto record = std::make_shared<GameData>();
    place(record);
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Game is played first time. No GameData found."));
    // Loading alone writes nothing; the key appears with the first save.
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
    EXPECT_EQ(flags(*record), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(record->LevelCompleted, 0);
    EXPECT_EQ(record->WeaponSelected, 0);
    EXPECT_GE(record->Coins, 0);
}

TEST_F(PersistenceTest, LoadingRestoresExactlyTheFourProgressFields) {
    auto saved = std::make_shared<GameData>();
    saved->LevelCompleted = 6;
    saved->WeaponSelected = 3;
    saved->CheckUnlockWeapon = {true, true, false, true, false};
    saved->Coins = 1250;
    saved->TotalScores = 999;
    saved->Gems = 4;
    saved->PlayerName = "Stored";
    saved->SetPlayerName = true;
    // The save writes all eight fields, so the four that stay untouched below are skipped by the
    // load and not missing from the text.
    place(saved).SaveData();

    restart();
    auto live = std::make_shared<GameData>();
    // Differs from the saved 999, so a load that copied this field would be noticed.
    live->TotalScores = 7;
    live->PlayerName = "Live";
    LogCapture log;
    place(live);
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "GameData loaded from the store"));
    EXPECT_EQ(live->LevelCompleted, 6);
    EXPECT_EQ(live->WeaponSelected, 3);
    EXPECT_EQ(flags(*live), (std::vector<bool>{true, true, false, true, false}));
    EXPECT_EQ(live->Coins, 1250);
    EXPECT_EQ(live->TotalScores, 7);
    EXPECT_EQ(live->Gems, 0);
    EXPECT_EQ(live->PlayerName, "Live");
    EXPECT_FALSE(live->SetPlayerName);
}

TEST_F(PersistenceTest, UnknownMembersAndAnyOrderLoadAndMissingOnesReadAsZero) {
    auto live = std::make_shared<GameData>();
    live->LevelCompleted = 5;
    live->Coins = 300;
    loadInto(live, R"({"Version":3,"CheckUnlockWeapon":[true,false,false,false,true],)"
                   R"("WeaponSelected":4,"Extra":{"a":[1,2]}})");
    EXPECT_EQ(live->WeaponSelected, 4);
    EXPECT_EQ(flags(*live), (std::vector<bool>{true, false, false, false, true}));
    // The 5 set above is gone: a number missing from valid text is read as 0 and does not keep its
    // live value.
    EXPECT_EQ(live->LevelCompleted, 0);
    EXPECT_EQ(live->Coins, 0);
}

// Damaged or odd stored text: the record in memory keeps sound values and the log says why.
TEST_F(PersistenceTest, BadStoredTextNeverLosesTheRecord) {
    // The members from weapons onwards are what the live record must hold after the load.
    struct Case {
        const char* text;
        LogLevel level;
        const char* logged;
        std::vector<bool> weapons;
        int levelCompleted, weaponSelected, coins;
    };
    // The same flags the loop gives the live record. A row that expects these with 2, 2 and 40
    // says the record was left as it was.
    const std::vector<bool> kLive{true, false, true, false, false};
    // Errors refuse the whole text: with "lots" for Coins, LevelCompleted stays 2 although the
    // text holds a valid 9. Warnings accept the text and repair it: [false,true] is filled up to
    // five entries and its first one unlocked, seven entries are cut to five, a missing list keeps
    // the live one, -3 and -50 become 0, and level 14 becomes 10. WeaponSelected 1 falls back to 0
    // because weapon 1 is locked in the live list.
    const std::vector<Case> cases{
        {"{\"Coins\": 12", LogLevel::Error, "the text is not valid JSON", kLive, 2, 2, 40},
        {"[1,2,3]", LogLevel::Error, "not an object", kLive, 2, 2, 40},
        {R"({"Coins":"lots","LevelCompleted":9})", LogLevel::Error, "'Coins' is not", kLive, 2, 2,
         40},
        {R"({"CheckUnlockWeapon":[true,1,false,false,false]})", LogLevel::Error,
         "CheckUnlockWeapon[1]", kLive, 2, 2, 40},
        {R"({"Coins":99999999999})", LogLevel::Error, "in range", kLive, 2, 2, 40},
        {"null", LogLevel::Info, "Game is played first time.", kLive, 2, 2, 40},
        {R"({"LevelCompleted":4,"WeaponSelected":2,"Coins":10})", LogLevel::Warning,
         "no unlocked weapons", kLive, 4, 2, 10},
        {R"({"CheckUnlockWeapon":[false,true],"Coins":5})",
         LogLevel::Warning,
         "2 unlocked-weapon entries instead of 5",
         {true, true, false, false, false},
         0,
         0,
         5},
        {R"({"CheckUnlockWeapon":[true,true,true,true,true,true,true]})",
         LogLevel::Warning,
         "7 unlocked-weapon entries",
         {true, true, true, true, true},
         0,
         0,
         0},
        {R"({"CheckUnlockWeapon":[false,false,true,false,false],"WeaponSelected":2})",
         LogLevel::Warning,
         "starting weapon locked",
         {true, false, true, false, false},
         0,
         2,
         0},
        {R"({"WeaponSelected":9,"LevelCompleted":-3,"Coins":-50})", LogLevel::Warning,
         "WeaponSelected 9", kLive, 0, 0, 0},
        {R"({"WeaponSelected":1,"LevelCompleted":14})", LogLevel::Warning, "LevelCompleted 14",
         kLive, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Needed for each case: a component left from the previous one would make the new copy
        // remove itself without loading.
        restart();
        auto live = std::make_shared<GameData>();
        live->CheckUnlockWeapon = {true, false, true, false, false};
        live->LevelCompleted = 2;
        live->WeaponSelected = 2;
        live->Coins = 40;
        LogCapture log;
        loadInto(live, c.text);
        EXPECT_TRUE(log.contains(c.level, c.logged));
        EXPECT_EQ(flags(*live), c.weapons);
        EXPECT_EQ(live->LevelCompleted, c.levelCompleted);
        EXPECT_EQ(live->WeaponSelected, c.weaponSelected);
        EXPECT_EQ(live->Coins, c.coins);
    }
}

TEST_F(PersistenceTest, TheNextSaveReplacesUnreadableText) {
    auto live = std::make_shared<GameData>();
    live->Coins = 40;
    loadInto(live, "garbage");
    PersistentDataManager::instance->SaveData();
    restart();
    auto next = std::make_shared<GameData>();
    // Puts the same text back under the same key, so the load sees what the earlier save left.
    loadInto(next, PlayerPrefs::GetString(kKey));
    EXPECT_EQ(next->Coins, 40);
}

TEST_F(PersistenceTest, ADamagedStoreFileStartsAFreshRecordThatSavesAgain) {
    // The engine works on the store file, so it is destroyed before the file is overwritten.
    engine_.reset();
    {
        // Opening for output drops the old content, and the end of the block closes the stream, so
        // the bytes are on disk before the next engine opens the file.
        std::ofstream file(dir_.path() / engine::Store::fileName, std::ios::binary);
        file << "this is not a database, only some bytes that were left behind";
    }
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{dir_.path()});
    LogCapture log;
    auto live = std::make_shared<GameData>();
    place(live);
    frames(1);
    // An unreadable store looks like a fresh install to the component.
    EXPECT_TRUE(log.contains("Game is played first time. No GameData found."));
    live->Coins = 60;
    PersistentDataManager::instance->SaveData();

    restart();
    auto next = std::make_shared<GameData>();
    place(next);
    frames(1);
    // Shows that the store which replaced the damaged file keeps data across a restart.
    EXPECT_EQ(next->Coins, 60);
}

TEST_F(PersistenceTest, QuittingSavesTheRecord) {
    auto live = std::make_shared<GameData>();
    place(live);
    frames(1);
    live->Coins = 35;
    // No SaveData() call here: quitting alone has to write the coins.
    engine().application().quit();
    EXPECT_NE(PlayerPrefs::GetString(kKey).find("\"Coins\":35"), std::string::npos);
}

TEST_F(PersistenceTest, ALaterCopyRemovesItselfWithoutLoading) {
    PlayerPrefs::SetString(kKey, R"({"Coins":90})");
    auto live = std::make_shared<GameData>();
    PersistentDataManager& first = place(live);
    auto other = std::make_shared<GameData>();
    place(other);
    // Gives the first copy time to load and the second time to remove itself.
    frames(2);
    EXPECT_EQ(PersistentDataManager::instance.get(), &first);
    EXPECT_EQ(world().FindObjectsOfType<PersistentDataManager>().size(), 1u);
    EXPECT_EQ(live->Coins, 90);
    // Still the starting amount and not 90, so the second copy never loaded into its record.
    EXPECT_EQ(other->Coins, GameData::kStartingCoins);
    EXPECT_TRUE(world().isPersistent(first.gameObject()));
}

} // namespace
} // namespace core_tests
