// A store that cannot be written still shows the progress it holds, tells the player why it
// cannot save, and saves what happened meanwhile once it can. The read-only folder and the full
// disk are real where the test may mount a small tmpfs, and simulated under SQLite everywhere.
// The locked database is another connection holding the write lock.

#include "core/GameFixture.h"
#include "core/SimulatedDisk.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PersistentDataManager.h"
#include "game/menus/SaveWarning.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <sys/mount.h>

namespace core_tests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgress = R"({"LevelCompleted":7,"WeaponSelected":4,)"
                                  R"("CheckUnlockWeapon":[true,false,false,false,true],)"
                                  R"("TotalScores":0,"Coins":1234,"Gems":0,)"
                                  R"("PlayerName":"Ann","SetPlayerName":true})";

/// A small tmpfs of the test's own, unmounted when the test ends.
class Tmpfs {
public:
    explicit Tmpfs(const fs::path& at) : at_(at) {
        fs::create_directories(at);
        mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=512k") == 0;
        if (!mounted_)
            error_ = std::strerror(errno);
    }
    ~Tmpfs() {
        if (mounted_)
            umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    bool setReadOnly(bool readOnly) {
        unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", at_.c_str(), "tmpfs", flags, "size=512k") == 0;
    }
    /// Takes every free block, in a file `free` gives back.
    void fill() {
        std::ofstream out(filler(), std::ios::binary);
        std::string block(4096, 'x');
        while (out.write(block.data(), std::streamsize(block.size())))
            out.flush();
    }
    void free() { fs::remove(filler()); }

private:
    fs::path filler() const { return at_ / "filler"; }
    fs::path at_;
    bool mounted_ = false;
    std::string error_;
};

class UnwritableStoreTest : public GameTest {
protected:
    /// The game started again on `dir`, up to the main menu.
    void startOn(const fs::path& dir) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{dir});
        scenes::registerScenes(engine().scenes().registry);
        reachMainMenu();
    }

    GameData& record() { return *game().Gdata; }

    engine::GameObject& note() {
        auto* warning = world().FindObjectOfType<SaveWarning>();
        EXPECT_NE(warning, nullptr);
        return *warning->Note;
    }
    std::string noteText() { return world().FindObjectOfType<SaveWarning>()->NoteText->text; }

    /// The player sees the stored progress and the warning; a win meanwhile is kept and saved
    /// once `mend` makes the store writable again.
    void showsProgressThenSavesWhenMended(const fs::path& dir, const std::string& problem,
                                          const std::function<void()>& mend) {
        EXPECT_EQ(record().LevelCompleted, 7);
        EXPECT_EQ(record().Coins, 1234);
        EXPECT_EQ(record().PlayerName, "Ann");
        EXPECT_TRUE(record().CheckUnlockWeapon[4]);
        ASSERT_TRUE(note().activeSelf());
        EXPECT_EQ(noteText(), SaveWarning::noteFor(problem));
        frames(1);
        EXPECT_EQ(engine::LayoutCheck::faults(engine::currentUi(), engine::currentUi().textSize),
                  std::vector<std::string>{})
            << "the note covers nothing and its text fits";

        record().addCoins(50);
        PersistentDataManager::instance->SaveData();
        EXPECT_EQ(engine::PlayerPrefs::GetString("GameData").find(R"("Coins":1284)") !=
                      std::string::npos,
                  true)
            << "what could not be saved is still what the game reads";
        EXPECT_TRUE(note().activeSelf());

        mend();
        advance(PersistentDataManager::kRetrySeconds + 1);
        EXPECT_FALSE(note().activeSelf()) << "saving works again";
        engine_.reset();
        EXPECT_NE(engine::Store(dir).getString("GameData").find(R"("Coins":1284)"),
                  std::string::npos);
    }
};

TEST_F(UnwritableStoreTest, AReadOnlyFolderOrAFullDiskShowsTheProgressAndSavesLater) {
    struct Case {
        const char* what;
        std::function<bool(Tmpfs&)> breakIt;
        std::function<void(Tmpfs&)> mend;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"read-only folder", [](Tmpfs& t) { return t.setReadOnly(true); },
         [](Tmpfs& t) { t.setReadOnly(false); }, "the data folder is on a read-only disk"},
        {"full disk",
         [](Tmpfs& t) {
             t.fill();
             return true;
         },
         [](Tmpfs& t) { t.free(); }, "the disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = dir_.path() / "mount";
        Tmpfs disk(dir);
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.error() << ")";
        engine::Store(dir).setString("GameData", kProgress);
        ASSERT_TRUE(c.breakIt(disk));
        startOn(dir);
        showsProgressThenSavesWhenMended(dir, c.problem, [&] { c.mend(disk); });
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{dir_.path()});
    }
}

// Where no tmpfs can be mounted these are the only ones that run.
TEST_F(UnwritableStoreTest, ASimulatedFullDiskOrWriteProtectedFileShowsTheProgressAndSavesLater) {
    using Fault = SimulatedDisk::Fault;
    const struct {
        Fault fault;
        std::string problem;
    } cases[] = {
        {Fault::Full, "the disk is full"},
        {Fault::ReadOnly, "the store cannot be written (the file is write-protected)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        fs::path dir = dir_.path() / ("simulated-" + std::to_string(int(c.fault)));
        engine::Store(dir).setString("GameData", kProgress);
        {
            // Every file opened over the simulated disk is closed before it goes.
            SimulatedDisk disk;
            disk.set(c.fault);
            startOn(dir);
            if (c.fault == Fault::Full) {
                // Reading needs no write: the first save finds the disk full.
                record().addCoins(0);
                PersistentDataManager::instance->SaveData();
                frames(1);
            }
            showsProgressThenSavesWhenMended(dir, c.problem, [&] { disk.set(Fault::None); });
        }
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{dir_.path()});
    }
}

TEST_F(UnwritableStoreTest, ADatabaseLockedByAnotherProgramShowsTheProgressAndSavesLater) {
    fs::path dir = dir_.path() / "locked";
    engine::Store(dir).setString("GameData", kProgress);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / engine::Store::fileName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    startOn(dir);
    // Nothing was written yet: reading works, and the first save finds the lock.
    EXPECT_EQ(record().LevelCompleted, 7);
    record().addCoins(0);
    PersistentDataManager::instance->SaveData();
    frames(1);
    showsProgressThenSavesWhenMended(dir, "another program has the store locked", [&] {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
}

} // namespace
} // namespace core_tests
