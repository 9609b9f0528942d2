#include "engine/store/Store.h"

#include "engine/log/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <pwd.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// Another process holding the file is waited for only this long, so a write never stalls a
// frame: what it cannot write yet is held in memory and written on a later try.
constexpr int busyTimeoutMs = 4;
constexpr const char* inMemory = ":memory:";
constexpr const char* damagedSuffix = ".damaged-";
constexpr const char* walSuffix = "-wal";
constexpr const char* shmSuffix = "-shm";

// The value column has no declared type, so SQLite keeps text as text and integers as integers.
constexpr const char* schemaSql = "CREATE TABLE IF NOT EXISTS prefs ("
                                  "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
                                  "value NOT NULL) WITHOUT ROWID";
constexpr const char* getStringSql = "SELECT value FROM prefs WHERE key = ?1 AND kind = 'string'";
constexpr const char* getIntSql = "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'";
constexpr const char* hasSql = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* setSql = "REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* removeSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* removeAllSql = "DELETE FROM prefs";
constexpr const char* stringKind = "string";
constexpr const char* intKind = "int";

/// Opening failed; `damaged` when the file itself is at fault rather than its surroundings.
class OpenError : public std::runtime_error {
public:
    OpenError(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
    bool damaged;
};

// Extended result codes carry the primary code in their low byte.
int primaryCode(int rc) {
    return rc & 0xff;
}

bool isDamage(int rc) {
    return primaryCode(rc) == SQLITE_NOTADB || primaryCode(rc) == SQLITE_CORRUPT;
}

// While the schema is settled, a plain SQL error means the file holds someone else's table.
bool isDamage(int rc, bool schema) {
    return isDamage(rc) || (schema && primaryCode(rc) == SQLITE_ERROR);
}

std::string describe(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

/// One use of a prepared statement: parameters are bound for this use only, and the statement is
/// reset and cleared when the use ends, whatever happened. A bind that fails (a value too big)
/// makes the step fail with that error instead of running with a missing parameter.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    // Text is bound without a copy: the caller's view outlives the step.
    void bind(int index, std::string_view text) {
        keep(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                                 SQLITE_UTF8));
    }
    void bind(int index, int value) { keep(sqlite3_bind_int(statement_, index, value)); }
    int step() { return bindFailure_ != SQLITE_OK ? bindFailure_ : sqlite3_step(statement_); }
    std::string_view text() const {
        auto data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0));
        return {data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, 0))};
    }
    sqlite3_int64 integer() const { return sqlite3_column_int64(statement_, 0); }
    std::string error() const { return sqlite3_errmsg(sqlite3_db_handle(statement_)); }

private:
    void keep(int rc) {
        if (bindFailure_ == SQLITE_OK)
            bindFailure_ = rc;
    }

    sqlite3_stmt* statement_;
    int bindFailure_ = SQLITE_OK;
};

// Runs a bound write to its end; a failure is logged with the key and the value is not kept.
void finishWrite(StatementUse& use, std::string_view what, std::string_view key) {
    if (use.step() != SQLITE_DONE)
        Log::error("store: cannot ", what, " \"", key, "\": ", use.error());
}

void logReadError(std::string_view what, std::string_view key, const StatementUse& use) {
    Log::error("store: ", what, " of \"", key, "\" failed: ", use.error(), "; using the fallback");
}

std::filesystem::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::error_code ec;
        if (!std::filesystem::is_directory(home, ec))
            Log::warning("store: HOME names \"", home,
                         "\", which is not a folder; the data directory is made there anyway");
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    Log::error("store: no home directory known (HOME unset, no passwd entry); using the "
               "current directory");
    return std::filesystem::current_path();
}

std::optional<std::filesystem::path> freeDamagedName(const std::filesystem::path& file) {
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        std::filesystem::path candidate = file.string() + damagedSuffix + std::to_string(n);
        std::error_code ec;
        bool taken = std::filesystem::exists(candidate, ec);
        if (ec)
            return std::nullopt;
        if (!taken)
            return candidate;
    }
    return std::nullopt;
}

// A read-only connection by URI, so that no side file is needed where none can be made.
std::string readOnlyUri(const std::filesystem::path& file, bool immutable) {
    constexpr const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
    return uri;
}

// Why nothing can be written in `dir`, as far as the folder and the disk tell.
std::string folderProblem(const std::filesystem::path& dir, const std::string& fallback) {
    if (access(dir.c_str(), W_OK) != 0)
        return errno == EROFS ? "the data folder is on a read-only disk"
                              : "the data folder is read-only";
    struct statvfs fs {};
    if (statvfs(dir.c_str(), &fs) == 0 && fs.f_bavail == 0)
        return "the disk is full";
    return fallback;
}

std::string writeFailure(int rc, const std::string& message) {
    switch (primaryCode(rc)) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_READONLY:
        return "the data folder is read-only";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program has the store locked";
    default:
        return "the store cannot be written (" + message + ")";
    }
}

} // namespace

void Store::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void Store::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Store::Store(std::filesystem::path dataDir) {
    open(dataDir);
}

void Store::open(const std::filesystem::path& dataDir) {
    dataDir_ = dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::error("store: cannot create the data directory ", dataDir, ": ", ec.message(),
                   "; settings are kept in memory for this run only");
        noteProblem(folderProblem(dataDir.parent_path(), "the data folder cannot be made"));
        openInMemory();
        return;
    }
    file_ = dataDir / fileName;
    try {
        openAt(file_.string());
        return;
    } catch (const OpenError& e) {
        if (!e.damaged) {
            openForReading(e.what());
            return;
        }
        Log::warning("store: ", file_, " is damaged (", e.what(), ")");
    }
    if (!moveAside()) {
        noteProblem("the damaged store cannot be moved aside");
        openInMemory();
        return;
    }
    try {
        openAt(file_.string());
    } catch (const OpenError& e) {
        openForReading(e.what());
    }
}

void Store::openForReading(const std::string& why, bool report) {
    noteProblem(folderProblem(dataDir_, "the store cannot be written (" + why + ")"));
    for (bool immutable : {false, true}) {
        // Unlocked reading ignores the write-ahead log, so it is only for a file that has none.
        std::error_code ec;
        std::filesystem::path wal = file_.string() + walSuffix;
        if (immutable && std::filesystem::exists(wal, ec) &&
            std::filesystem::file_size(wal, ec) > 0)
            break;
        try {
            openAt(readOnlyUri(file_, immutable), true);
            if (report)
                Log::error("store: cannot write ", file_, " (", why, "); it is open for reading, ",
                           "and what is written is kept in memory until it can be saved");
            return;
        } catch (const OpenError&) {
        }
    }
    if (report)
        Log::error("store: cannot open ", file_, ": ", why,
                   "; settings are kept in memory for this run only");
    openInMemory();
}

void Store::openAt(const std::string& location, bool readOnly) {
    statements_ = {};
    db_.reset();
    writable_ = false;
    sqlite3* raw = nullptr;
    int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                         : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(location.c_str(), &raw, flags, nullptr);
    db_.reset(raw); // a failed open still hands back a handle to close
    if (rc != SQLITE_OK)
        throw OpenError(describe(raw, rc), isDamage(rc));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    checkIntegrity();
    if (readOnly) {
        prepareAll();
        return;
    }
    // A file that is a database but not a store of ours has no usable prefs table. This is
    // settled before anything changes the file, so a file moved aside keeps its bytes.
    exec(schemaSql, true);
    prepareAll();
    // WAL keeps the last committed value whole if the process dies mid-write; FULL makes every
    // commit reach the disk before the write returns, so a power cut loses nothing acknowledged.
    exec("PRAGMA journal_mode=WAL", false);
    exec("PRAGMA synchronous=FULL", false);
    // The system may have opened a write-protected file for reading only.
    if (sqlite3_db_readonly(raw, "main") == 1)
        throw OpenError("the file is write-protected", false);
    writable_ = true;
}

void Store::checkIntegrity() {
    Statement check = prepare("PRAGMA quick_check", false);
    StatementUse use(check.get());
    int rc = use.step();
    if (rc != SQLITE_ROW)
        throw OpenError(use.error(), isDamage(rc));
    if (use.text() != "ok")
        throw OpenError(std::string("integrity check: ") + std::string(use.text()), true);
}

void Store::exec(const char* sql, bool schema) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return;
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw OpenError(text, isDamage(rc, schema));
}

Store::Statement Store::prepare(const char* sql, bool schema) const {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK)
        throw OpenError(describe(db_.get(), rc), isDamage(rc, schema));
    return statement;
}

void Store::prepareAll() {
    statements_.getString = prepare(getStringSql, true);
    statements_.getInt = prepare(getIntSql, true);
    statements_.has = prepare(hasSql, true);
    statements_.set = prepare(setSql, true);
    statements_.remove = prepare(removeSql, true);
    statements_.removeAll = prepare(removeAllSql, true);
}

bool Store::moveAside() {
    statements_ = {};
    db_.reset();
    auto aside = freeDamagedName(file_);
    std::error_code ec;
    if (aside)
        std::filesystem::rename(file_, *aside, ec);
    if (!aside || ec) {
        Log::error("store: cannot move the damaged ", file_, " aside",
                   ec ? ": " + ec.message() : std::string(),
                   "; settings are kept in memory for this run only");
        return false;
    }
    // The side files belong to the damaged database; a fresh one must not replay them.
    std::filesystem::path wal = file_.string() + walSuffix;
    if (std::filesystem::exists(wal, ec))
        std::filesystem::rename(wal, aside->string() + walSuffix, ec);
    std::filesystem::remove(file_.string() + shmSuffix, ec);
    Log::warning("store: moved the damaged store aside as ", *aside, " and started a fresh one");
    return true;
}

void Store::openInMemory() {
    file_.clear();
    try {
        openAt(inMemory);
        writable_ = false; // nothing goes into it: values wait in memory for a usable file
    } catch (const OpenError& e) {
        throw std::runtime_error(std::string("store: cannot open even an in-memory store: ") +
                                 e.what());
    }
}

const Store::Held* Store::held(std::string_view key) const {
    for (const auto& [k, value] : held_)
        if (k == key)
            return &value;
    return nullptr;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    if (const Held* h = held(key))
        return h->kind == Held::Kind::String ? h->text : std::string(fallback);
    StatementUse use(statements_.getString.get());
    use.bind(1, key);
    int rc = use.step();
    if (rc == SQLITE_ROW)
        return std::string(use.text());
    if (rc != SQLITE_DONE)
        logReadError("reading", key, use);
    return std::string(fallback);
}

int Store::getInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    if (const Held* h = held(key))
        return h->kind == Held::Kind::Int ? h->number : fallback;
    StatementUse use(statements_.getInt.get());
    use.bind(1, key);
    int rc = use.step();
    if (rc == SQLITE_DONE)
        return fallback;
    if (rc != SQLITE_ROW) {
        logReadError("reading", key, use);
        return fallback;
    }
    sqlite3_int64 value = use.integer();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Log::error("store: the int under \"", key, "\" is out of range (", value,
                   "); using the fallback");
        return fallback;
    }
    return static_cast<int>(value);
}

bool Store::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const Held* h = held(key))
        return h->kind != Held::Kind::Deleted;
    StatementUse use(statements_.has.get());
    use.bind(1, key);
    int rc = use.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        logReadError("looking up", key, use);
    return rc == SQLITE_ROW;
}

void Store::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    hold(key, {Held::Kind::String, std::string(value)});
}

void Store::setInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    hold(key, {Held::Kind::Int, {}, value});
}

void Store::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    hold(key, {Held::Kind::Deleted, {}});
}

void Store::deleteAll() {
    std::lock_guard lock(mutex_);
    held_.clear();
    StatementUse use(statements_.removeAll.get());
    finishWrite(use, "delete", "every key");
}

std::string Store::writeProblem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

bool Store::retryWrites() {
    std::lock_guard lock(mutex_);
    return writeHeld();
}

bool Store::checkpoint() {
    std::lock_guard lock(mutex_);
    // A store open for reading, or in memory, has no log of its own to fold in.
    if (!writable_)
        return false;
    int logFrames = 0, folded = 0;
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames,
                                       &folded);
    if (rc == SQLITE_OK)
        return true;
    Log::warning("store: the write-ahead log of ", file_, " could not be folded into the file (",
                 sqlite3_errmsg(db_.get()), "); the values stay safe in the log");
    return false;
}

// Every write goes through the held values, so a value that cannot be written yet waits there
// in order with the others and is never lost for this run.
void Store::hold(std::string_view key, Held value) {
    std::erase_if(held_, [key](const auto& h) { return h.first == key; });
    held_.emplace_back(std::string(key), std::move(value));
    writeHeld();
}

bool Store::writeHeld() {
    if (!writable_ && !reopenForWriting())
        return false;
    while (!held_.empty()) {
        auto it = held_.begin();
        int rc = writeOne(it->first, it->second);
        if (rc != SQLITE_DONE) {
            std::string problem = writeFailure(rc, sqlite3_errmsg(db_.get()));
            if (problem != problem_)
                Log::error("store: cannot write \"", it->first, "\": ", sqlite3_errmsg(db_.get()),
                           "; ", held_.size(),
                           " value(s) are kept in memory and written when the store can take them");
            noteProblem(std::move(problem));
            return false;
        }
        held_.erase(it);
    }
    if (!problem_.empty())
        Log::info("store: every value is written again");
    noteProblem({});
    return true;
}

int Store::writeOne(const std::string& key, const Held& value) {
    sqlite3_stmt* statement =
        value.kind == Held::Kind::Deleted ? statements_.remove.get() : statements_.set.get();
    StatementUse use(statement);
    use.bind(1, key);
    if (value.kind == Held::Kind::String) {
        use.bind(2, stringKind);
        use.bind(3, value.text);
    } else if (value.kind == Held::Kind::Int) {
        use.bind(2, intKind);
        use.bind(3, value.number);
    }
    return use.step();
}

// Opening for writing again replaces the reading connection; when it fails, reading goes on as
// it did.
bool Store::reopenForWriting() {
    if (dataDir_.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec)
        return false;
    file_ = dataDir_ / fileName;
    try {
        openAt(file_.string());
        Log::info("store: ", file_, " can be written again");
        return true;
    } catch (const OpenError& e) {
        openForReading(e.what(), false);
        return false;
    }
}

void Store::noteProblem(std::string problem) {
    problem_ = std::move(problem);
}

std::filesystem::path Store::userDataDir(std::string_view appFolder) {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        if (xdg && *xdg)
            Log::warning("store: ignoring XDG_DATA_HOME \"", xdg, "\", it is not an absolute path");
        base = homeDir() / ".local" / "share";
    }
    std::filesystem::path dir = base / appFolder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        Log::error("store: cannot create the data directory ", dir, ": ", ec.message());
    return dir;
}

} // namespace engine
