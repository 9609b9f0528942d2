#include "engine/application/Application.h"
#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "game/core/PersistentDataManager.h"
#include "support/TestEngine.h"

#include <fstream>
#include <optional>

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
    const std::string expected =
        R"({"LevelCompleted":3,"WeaponSelected":2,"CheckUnlockWeapon":[true,false,true,false,)"
        R"(false],"TotalScores":120,"Coins":450,"Gems":0,"PlayerName":null,"SetPlayerName":false,)"
        R"("LevelStars":[],"LevelBestSeconds":[]})";
    EXPECT_EQ(PlayerPrefs::GetString(kKey), expected);
    EXPECT_TRUE(log.contains(LogLevel::Info, "GameData saved to the store: " + expected));

    record->PlayerName = "Ann \"Z\"";
    record->SetPlayerName = true;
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

TEST_F(PersistenceTest, LoadingRestoresEveryStoredField) {
    auto saved = std::make_shared<GameData>();
    saved->LevelCompleted = 6;
    saved->WeaponSelected = 3;
    saved->CheckUnlockWeapon = {true, true, false, true, false};
    saved->Coins = 1250;
    saved->TotalScores = 999;
    saved->Gems = 4;
    saved->PlayerName = "Zoë";
    saved->SetPlayerName = true;
    place(saved).SaveData();
    const std::string written = PlayerPrefs::GetString(kKey);

    restart();
    auto live = std::make_shared<GameData>();
    live->PlayerName = "Live";
    LogCapture log;
    place(live);
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "GameData loaded from the store"));
    EXPECT_EQ(engine::toJson(*live), written);
    EXPECT_FALSE(log.contains(LogLevel::Warning, "GameData"));

    PersistentDataManager::instance->SaveData();
    EXPECT_EQ(PlayerPrefs::GetString(kKey), written) << "a sound record is saved as it was";
    EXPECT_FALSE(PlayerPrefs::HasKey(PersistentDataManager::kBackupKey));
}

TEST_F(PersistenceTest, ARecordFromBeforeLevelMarksLoadsWithoutThemAndKeepsNothingAside) {
    const std::string older =
        R"({"LevelCompleted":4,"WeaponSelected":1,"CheckUnlockWeapon":[true,true,false,false,)"
        R"(false],"TotalScores":0,"Coins":300,"Gems":0,"PlayerName":"Ash","SetPlayerName":true})";
    auto live = std::make_shared<GameData>();
    LogCapture log;
    loadInto(live, older);
    EXPECT_EQ(live->LevelCompleted, 4);
    EXPECT_EQ(live->Coins, 300);
    EXPECT_TRUE(live->LevelStars.empty());
    EXPECT_TRUE(live->LevelBestSeconds.empty());
    EXPECT_FALSE(log.contains(LogLevel::Warning, "GameData"));
    PersistentDataManager::instance->SaveData();
    EXPECT_FALSE(PlayerPrefs::HasKey(PersistentDataManager::kBackupKey));

    // Marks written since load back as they were saved.
    live->LevelStars = {3, 1, 2, 0};
    live->LevelBestSeconds = {41, 95, 130, 0};
    PersistentDataManager::instance->SaveData();
    const std::string written = PlayerPrefs::GetString(kKey);
    restart();
    auto again = std::make_shared<GameData>();
    loadInto(again, written);
    EXPECT_EQ(again->LevelStars, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(again->LevelBestSeconds, (std::vector<int>{41, 95, 130, 0}));
}

// What loads from a stored record, member by member, and whether its text is kept aside before
// the next save goes over it.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST_F(PersistenceTest, EachStoredMemberLoadsOnItsOwnAndARepairedRecordIsKeptAside) {
    struct Case {
        std::string what, text;
        LogLevel level;
        std::string logged;
        int levelCompleted, weaponSelected;
        std::vector<bool> weapons;
        int coins;
        std::optional<std::string> name;
        bool keptAside;
    };
    const std::vector<bool> kFresh{true, false, false, false, false};
    const std::vector<bool> kOwned{true, true, false, true, false};
    const std::string kOwnedText = R"("CheckUnlockWeapon":[true,true,false,true,false])";
    const std::vector<Case> cases{
        {"valid",
         R"({"LevelCompleted":7,"WeaponSelected":3,)" + kOwnedText +
             R"(,"TotalScores":8,"Coins":900,"Gems":1,"PlayerName":"李小龍","SetPlayerName":true})",
         LogLevel::Info, "GameData loaded", 7, 3, kOwned, 900, "李小龍", false},
        {"a number as text", R"({"Coins":"100","LevelCompleted":2})", LogLevel::Warning,
         "'Coins' is not a whole number", 2, 0, kFresh, 0, std::nullopt, true},
        {"a flag as text", R"({"LevelCompleted":5,"SetPlayerName":"yes","PlayerName":"Ann"})",
         LogLevel::Warning, "'SetPlayerName' is not true or false", 5, 0, kFresh, 0, "Ann", true},
        {"a bad list element",
         R"({"LevelCompleted":4,"Coins":30,"CheckUnlockWeapon":[true,1,false,false,false]})",
         LogLevel::Warning, "CheckUnlockWeapon[1]", 4, 0, kFresh, 30, std::nullopt, true},
        {"a name as a number", R"({"LevelCompleted":3,"PlayerName":42,"Coins":5})",
         LogLevel::Warning, "'PlayerName' is not a string or null", 3, 0, kFresh, 5, std::nullopt,
         true},
        {"a fraction", R"({"LevelCompleted":2.5,"Coins":70})", LogLevel::Warning,
         "'LevelCompleted' is not a whole number", 0, 0, kFresh, 70, std::nullopt, true},
        {"a missing member",
         R"({"LevelCompleted":1,"WeaponSelected":0,)" + kOwnedText +
             R"(,"TotalScores":0,"Gems":0,"PlayerName":null,"SetPlayerName":false})",
         LogLevel::Warning, "no member Coins", 1, 0, kOwned, 0, std::nullopt, true},
        {"coins over the cap", R"({"LevelCompleted":9,"Coins":2147483600})", LogLevel::Warning,
         "the balance is set to 999999999", 9, 0, kFresh, GameData::kMaxCoins, std::nullopt, true},
        {"coins past the int range", R"({"Coins":99999999999})", LogLevel::Warning,
         "beyond the range", 0, 0, kFresh, GameData::kMaxCoins, std::nullopt, true},
        {"invalid UTF-8 in the name", "{\"LevelCompleted\":6,\"PlayerName\":\"Zo\xebX\\u0007\"}",
         LogLevel::Warning, "not valid UTF-8", 6, 0, kFresh, 0, "ZoX", true},
        {"a name too long", R"({"PlayerName":"abcdefghijklmnopqrstuvwxyz","LevelCompleted":1})",
         LogLevel::Warning, "over 20 characters", 1, 0, kFresh, 0, "abcdefghijklmnopqrst", true},
        {"letters glued by joiners", "{\"PlayerName\":\"" + repeated("W\u200D", 60) + "\"}",
         LogLevel::Warning, "over 20 characters", 0, 0, kFresh, 0, repeated("W\u200D", 20), true},
        {"one letter under hundreds of accents",
         "{\"PlayerName\":\"Zoe" + repeated("\u0301", 321) + "\"}", LogLevel::Warning,
         "or 160 bytes", 0, 0, kFresh, 0, "Zo", true},
        {"not JSON",
         R"({"Coins": 12)",
         LogLevel::Error,
         "not valid JSON",
         2,
         2,
         {true, false, true, false, false},
         40,
         "Live",
         true},
        {"not an object",
         "[1,2,3]",
         LogLevel::Error,
         "not an object",
         2,
         2,
         {true, false, true, false, false},
         40,
         "Live",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        auto live = std::make_shared<GameData>();
        live->CheckUnlockWeapon = {true, false, true, false, false};
        live->LevelCompleted = 2;
        live->WeaponSelected = 2;
        live->Coins = 40;
        live->PlayerName = "Live";
        LogCapture log;
        loadInto(live, c.text);
        EXPECT_TRUE(log.contains(c.level, c.logged));
        EXPECT_EQ(live->LevelCompleted, c.levelCompleted);
        EXPECT_EQ(live->WeaponSelected, c.weaponSelected);
        EXPECT_EQ(flags(*live), c.weapons);
        EXPECT_EQ(live->Coins, c.coins);
        EXPECT_EQ(live->PlayerName, c.name);

        PersistentDataManager::instance->SaveData();
        EXPECT_EQ(PlayerPrefs::HasKey(PersistentDataManager::kBackupKey), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(PlayerPrefs::GetString(PersistentDataManager::kBackupKey), c.text);
        }
        PlayerPrefs::DeleteKey(PersistentDataManager::kBackupKey);
    }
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

// Values of the right type that the game cannot use are mended, and the log says how.
TEST_F(PersistenceTest, UnusableStoredValuesAreMended) {
    struct Case {
        const char* text;
        LogLevel level;
        const char* logged;
        std::vector<bool> weapons;
        int levelCompleted, weaponSelected, coins;
    };
    const std::vector<bool> kFresh{true, false, false, false, false};
    const std::vector<bool> kLive{true, false, true, false, false};
    const std::vector<Case> cases{
        {"null", LogLevel::Info, "Game is played first time.", kLive, 2, 2, 40},
        {R"({"LevelCompleted":4,"WeaponSelected":2,"Coins":10})", LogLevel::Warning,
         "WeaponSelected 2", kFresh, 4, 0, 10},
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
         "WeaponSelected 9", kFresh, 0, 0, 0},
        {R"({"WeaponSelected":1,"LevelCompleted":14})", LogLevel::Warning, "LevelCompleted 14",
         kFresh, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        restart();
        auto live = std::make_shared<GameData>();
        live->CheckUnlockWeapon = {kLive.begin(), kLive.end()};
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

TEST_F(PersistenceTest, ANameLostByAnEarlierSaveComesBackFromTheMenusKey) {
    PlayerPrefs::SetString(PersistentDataManager::kNameKey, "Ash");
    auto live = std::make_shared<GameData>();
    loadInto(live, R"({"LevelCompleted":3,"PlayerName":null,"SetPlayerName":false})");
    EXPECT_EQ(live->PlayerName, "Ash");
    EXPECT_TRUE(live->SetPlayerName);
    EXPECT_EQ(live->LevelCompleted, 3);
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
