/*
 * Runs the key-value store against real files in a temporary directory that the fixture makes for
 * each test and removes afterwards. Persistence is checked by writing through one instance and
 * reading through another on the same directory, so that values must have passed through the file.
 * Further tests kill a writing process, feed the store damaged files, and take away its directory
 * to see when it falls back to memory. The helpers build those damaged files as raw bytes or put
 * environment variables back. Where a log line is expected, the capture is created before the call
 * that logs it.
 */
#include "engine/store/Store.h"

#include "engine/log/Log.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class StoreTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X's of its argument in place, which is why the pattern is a mutable
    // string and becomes dir_ only afterwards. A failed assertion here also keeps the test body
    // from running without a directory.
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "zf-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path storeFile() const { return dir_ / Store::fileName; }

    fs::path dir_;
};

TEST_F(StoreTest, ValuesPersistAcrossInstances) {
    {
        // The block destroys this instance before the file is opened again. PlayerName is set
        // twice and "gone" is set and deleted, so the reopened store must show the final state and
        // not the first write.
        Store store(dir_);
        store.setString("GameData", R"({"Coins":150})");
        store.setInt("LevelReached", 4);
        store.setString("PlayerName", "first");
        store.setString("PlayerName", "second");
        store.setInt("gone", 1);
        store.deleteKey("gone");
    }
    Store reopened(dir_);
    EXPECT_EQ(reopened.file(), storeFile());
    EXPECT_EQ(reopened.getString("GameData"), R"({"Coins":150})");
    EXPECT_EQ(reopened.getInt("LevelReached"), 4);
    EXPECT_EQ(reopened.getString("PlayerName"), "second");
    EXPECT_FALSE(reopened.hasKey("gone"));

    reopened.deleteAll();
    // The instance that deleted everything is still alive here, so the deletion has to reach the
    // file at once and not wait for a destructor.
    Store cleared(dir_);
    EXPECT_FALSE(cleared.hasKey("GameData"));
    EXPECT_FALSE(cleared.hasKey("LevelReached"));
    EXPECT_EQ(cleared.getInt("LevelReached", -1), -1);
}

// A backup that copies the main file alone, as a phone's does, restores the latest record
// once the log is folded in, and an older one before.
TEST_F(StoreTest, ACheckpointLeavesTheWholeRecordInTheMainFileAlone) {
    fs::path copy = dir_ / "copy";
    fs::create_directory(copy);
    // Copies the main file without its "-wal" companion and reads the copy through a separate
    // store. Overwriting is allowed because the lambda runs twice on the same target.
    auto restoredFromFileAlone = [&] {
        fs::copy_file(storeFile(), copy / Store::fileName, fs::copy_options::overwrite_existing);
        return Store(copy).getString("GameData");
    };
    Store store(dir_);
    store.setString("GameData", R"({"Coins":1})");
    ASSERT_TRUE(store.checkpoint());
    store.setString("GameData", R"({"Coins":2})");
    // The second write sits in the log only, so the main file still gives Coins 1. After the next
    // checkpoint the log is cut to zero bytes and the main file alone gives Coins 2.
    EXPECT_GT(fs::file_size(storeFile().string() + "-wal"), 0u);
    EXPECT_EQ(restoredFromFileAlone(), R"({"Coins":1})");

    EXPECT_TRUE(store.checkpoint());
    EXPECT_EQ(fs::file_size(storeFile().string() + "-wal"), 0u);
    EXPECT_EQ(restoredFromFileAlone(), R"({"Coins":2})");
    // The store goes on writing after it.
    store.setInt("LevelReached", 3);
    EXPECT_EQ(Store(dir_).getInt("LevelReached"), 3);
}

TEST_F(StoreTest, AStoreWithoutAWritableFileHasNoLogToFold) {
    fs::path missing = dir_ / "file-not-folder";
    writeFile(missing, "x");
    // The parent of "sub" is a regular file, so no directory can be made there. The store then
    // reports an empty path, and checkpoint returns false instead of throwing.
    Store store(missing / "sub");
    EXPECT_TRUE(store.file().empty());
    EXPECT_FALSE(store.checkpoint());
}

TEST_F(StoreTest, StringsAndIntsAreDistinctKinds) {
    Store store(dir_);
    store.setInt("score", 250);
    store.setString("sounds_settings_key", "12");

    EXPECT_EQ(store.getInt("score"), 250);
    // Reading a key as the wrong kind acts as if it were absent and gives the caller's fallback,
    // while hasKey ignores the kind. No conversion happens either: the string "12" read as an int
    // gives 7, not 12.
    EXPECT_EQ(store.getString("score", "fallback"), "fallback");
    EXPECT_TRUE(store.hasKey("score"));
    EXPECT_EQ(store.getString("sounds_settings_key"), "12");
    EXPECT_EQ(store.getInt("sounds_settings_key", 7), 7);

    // Writing the other kind replaces the value and its kind.
    store.setString("score", "text now");
    EXPECT_EQ(store.getInt("score", -3), -3);
    EXPECT_EQ(store.getString("score"), "text now");

    EXPECT_EQ(store.getString("missing", "True"), "True");
    EXPECT_EQ(store.getInt("missing", 9), 9);
    EXPECT_FALSE(store.hasKey("missing"));
}

TEST_F(StoreTest, IntLimitsRoundTrip) {
    Store store(dir_);
    for (int value : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        store.setInt("n", value);
        // The fallback 42 is none of the values written, so a read that failed could not pass for
        // a correct one.
        EXPECT_EQ(store.getInt("n", 42), value);
    }
}

TEST_F(StoreTest, KeysAndValuesAreTakenLiterally) {
    using namespace std::string_literals;
    // The s suffix keeps all ten characters of "nul\0inside"; without it the literal would end at
    // the NUL. Plain "nul" follows as its partner: were keys cut at the NUL, both would share one
    // entry and the later write would replace the earlier value.
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "'); DROP TABLE prefs; --",
        "back\\slash",
        "ключ",
        "🧟 zombie",
        "",
        "nul\0inside"s,
        "nul",
    };
    {
        Store store(dir_);
        for (const auto& key : keys)
            store.setString(key, "value of " + key + " 'quoted' \"double\" ü");
    }
    Store store(dir_);
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.getString(key), "value of " + key + " 'quoted' \"double\" ü");
    }
    // Deleting the longer key must leave "nul" in place, which shows that deletion compares the
    // full length too.
    store.deleteKey("nul\0inside"s);
    EXPECT_TRUE(store.hasKey("nul"));
    EXPECT_FALSE(store.hasKey("nul\0inside"s));
}

// A child writes numbered records in a loop and reports each committed number through a pipe;
// the parent kills it at a random moment and checks the store holds a whole record that is the
// last one acknowledged or the one being written.
std::string recordFor(int n) {
    // The length runs from 100 to 9099 and the letter cycles through the alphabet, both derived
    // from n alone. Record 1 has 8019 times 'b', record 2 has 6938 times 'c'. The parent can
    // therefore rebuild the exact text from the number, and a mixture of two records would not
    // match.
    std::string fill(static_cast<std::size_t>(100 + (n * 7919) % 9000),
                     static_cast<char>('a' + n % 26));
    return "{\"n\":" + std::to_string(n) + ",\"fill\":\"" + fill + "\"}";
}

// Gives nullopt when the text does not start with the record prefix, as when nothing was stored
// yet. atoi stops at the comma after the number.
std::optional<int> numberOf(const std::string& record) {
    constexpr std::string_view prefix = "{\"n\":";
    if (record.rfind(prefix, 0) != 0)
        return std::nullopt;
    return std::atoi(record.c_str() + prefix.size());
}

// Runs in the forked child and leaves only through _exit or a signal, so the child never returns
// into the test framework it inherited. Exit codes 2 and 3 tell a failed pipe write from an
// exception in the parent's status message.
[[noreturn]] void writeUntilKilled(const fs::path& dir, int ackFd) {
    try {
        Store store(dir);
        auto last = numberOf(store.getString("record"));
        // Continues after the number the previous round left, so numbers keep rising across
        // rounds. The number is sent only once setString has returned, which is what makes it an
        // acknowledgement.
        for (int n = last ? *last + 1 : 0;; ++n) {
            store.setString("record", recordFor(n));
            if (write(ackFd, &n, sizeof n) != sizeof n)
                _exit(2);
        }
    } catch (...) {
        _exit(3);
    }
}

TEST_F(StoreTest, WriteKilledMidwayLeavesOldOrNewValue) {
    constexpr int rounds = 20;
    // The fixed seed repeats the same delays of up to 20 ms on each run, though where the kill
    // lands still depends on scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(dir_, fds[1]);
        }
        // The parent has to give up its own write end, or the draining loop below would never see
        // the end of the pipe and would block after the child is dead.
        close(fds[1]);
        int acked = -1;
        // Blocks until the first commit is reported, so the kill comes after at least one record
        // exists.
        ASSERT_EQ(read(fds[0], &acked, sizeof acked), static_cast<ssize_t>(sizeof acked))
            << "the writer died before its first commit";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited by itself, status " << status;
        // Reads the acknowledgements still buffered in the pipe after the child's death. read
        // returns 0 once they are used up, and acked then holds the last number sent.
        for (int n; read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);)
            acked = n;
        close(fds[0]);

        Store store(dir_);
        std::string record = store.getString("record");
        auto n = numberOf(record);
        ASSERT_TRUE(n.has_value()) << record.substr(0, 40);
        EXPECT_EQ(record, recordFor(*n));
        // The kill can fall between the commit and its report. With 41 acknowledged, finding 42
        // whole is as right as finding 41; 40 would be a lost commit.
        EXPECT_TRUE(*n == acked || *n == acked + 1) << "read " << *n << ", acknowledged " << acked;
    }
}

// Returns the bytes of a valid SQLite file whose prefs table has other columns, so the damage lies
// in the schema and not in the file format. The database is closed before the file is read.
std::string foreignDatabase(const fs::path& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return readFile(scratch);
}

std::string storeWithCorruptTablePage(const fs::path& scratchDir) {
    {
        Store store(scratchDir);
        // About 20,000 bytes of values do not fit in one 4096-byte page, so the table spreads over
        // several. Overwriting the start of its root page leaves the first page, with the file
        // header and schema, intact.
        for (int i = 0; i < 200; ++i)
            store.setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = readFile(scratchDir / Store::fileName);
    constexpr std::size_t pageSize = 4096; // the table's root is the second page
    bytes.replace(pageSize, 64, std::string(64, '\xff'));
    return bytes;
}

TEST_F(StoreTest, DamagedFileIsMovedAsideAndAFreshStoreUsed) {
    fs::path scratch = dir_ / "scratch";
    fs::create_directory(scratch);
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"random bytes", noise},
        {"a short text", "hello"},
        {"a database with someone else's prefs table", foreignDatabase(scratch / "other.db")},
        {"a store with a broken table page", storeWithCorruptTablePage(scratch)},
    };
    int n = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // n also predicts the number in the name of the moved file: earlier damaged files stay in
        // the directory, so the four cases end in damaged-1 to damaged-4.
        ++n;
        writeFile(storeFile(), bytes);
        LogCapture log;
        {
            Store store(dir_);
            EXPECT_EQ(store.file(), storeFile());
            EXPECT_TRUE(log.contains(LogLevel::Warning, "is damaged"));
            EXPECT_TRUE(
                log.contains(LogLevel::Warning, "prefs.sqlite3.damaged-" + std::to_string(n)));
            // key1 is present in the bytes of the last case, so its absence shows that nothing is
            // carried over from a damaged file.
            EXPECT_FALSE(store.hasKey("key1"));
            store.setInt("after", n);
        }
        EXPECT_EQ(readFile(dir_ / ("prefs.sqlite3.damaged-" + std::to_string(n))), bytes);
        Store reopened(dir_);
        EXPECT_EQ(reopened.getInt("after"), n);
    }
}

TEST_F(StoreTest, UnusableDirectoryFallsBackToMemoryWithAnError) {
    writeFile(dir_ / "not-a-dir", "x");
    LogCapture log;
    Store store(dir_ / "not-a-dir" / "data");
    EXPECT_TRUE(log.contains(LogLevel::Error, "kept in memory"));
    EXPECT_TRUE(store.file().empty());
    store.setString("k", "v");
    EXPECT_EQ(store.getString("k"), "v");
}

// Remembers a variable's value at construction and puts it back on destruction, also when an
// assertion leaves the test early. The old value is copied because setenv may invalidate what
// getenv returned, and the optional keeps "was unset" apart from "had a value". The name is held
// as a bare pointer and must outlive the object; string literals do.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(StoreTest, DefaultDataDirFollowsXdgThenHome) {
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    home.set((dir_ / "home").string());
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // An absolute XDG_DATA_HOME wins. When it is unset or relative, the path comes from HOME with
    // .local/share added.
    const std::vector<Case> cases = {
        {(dir_ / "xdg").string(), dir_ / "xdg" / "zedfall"},
        {std::nullopt, dir_ / "home" / ".local" / "share" / "zedfall"},
        {"", dir_ / "home" / ".local" / "share" / "zedfall"},
        {"relative/dir", dir_ / "home" / ".local" / "share" / "zedfall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        xdg.set(c.xdg);
        fs::path dir = Store::userDataDir("zedfall");
        EXPECT_EQ(dir, c.expected);
        EXPECT_TRUE(fs::is_directory(dir));
    }
}

TEST_F(StoreTest, AHomeThatIsNotThereIsNamedInTheLog) {
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    xdg.set(std::nullopt);
    for (bool present : {true, false}) {
        // Only "home" is created, so "gone" is missing in the second pass. The warning is expected
        // in that pass and must stay away in the first.
        const fs::path folder = dir_ / (present ? "home" : "gone");
        if (present)
            fs::create_directories(folder);
        home.set(folder.string());
        LogCapture log;
        Store::userDataDir("zedfall");
        EXPECT_EQ(log.contains(LogLevel::Warning, "HOME names \"" + folder.string() + "\""),
                  !present);
    }
}

} // namespace
} // namespace engine
