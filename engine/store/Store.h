#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The persistent key-value store: strings and ints kept in `prefs.sqlite3` in the data
/// directory. Each key holds one value of one kind; writing a key replaces its value and its kind,
/// and reading a key as the other kind gives the fallback (an int read as a string is not turned
/// into text). Every write is its own committed transaction, so a process killed at any moment
/// leaves the old or the new value. A file that is not a sound store is moved aside as
/// `prefs.sqlite3.damaged-<n>` and a fresh store is used; when no file can be used at all the
/// store lives in memory for this run, with an error in the log.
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

    void open(const std::filesystem::path& dataDir);
    // These throw when the file cannot be used, saying whether the file itself is at fault.
    void openAt(const std::string& location);
    void checkIntegrity();
    void exec(const char* sql, bool schema);
    Statement prepare(const char* sql, bool schema) const;
    void prepareAll();
    bool moveAside();
    void openInMemory();

    std::filesystem::path file_;
    Database db_;
    Statements statements_;    // declared after db_: finalized before the connection closes
    mutable std::mutex mutex_; // the prepared statements are shared state
};

} // namespace engine
