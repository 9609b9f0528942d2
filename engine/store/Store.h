#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store: strings and ints kept in `prefs.sqlite3` in the data
/// directory. Each key holds one value of one kind; writing a key replaces its value and its kind,
/// and reading a key as the other kind gives the fallback (an int read as a string is not turned
/// into text). Every write is its own committed transaction, so a process killed at any moment
/// leaves the old or the new value. A file that is not a sound store is moved aside as
/// `prefs.sqlite3.damaged-<n>` and a fresh store is used. A sound file that cannot be written
/// (a full disk, a read-only folder, a database locked by another program) is opened for
/// reading; when no file can be read the store starts empty. Either way a value that could not
/// be written is held in memory, where reads see it, and written when a later write or
/// `retryWrites` finds the file writable again.
class Store {
public:
    explicit Store(std::filesystem::path dataDir);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;
    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// The file the store lives in; empty when it lives in memory.
    const std::filesystem::path& file() const { return file_; }
    /// Why values written now are held in memory only, in a few words ("the disk is full");
    /// empty while every value written is on disk.
    std::string writeProblem() const;
    /// Writes what is held in memory, reopening the file for writing if need be; true when
    /// nothing is held any more.
    bool retryWrites();
    /// Folds the write-ahead log into the main file and empties it, so the file alone holds
    /// every committed value (a backup that copies only it is whole); false, logged, when the
    /// log could not be folded in completely (another reader holds it, the disk failed) or the
    /// store is not open for writing.
    bool checkpoint();

    /// Where an application named `appFolder` keeps its data by the desktop's convention:
    /// $XDG_DATA_HOME/appFolder, else ~/.local/share/appFolder; created when missing.
    static std::filesystem::path userDataDir(std::string_view appFolder);

    static constexpr const char* fileName = "prefs.sqlite3";

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    struct Statements {
        Statement getString, getInt, has, set, remove, removeAll;
    };

    /// A value written but not yet on disk; `deleted` for a key deleted meanwhile.
    struct Held {
        enum class Kind { String, Int, Deleted } kind;
        std::string text;
        int number = 0;
    };

    void open(const std::filesystem::path& dataDir);
    // These throw when the file cannot be used, saying whether the file itself is at fault.
    void openAt(const std::string& location, bool readOnly = false);
    void openForReading(const std::string& why, bool report = true);
    bool reopenForWriting();
    void hold(std::string_view key, Held value);
    bool writeHeld();
    int writeOne(const std::string& key, const Held& value);
    void noteProblem(std::string problem);
    const Held* held(std::string_view key) const;
    void checkIntegrity();
    void exec(const char* sql, bool schema);
    Statement prepare(const char* sql, bool schema) const;
    void prepareAll();
    bool moveAside();
    void openInMemory();

    std::filesystem::path dataDir_;
    std::filesystem::path file_;
    bool writable_ = false;
    std::string problem_;
    // Written, not yet on disk, oldest write first: they reach the disk in the order written.
    std::vector<std::pair<std::string, Held>> held_;
    Database db_;
    Statements statements_;    // declared after db_: finalized before the connection closes
    mutable std::mutex mutex_; // the prepared statements are shared state
};

/// The running engine's saved data. Defined with the engine, in engine/runtime/.
Store& currentStore();

} // namespace engine
