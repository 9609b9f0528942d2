/*
 * Runs the game as a child process and checks that its store survives being stopped and started
 * again. The explored script gets an ending that fits the kind of stop, the child replays it, and
 * its output, read through a pipe, tells when the stop is due. Once that child is reaped, the
 * store is read from disk and compared with the settled results. A second child then goes to the
 * main menu on the same folder, and the store must come out of that unchanged. The first breach
 * found ends the run and is returned as text, with the end of the game's output where a child
 * misbehaved.
 */
#include "StopAndRestart.h"

#include "engine/json/JsonRecord.h"
#include "engine/store/Store.h"
#include "game/core/GameData.h"
#include "game/core/PersistentDataManager.h"
#include "game/level/HordeMode.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; it is handed to posix_spawn so that the child
// inherits the environment.
extern char** environ;

namespace flow_explorer {

namespace {

// The replay runs the exploration's frames again in a child, at the virtual clock's pace.
constexpr auto kReplayLimit = std::chrono::seconds(300);
// Real time on the steady clock, like the replay's limit, whatever the game's virtual clock says.
constexpr auto kRestartLimit = std::chrono::seconds(120);
// Between two frames: a dump of the state marks the end of the replay, and more dumps than the
// pipe holds keep the game from running another frame until it is killed.
constexpr const char* kMarker = "{\"components\":";
constexpr int kBlockingDumps = 400;
// A kill while frames run lands this long after the replay's end, at most.
constexpr int kRunningKillMicroseconds = 30000;
constexpr const char* kRestartScript = "until scene \"MainMenu\" within 60\nquit\n";
// Matched as a prefix, so whatever follows it in the file name still counts as damage.
constexpr const char* kDamagedPrefix = "prefs.sqlite3.damaged";

/// The game as a child process, its output read through a pipe.
class Child {
public:
    // Joins the child's stdout and stderr in one pipe, so log lines and dumps arrive in a single
    // stream. The parent closes its own write end after the spawn; while that stayed open, a read
    // would never see the end of the output.
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("cannot make a pipe for the game");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<char*> argv;
        // These pointers reach into `args`, which has to stay alive and unchanged until
        // posix_spawn returns.
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // posix_spawn does not search PATH, so the first argument has to be a path to the program.
        int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
        // The destructor does not run for an object whose constructor throws, so the read end is
        // closed by hand here.
        if (failed != 0) {
            ::close(out_);
            throw std::runtime_error("cannot start " + args[0]);
        }
    }
    ~Child() {
        // A child already reaped has left pid_ at -1, and kill(-1) would signal every process the
        // user may signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Reads the output until a line starts with `prefix`; false at its end or past `limit`.
    bool readUntil(const std::string& prefix, std::chrono::seconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            // Lines already buffered are used up before more is read. What follows the matching
            // line stays in pending_ for the next call, and output_ keeps each line taken, for
            // breach messages.
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                output_ += line + "\n";
                if (line.starts_with(prefix))
                    return true;
            }
            if (!readSome(deadline))
                return false;
        }
    }

    /// Reads the output to its end and waits for the exit; the exit status, -1 when the child
    /// ran past `limit` (it is killed) or did not exit by itself.
    int finish(std::chrono::seconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // Reading comes before waiting: a child blocked on a full pipe could not exit, and waitpid
        // would hang.
        while (readSome(deadline)) {
        }
        // A last line without a newline is still in pending_ and belongs to the output too.
        output_ += pending_;
        pending_.clear();
        int status = 0;
        if (std::chrono::steady_clock::now() >= deadline)
            ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // Death by a signal, the kill above included, is no exit and gives -1, so it cannot pass
        // for status 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    const std::string& output() const { return output_; }

private:
    // Waits for output until `deadline` and appends one chunk to pending_; false at the end of the
    // output, past the deadline or on a read error.
    bool readSome(std::chrono::steady_clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{out_, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        // An interrupted poll counts as progress: the caller's loop calls again, and the time left
        // is worked out anew.
        if (ready < 0 && errno == EINTR)
            return true;
        if (ready <= 0)
            return false;
        char buffer[4096];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        // Zero bytes mean that every write end is closed, which is how the child's exit shows
        // here.
        if (n <= 0)
            return false;
        pending_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_, output_;
};

std::vector<std::string> gameArgs(std::uint32_t seed, const std::filesystem::path& dataDir,
                                  const std::filesystem::path& script) {
    std::vector<std::string> args;
    // The launcher is split at white space into words that go before the game's program, so a path
    // with a space in it would fall apart.
    std::istringstream launcher(ZF_GAME_LAUNCHER);
    for (std::string word; launcher >> word;)
        args.push_back(word);
    for (std::string a : {ZF_GAME_PROGRAM, "--headless", "--fps", "60", "--log", "warning"})
        args.push_back(a);
    // A braced list in a range-for needs one element type, hence the std::string around the
    // literals.
    for (std::string a : {std::string("--seed"), std::to_string(seed), std::string("--data-dir"),
                          dataDir.string(), std::string("--script"), script.string()})
        args.push_back(a);
    return args;
}

// The explored script has to end with a newline, or the first command added here would join its
// last line. For both kills the full dump comes first, as its output is the marker that stop()
// waits for.
std::string scriptFor(const std::string& explored, Stop how) {
    std::string script = explored;
    if (how == Stop::Quit)
        return script + "quit\n";
    script += "dump\n";
    if (how == Stop::KillRunning)
        return script + "frames 100000\n";
    for (int i = 0; i < kBlockingDumps; ++i)
        script += "dump GameManager\n";
    return script;
}

std::filesystem::path writeScript(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on file before a
    // child opens it.
    std::ofstream(file) << text;
    return file;
}

bool damaged(const std::filesystem::path& dataDir) {
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().filename().string().starts_with(kDamagedPrefix))
            return true;
    return false;
}

/// The game's output, shortened for a breach's message.
std::string tail(const std::string& output) {
    constexpr std::size_t kTail = 1500;
    return output.size() > kTail ? "..." + output.substr(output.size() - kTail) : output;
}

/// Stops the child as `how` says; the breach, if any.
std::optional<std::string> stop(Child& game, Stop how, std::uint32_t seed) {
    if (how == Stop::Quit) {
        int code = game.finish(kReplayLimit);
        if (code != 0)
            return "the replay did not quit cleanly (status " + std::to_string(code) + "):\n" +
                   tail(game.output());
        return std::nullopt;
    }
    if (!game.readUntil(kMarker, kReplayLimit))
        return "the replay did not reach the stop:\n" + tail(game.output());
    if (how == Stop::KillRunning) {
        // Seeded with the run's own seed, so a repeated run draws the same delay, from 0 to 30 ms.
        std::mt19937 random(seed);
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, kRunningKillMicroseconds)(random)));
    }
    game.kill();
    return std::nullopt;
}

/// Whether the store after the stop holds what had been settled before it.
std::optional<std::string> compare(const Settled& onDisk, const Settled& settled, Stop how) {
    // Frames that run on after the marker may earn more, so there the store may be ahead: 120
    // coins on disk against 100 settled pass for KillRunning but are a breach for Kill and Quit,
    // where nothing should have changed.
    bool kept = how == Stop::KillRunning ? onDisk.keeps(settled) : onDisk == settled;
    if (kept)
        return std::nullopt;
    return std::string("after ") + stopName(how) + " the store holds " + onDisk.text() +
           ", the game had settled " + settled.text();
}

} // namespace

std::string Settled::text() const {
    return std::to_string(coins) + " coins, level " + std::to_string(levelCompleted) +
           " completed, horde best " + std::to_string(hordeBest);
}

const char* stopName(Stop how) {
    switch (how) {
    case Stop::Kill:
        return "sigkill";
    case Stop::KillRunning:
        return "sigkill running";
    case Stop::Quit:
        return "quit";
    }
    // Reached just for a value outside the enum; the switch has no default, so compilers can warn
    // about an enumerator left out.
    return "";
}

Settled readStore(const std::filesystem::path& dataDir) {
    engine::Store store(dataDir);
    GameData record;
    std::string text = store.getString(PersistentDataManager::kStoreKey);
    // With no saved text the record keeps its default values, and a missing horde best reads as 0.
    if (!text.empty())
        engine::fromJson(text, record, {.skipWrongTypes = true});
    return {record.Coins, record.LevelCompleted, store.getInt(HordeMode::kBestKey, 0)};
}

std::optional<std::string> stopAndRestart(const std::string& script, std::uint32_t seed, Stop how,
                                          const Settled& settled,
                                          const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::filesystem::path replay = writeScript(dataDir / "replay.zs", scriptFor(script, how));
    std::filesystem::path restart = writeScript(dataDir / "restart.zs", kRestartScript);
    {
        Child game(gameArgs(seed, dataDir, replay));
        if (auto breach = stop(game, how, seed))
            return breach;
    }
    if (damaged(dataDir))
        return std::string("the store was damaged by ") + stopName(how);
    Settled onDisk = readStore(dataDir);
    if (auto breach = compare(onDisk, settled, how))
        return breach;
    Child again(gameArgs(seed, dataDir, restart));
    int code = again.finish(kRestartLimit);
    // A logged error is a breach even when the game exits with status 0.
    if (code != 0 || again.output().find("error]") != std::string::npos)
        return std::string("after ") + stopName(how) +
               " the game did not start again to the main menu (status " + std::to_string(code) +
               "):\n" + tail(again.output());
    if (damaged(dataDir))
        return std::string("the store was damaged after ") + stopName(how) + " and a restart";
    // Exact equality for each kind of stop: the restart is measured against what was on disk, not
    // against `settled`. finish() has already reaped the second child, so nothing is still
    // writing.
    if (Settled restarted = readStore(dataDir); !(restarted == onDisk))
        return "the restart changed the store from " + onDisk.text() + " to " + restarted.text();
    return std::nullopt;
}

} // namespace flow_explorer
