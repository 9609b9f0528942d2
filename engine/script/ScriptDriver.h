#pragma once

#include "engine/script/Conditions.h"
#include "engine/script/ScriptCommand.h"
#include "engine/script/ScriptOutput.h"
#include "engine/script/ScriptParser.h"
#include "engine/time/Clock.h"

#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;

/// How a scenario went: expects that held and failures (failed expects, `until` timeouts, lines
/// that could not be read and commands that could not run).
struct ScriptResult {
    int passed = 0;
    int failed = 0;
    int exitCode() const { return failed > 0 ? 1 : 0; }
};

/// Runs a scenario script on the running engine, advancing time in fixed frames of 1/fps real
/// seconds. Commands before the first one that advances time run before the first frame; the
/// start-up action (loading the first scene) runs just before that frame, so `pref` can prepare the
/// store the first scene reads.
class ScriptDriver {
public:
    /// A command the game adds (`aim-nearest-enemy`, `ad close`): it gets the words after its
    /// name and throws ScriptError when it cannot do its work.
    using Command = std::function<void(ScriptDriver&, std::span<const ScriptToken> args)>;

    /// Steps the running engine one frame of the given real seconds.
    using FrameStep = std::function<void(double realSeconds)>;

    ScriptDriver(FrameStep step, int fps, ScriptOutput& output);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    void addCommand(std::string name, Command command);
    bool hasCommand(std::string_view name) const;
    void setStartup(std::function<void()> startup);

    /// Runs every line, prints a line for each failure and the closing
    /// `script: N passed, M failed`.
    ScriptResult run(std::string_view script);

    // For commands the game adds.
    /// One frame; throws ScriptError once the application has quit.
    void advanceFrame();
    /// Frames until `seconds` more real time has passed.
    void advance(double seconds);
    /// Real seconds of the virtual clock since the driver was made.
    double elapsed() const;
    /// A word's value as `set` reads it: a literal or a field path's current value.
    Value valueOf(const ScriptToken& token);
    /// Runs after every frame the driver advances (a checker that watches each frame); it may
    /// throw ScriptError to fail the command under way.
    void setFrameObserver(std::function<void()> observer);

private:
    struct Step {
        int line;
        std::string text;
        ScriptCommand command;
    };

    void execute(const Step& step);
    void fail(int line, const std::string& text, const std::string& reason);
    void ensureStarted();
    Verdict evaluate(const Condition& condition);
    void until(const ScriptCommand::Until& command);
    void expect(const Step& step, const ScriptCommand::Expect& command);
    void press(const ScriptCommand::Press& command);
    void tapButton(const std::vector<Button*>& candidates, const std::string& what);
    void call(const ScriptCommand::Call& command);
    void type(const ScriptCommand::Type& command);
    void dump(const ScriptCommand::Dump& command);
    void mark();

    FrameStep step_;
    VirtualClock clock_;
    ScriptOutput& output_;
    double start_;
    std::function<void()> startup_;
    std::function<void()> frameObserver_;
    std::map<std::string, Command, std::less<>> commands_;
    bool started_ = false;
    bool stopped_ = false;
    ScriptResult result_;

    // Filled by the log and journal (from any thread) since the last mark.
    mutable std::mutex windowMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> journal_;
    int logSink_;
    int journalSink_;
};

} // namespace engine
