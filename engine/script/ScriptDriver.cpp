/*
 * Reads a whole script into steps, then executes them in order against the current world, input,
 * UI and store. Handlers report trouble by throwing; run turns the exception into a counted
 * failure and goes on with the next step unless stopped_ is set. The driver moves time only in
 * advanceFrame, which passes step_ the next duration from clock_, so waiting, key presses and
 * typing all go through it. Meanwhile two sinks collect log and journal texts under windowMutex_;
 * evaluate works on copies of them and mark empties them.
 */
#include "engine/script/ScriptDriver.h"

#include "engine/application/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/script/Overloaded.h"
#include "engine/script/ScriptError.h"
#include "engine/script/StateDump.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

// Frame counts come from sums of 1/fps; a hair's tolerance keeps `wait 1` at exactly fps frames.
constexpr double kTimeEpsilon = 1e-9;
// A failure report names its line; a monstrous line is cut short there.
constexpr std::size_t kShownOfFailedLine = 200;

/// The length of the UTF-8 character starting with this byte.
std::size_t utf8Length(unsigned char lead) {
    // Testing the largest lead first makes one comparison per length enough: 0xE2 is below 0xF0
    // but at least 0xE0, so it gives 3. ASCII and stray continuation bytes (0x80 to 0xBF) give 1,
    // so a caller stepping by the result always moves on.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

/// An object's name with its parents', as a reader finds it in the scene: "Pannel/Frame".
std::string objectPath(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* up = object.transform().parent(); up; up = up->transform().parent())
        path = up->name + "/" + path;
    return path;
}

/// Checks a script argument against what the operation takes.
void checkArgument(const OpDesc& op, const Value& arg, const std::string& name) {
    bool given = !std::holds_alternative<std::monostate>(arg);
    switch (op.arg) {
    case OpDesc::Arg::None:
        if (given)
            throw ScriptError(name + " takes no argument");
        return;
    case OpDesc::Arg::Int:
    case OpDesc::Arg::Float: {
        // An Int operation takes 3 but not 2.5; a Float operation takes both. A missing argument
        // is refused too, and the message then leaves out the "not ..." part.
        std::optional<double> n = numberIn(arg);
        if (!n || (op.arg == OpDesc::Arg::Int && *n != std::trunc(*n)))
            throw ScriptError(name + " takes " +
                              (op.arg == OpDesc::Arg::Int ? "a whole number" : "a number") +
                              (given ? ", not " + describeValue(arg) : ""));
        return;
    }
    case OpDesc::Arg::Bool:
        if (!std::holds_alternative<bool>(arg))
            throw ScriptError(name + " takes true or false" +
                              (given ? ", not " + describeValue(arg) : ""));
        return;
    case OpDesc::Arg::String:
        if (!given)
            throw ScriptError(name + " takes a string");
        return;
    }
}

} // namespace

// Members are initialised in declaration order, so the mutex and both vectors exist before the
// sinks that use them are registered. The sinks hold `this`, so the destructor must remove them.
// The start time is taken once, so elapsed() keeps counting across several calls of run.
ScriptDriver::ScriptDriver(FrameStep step, int fps, ScriptOutput& output)
    : step_(std::move(step)), clock_(fps), output_(output), start_(currentTime().realtime),
      logSink_(Log::addSink([this](const LogLine& line) {
          std::lock_guard lock(windowMutex_);
          log_.push_back(line.text);
      })),
      journalSink_(Journal::addSink([this](const JournalEntry& entry) {
          std::lock_guard lock(windowMutex_);
          journal_.push_back(entry.text);
      })) {}

ScriptDriver::~ScriptDriver() {
    Log::removeSink(logSink_);
    Journal::removeSink(journalSink_);
}

void ScriptDriver::addCommand(std::string name, Command command) {
    // A name added twice keeps the later handler. Built-in words win, since parse makes an
    // Extension only of words it does not know. Add commands before run, which checks the names
    // while reading.
    commands_[std::move(name)] = std::move(command);
}

bool ScriptDriver::hasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

void ScriptDriver::setStartup(std::function<void()> startup) {
    startup_ = std::move(startup);
}

double ScriptDriver::elapsed() const {
    return currentTime().realtime - start_;
}

ScriptResult ScriptDriver::run(std::string_view script) {
    result_ = {};
    stopped_ = false;
    // Every line is read first, so a mistake anywhere shows before the run takes its time. A
    // line is read once however often its repeats run it.
    ScriptProgram program;
    try {
        // If this throws, program stays empty: no line runs and the result is a single failure.
        program = ScriptParser::unroll(ScriptParser::lines(script));
    } catch (const ScriptError& e) {
        ++result_.failed;
        output_.line(currentTime().realtime, "FAIL", e.what());
    }
    std::vector<std::optional<Step>> steps(program.lines.size());
    std::vector<bool> runs(program.lines.size(), false);
    // Lines that order does not name are neither parsed nor reported.
    for (std::uint32_t index : program.order)
        runs[index] = true;
    for (std::size_t i = 0; i < program.lines.size(); ++i) {
        const ScriptLine& line = program.lines[i];
        if (!runs[i])
            continue;
        try {
            if (!line.error.empty())
                throw ScriptError(line.error);
            ScriptCommand command = ScriptCommand::parse(line.tokens);
            if (auto* extension = std::get_if<ScriptCommand::Extension>(&command.kind);
                extension && !hasCommand(extension->name))
                throw ScriptError("unknown command '" + extension->name + "'");
            steps[i] = Step{line.number, line.text, std::move(command)};
        } catch (const ScriptError& e) {
            // The step stays empty, so a line that cannot be read counts as one failure even if
            // order names it five times. A failure while running counts on each repeat.
            fail(line.number, line.text, e.what());
        }
    }
    program.lines.clear();
    program.lines.shrink_to_fit();
    for (std::uint32_t index : program.order) {
        if (!steps[index])
            continue;
        const Step& step = *steps[index];
        try {
            execute(step);
        } catch (const std::exception& e) {
            fail(step.line, step.text, e.what());
        }
        output_.flush();
        if (stopped_)
            break;
    }
    output_.line("script: " + std::to_string(result_.passed) + " passed, " +
                 std::to_string(result_.failed) + " failed");
    output_.flush();
    return result_;
}

void ScriptDriver::fail(int line, const std::string& text, const std::string& reason) {
    ++result_.failed;
    std::string shown =
        text.size() <= kShownOfFailedLine ? text : text.substr(0, kShownOfFailedLine) + "...";
    output_.line(currentTime().realtime, "FAIL",
                 "line " + std::to_string(line) + ": " + shown + " (" + reason + ")");
}

void ScriptDriver::ensureStarted() {
    if (started_)
        return;
    // Set before the call, so a start-up action that itself advances a frame does not start again,
    // and one that throws is not retried. No later run resets it.
    started_ = true;
    if (startup_)
        startup_();
}

void ScriptDriver::advanceFrame() {
    // Once the application has quit, the command that asks for a frame fails, and stopped_ makes
    // run leave its loop after recording that failure.
    if (currentApplication().quitRequested()) {
        stopped_ = true;
        throw ScriptError("the application has quit, so time cannot advance");
    }
    ensureStarted();
    step_(clock_.nextFrame());
    if (frameObserver_)
        frameObserver_();
}

void ScriptDriver::setFrameObserver(std::function<void()> observer) {
    frameObserver_ = std::move(observer);
}

void ScriptDriver::advance(double seconds) {
    ensureStarted();
    // The end is fixed up front: at 60 fps, 0.5 seconds takes 30 frames and 0.51 takes 31. Zero
    // seconds runs no frame but still triggers start-up. The loop ends only because step_ moves
    // currentTime().realtime, which elapsed() reads.
    double until = elapsed() + seconds;
    while (elapsed() < until - kTimeEpsilon)
        advanceFrame();
}

Value ScriptDriver::valueOf(const ScriptToken& token) {
    return ScriptParser::operand(token).resolve(currentWorld());
}

Verdict ScriptDriver::evaluate(const Condition& condition) {
    std::vector<std::string> log, journal;
    {
        // The windows are copied under the lock and evaluated outside it, so other threads can
        // keep logging, and a line logged during the evaluation does not wait for a lock this
        // thread holds.
        std::lock_guard lock(windowMutex_);
        log = log_;
        journal = journal_;
    }
    return condition.evaluate({log, journal, elapsed()});
}

void ScriptDriver::mark() {
    std::lock_guard lock(windowMutex_);
    log_.clear();
    journal_.clear();
}

void ScriptDriver::execute(const Step& step) {
    InputState& input = currentInput();
    // Overloaded needs a match for each alternative of Kind, so a command type added there without
    // a lambda here does not compile.
    std::visit(Overloaded{
                   [&](const ScriptCommand::Wait& c) { advance(c.seconds); },
                   [&](const ScriptCommand::Frames& c) {
                       for (int i = 0; i < c.count; ++i)
                           advanceFrame();
                   },
                   [&](const ScriptCommand::Until& c) { until(c); },
                   [&](const ScriptCommand::Press& c) { press(c); },
                   [&](const ScriptCommand::Call& c) { call(c); },
                   [&](const ScriptCommand::Set& c) {
                       // Both sides are resolved when the step runs, so they see the objects and
                       // values of that moment.
                       c.path.resolve(currentWorld()).write(c.value.resolve(currentWorld()));
                   },
                   [&](const ScriptCommand::Pref& c) {
                       if (const int* n = std::get_if<int>(&c.value))
                           currentStore().setInt(c.key, *n);
                       else
                           currentStore().setString(c.key, std::get<std::string>(c.value));
                   },
                   [&](const ScriptCommand::Key& c) {
                       input.setKey(c.name, true);
                       advanceFrame();
                       input.setKey(c.name, false);
                   },
                   [&](const ScriptCommand::Hold& c) {
                       input.setButton(c.control, true);
                       advance(c.seconds);
                       input.setButton(c.control, false);
                   },
                   [&](const ScriptCommand::Control& c) { input.setButton(c.name, c.held); },
                   [&](const ScriptCommand::Axis& c) { input.setAxis(c.name, c.value); },
                   [&](const ScriptCommand::Tap& c) {
                       // Press and release each get a frame of their own, so the game can see both
                       // states.
                       input.setPointer(c.point, true);
                       advanceFrame();
                       input.setPointer(c.point, false);
                       advanceFrame();
                   },
                   [&](const ScriptCommand::Type& c) { type(c); },
                   [&](const ScriptCommand::Focus& c) { currentApplication().setFocus(c.gained); },
                   [&](const ScriptCommand::Background& c) {
                       currentApplication().setBackground(c.entered);
                   },
                   [&](const ScriptCommand::Mark&) { mark(); },
                   [&](const ScriptCommand::Expect& c) { expect(step, c); },
                   [&](const ScriptCommand::Dump& c) { dump(c); },
                   [&](const ScriptCommand::Quit&) {
                       currentApplication().quit();
                       stopped_ = true;
                   },
                   [&](const ScriptCommand::Extension& c) {
                       // The lookup cannot miss, because run has already refused unknown names.
                       commands_.find(c.name)->second(*this, c.args);
                   },
               },
               step.command.kind);
}

void ScriptDriver::until(const ScriptCommand::Until& command) {
    ensureStarted();
    double deadline = elapsed() + command.within;
    while (true) {
        // The condition is tested before the first frame and again after each one, so one that
        // already holds costs no frame and `within 0` still gets one test. The deadline comes
        // after the test, so a condition that turns true on the last frame passes.
        Verdict verdict = evaluate(command.condition);
        if (verdict.holds)
            return;
        if (elapsed() >= deadline - kTimeEpsilon)
            throw ScriptError("not within " + toText(command.within) + " s: " + verdict.detail);
        advanceFrame();
    }
}

void ScriptDriver::expect(const Step& step, const ScriptCommand::Expect& command) {
    // Tested once, with no frame advanced. Only this method raises passed; an until that succeeds
    // adds nothing. A failure goes straight to fail instead of being thrown, so it is counted
    // once.
    Verdict verdict = evaluate(command.condition);
    if (verdict.holds)
        ++result_.passed;
    else
        fail(step.line, step.text, verdict.detail);
}

void ScriptDriver::press(const ScriptCommand::Press& command) {
    std::vector<Button*> buttons = currentUi().buttonsWiredTo(command.listener);
    std::string with;
    if (command.argument) {
        Value wanted = command.argument->resolve(currentWorld());
        with = " with " + describeValue(wanted);
        // A button stays only if one and the same listener matches both name and value; the name
        // on one listener and the value on another is not enough.
        std::erase_if(buttons, [&](const Button* b) {
            return std::none_of(b->onClick.begin(), b->onClick.end(), [&](const Listener& l) {
                return l.name() == command.listener &&
                       compareValues(l.argument, CompareOp::Equal, wanted);
            });
        });
    }
    if (buttons.empty())
        throw ScriptError("no visible, interactable button is wired to " + command.listener + with);
    tapButton(buttons, command.listener + with);
}

void ScriptDriver::tapButton(const std::vector<Button*>& candidates, const std::string& what) {
    // A finger at the button's centre: the UI's hit test decides what takes it.
    UiSystem& ui = currentUi();
    // Goes from the last candidate to the first and taps the first one reachable. If none is, the
    // error describes what lies over the last candidate, so the list must not be empty; press
    // checks that.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (ui.reachable(**it)) {
            ui.tap(UiSystem::centreOf((*it)->gameObject()));
            return;
        }
    Vec2 centre = UiSystem::centreOf(candidates.back()->gameObject());
    GameObject* over = ui.topmostAt(centre);
    throw ScriptError("the button wired to " + what + " at (" +
                      toText(static_cast<double>(centre.x)) + ", " +
                      toText(static_cast<double>(centre.y)) + ") is covered by " +
                      (over ? objectPath(*over) : std::string("nothing that takes a tap")));
}

void ScriptDriver::call(const ScriptCommand::Call& command) {
    ScriptTarget target = command.target.resolveTarget(currentWorld());
    std::string name = command.target.text() + "." + command.operation;
    Component* component = target.component;
    if (!component)
        throw ScriptError(command.target.text() + " is a GameObject; name a component");
    const OpDesc* op = component->typeDesc()->op(command.operation);
    if (!op)
        throw ScriptError(component->className() + " has no operation " + command.operation);
    Value argument = command.argument ? command.argument->resolve(currentWorld()) : Value{};
    // Checked before the call, so a wrong argument fails the line without the operation having
    // begun.
    checkArgument(*op, argument, name);
    currentWorld().guard(*component, command.operation,
                         [&] { component->call(command.operation, argument); });
}

void ScriptDriver::type(const ScriptCommand::Type& command) {
    ScriptTarget target = command.field.resolveTarget(currentWorld());
    // The path may lead to the InputField itself or to something else on its object; in the second
    // case the object's own InputField is used.
    InputField* found = dynamic_cast<InputField*>(target.component);
    if (!found)
        found = target.object->GetComponent<InputField>();
    if (!found)
        throw ScriptError(command.field.text() + " is not an InputField");
    // Each typed character runs a frame in which the game may destroy, disable or lock the field,
    // so it is held as a Ref and usable() is asked again before each character.
    Ref<InputField> field(found);
    auto usable = [&] {
        if (!field || !field->isActiveAndEnabled())
            throw ScriptError(command.field.text() + " is not an active input field");
        if (!field->interactable)
            throw ScriptError(command.field.text() + " is not interactable");
    };
    usable();
    currentUi().focus(*field);
    const std::string& text = command.text;
    for (std::size_t i = 0; i < text.size();) {
        // The length is capped by what is left, so text ending in a cut-off character is not read
        // past its end. "aé" is typed in two steps, of 1 and 2 bytes, and takes two frames.
        std::size_t length =
            std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        usable();
        field->type(text.substr(i, length));
        i += length;
        advanceFrame();
    }
}

void ScriptDriver::dump(const ScriptCommand::Dump& command) {
    // Without a target the summary is printed; neither form advances time.
    if (!command.target) {
        output_.line(StateDump::summary(elapsed()));
        return;
    }
    ScriptTarget target = command.target->resolveTarget(currentWorld());
    if (!target.component)
        throw ScriptError(command.target->text() + " is a GameObject; name a component");
    output_.line(StateDump::component(currentWorld(), *target.component));
}

} // namespace engine
