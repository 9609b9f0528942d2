/*
 * Turns the words of a condition into one alternative of a variant, and later tests that
 * alternative against the running engine. Parsing settles the shape and throws ScriptError on bad
 * words; evaluation looks up scenes, fields, prefs and log lines afresh, so one condition can be
 * evaluated repeatedly as the game moves on. Script errors met while looking up or comparing
 * values come back as a verdict with its error flag set, which `not` passes on unchanged.
 */
#include "engine/script/Conditions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/log/Journal.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/Overloaded.h"
#include "engine/script/ScriptError.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// The engine holds the scale as a float and the script gives a double, so exact equality would
// fail for most fractions: 0.1f differs from 0.1 by about 1.5e-9, well within this.
constexpr double kTimeScaleTolerance = 1e-6;
/// Deeper conditions would only serve to exhaust the stack of the parser and the evaluation.
constexpr std::size_t kMaxNesting = 64;

/// Refuses a run of leading `not` past the limit before any recursion into it.
void limitNesting(std::span<const ScriptToken> tokens) {
    // Counts the whole leading run in a loop, so its length costs no stack. 64 in a row pass and
    // 65 are refused; a quoted "not" is plain text and ends the run.
    std::size_t depth = 0;
    while (depth < tokens.size() && !tokens[depth].quoted && tokens[depth].text == "not")
        ++depth;
    if (depth > kMaxNesting)
        throw ScriptError("a condition may nest at most " + std::to_string(kMaxNesting) +
                          " 'not', this one nests " + std::to_string(depth));
}

std::string format3(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    return buffer;
}

void expectCount(std::span<const ScriptToken> tokens, std::size_t count, const char* usage) {
    if (tokens.size() != count)
        throw ScriptError(std::string("expected ") + usage);
}

CompareOp compareOp(const ScriptToken& token) {
    // A quoted operator is taken as text, so "==" in quotes is refused.
    std::optional<CompareOp> op = token.quoted ? std::nullopt : parseCompareOp(token.text);
    if (!op)
        throw ScriptError("'" + token.text + "' is not one of == != < <= > >=");
    return *op;
}

// Compares two values and reports a ScriptError from the comparison as an error verdict rather
// than as false. A plain false would be turned into true by an enclosing `not`.
Verdict compareVerdict(const Value& actual, CompareOp op, const Value& expected,
                       std::string detail) {
    try {
        return {compareValues(actual, op, expected), false, std::move(detail)};
    } catch (const ScriptError& e) {
        return {false, true, e.what()};
    }
}

// Serves both the positive and the negative form: `present` says which outcome counts as holding.
// The detail quotes the first matching line, which for `nolog` and `nojournal` is the very line
// that made the condition fail.
Verdict textSeen(const std::vector<std::string>& lines, const std::string& text, bool present,
                 const char* what) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
    bool seen = it != lines.end();
    std::string detail =
        seen ? std::string(what) + " since the mark: " + *it
             : std::string("no ") + what + " since the mark contains " + Journal::quote(text);
    return {seen == present, false, detail};
}

} // namespace

Value readPref(const Store& store, std::string_view key) {
    if (!store.hasKey(key))
        return {};
    // A key holds one kind; an int reads the same whatever the fallback.
    int probe = store.getInt(key, 0);
    // A stored 5 reads 5 both times. Reads of 0 and then 1 merely echo the fallbacks, so the key
    // holds no int and is read as a string.
    if (probe == store.getInt(key, 1))
        return static_cast<double>(probe);
    return store.getString(key);
}

Operand prefOperand(const ScriptToken& token) {
    // The `int:N` form has to be tried first, because the general operand reader would take the
    // word as an ordinary script value.
    if (std::optional<double> n = ScriptParser::intWord(token))
        return {*n, std::nullopt};
    return ScriptParser::operand(token);
}

Condition Condition::parse(std::span<const ScriptToken> tokens) {
    if (tokens.empty())
        throw ScriptError("a condition is missing");
    const ScriptToken& head = tokens[0];
    // A quoted first word becomes empty here, so it matches no keyword below and ends in the error
    // for unknown conditions.
    const std::string word = head.quoted ? std::string() : head.text;
    auto args = tokens.subspan(1);
    if (word == "scene") {
        expectCount(args, 1, "scene NAME");
        return Condition(SceneIs{args[0].text});
    }
    if (word == "timescale") {
        expectCount(args, 1, "timescale VALUE");
        return Condition(TimeScaleIs{ScriptParser::number(args[0])});
    }
    if (word == "audiopause") {
        expectCount(args, 1, "audiopause on|off");
        if (args[0].text != "on" && args[0].text != "off")
            throw ScriptError("audiopause takes on or off, not '" + args[0].text + "'");
        return Condition(AudioPauseIs{args[0].text == "on"});
    }
    if (word == "count") {
        expectCount(args, 3, "count Class OP N");
        return Condition(CountIs{args[0].text, compareOp(args[1]), ScriptParser::number(args[2])});
    }
    if (word == "log" || word == "nolog") {
        // The joined usage text is a temporary that lives until the call has returned, so the
        // pointer passed stays valid throughout.
        expectCount(args, 1, (word + " \"TEXT\"").c_str());
        return Condition(Logged{args[0].text, word == "log"});
    }
    if (word == "journal" || word == "nojournal") {
        expectCount(args, 1, (word + " \"TEXT\"").c_str());
        return Condition(Journaled{args[0].text, word == "journal"});
    }
    if (word == "journal-order") {
        // A single text has no order to check; `journal` covers that case.
        if (args.size() < 2)
            throw ScriptError("journal-order needs two texts or more");
        JournalOrder order;
        for (const ScriptToken& t : args)
            order.texts.push_back(t.text);
        return Condition(std::move(order));
    }
    if (word == "pref") {
        expectCount(args, 3, "pref KEY OP VALUE");
        return Condition(PrefIs{args[0].text, compareOp(args[1]), prefOperand(args[2])});
    }
    if (word == "time") {
        expectCount(args, 2, "time OP SECONDS");
        return Condition(TimeIs{compareOp(args[0]), ScriptParser::number(args[1])});
    }
    if (word == "not") {
        // This must come before the recursive parse, which goes one call deeper for each `not`.
        // Evaluation and destruction recurse to the same depth, so the limit bounds them too.
        limitNesting(tokens);
        // The inner condition sits behind a pointer because a Condition cannot contain itself by
        // value. It is const, so copies of the outer condition can share it.
        return Condition(Not{std::make_shared<const Condition>(parse(args))});
    }
    if (word == "layout-clean") {
        expectCount(args, 0, "layout-clean");
        return Condition(LayoutClean{});
    }
    std::string error;
    std::optional<FieldPath> path = head.quoted ? std::nullopt : FieldPath::parse(word, &error);
    // One segment alone, such as a misspelt keyword, can parse as a path but names no field. In
    // that case `error` is empty and the message leaves out the reason in brackets.
    if (!path || path->segments().size() < 2)
        throw ScriptError("'" + head.text + "' is neither a condition nor a Class.path" +
                          (error.empty() ? "" : " (" + error + ")"));
    expectCount(args, 2, "Class.path OP VALUE");
    return Condition(FieldIs{std::move(*path), compareOp(args[0]), ScriptParser::operand(args[1])});
}

Verdict Condition::layoutClean() {
    constexpr size_t kFaultsShown = 3;
    std::vector<std::string> faults = LayoutCheck::faults(currentUi(), currentUi().textSize);
    std::string detail;
    // Five faults give three texts joined by "; " and then "; and 2 more", which keeps the verdict
    // readable.
    for (size_t i = 0; i < faults.size() && i < kFaultsShown; ++i)
        detail += (i ? "; " : "") + faults[i];
    if (faults.size() > kFaultsShown)
        detail += "; and " + std::to_string(faults.size() - kFaultsShown) + " more";
    return {faults.empty(), false, faults.empty() ? "the layout is clean" : detail};
}

Verdict Condition::evaluate(const ConditionContext& context) const {
    return std::visit(
        Overloaded{
            [&](const SceneIs& c) -> Verdict {
                const std::string& active = currentScenes().activeScene();
                return {active == c.name, false, "the scene is " + Journal::quote(active)};
            },
            [&](const TimeScaleIs& c) -> Verdict {
                float scale = currentTime().timeScale;
                // The float is widened to double for the subtraction, and a difference equal to
                // the tolerance still holds.
                return {std::abs(scale - c.value) <= kTimeScaleTolerance, false,
                        "the time scale is " + toText(static_cast<double>(scale))};
            },
            [&](const AudioPauseIs& c) -> Verdict {
                bool paused = currentAudio().paused;
                return {paused == c.paused, false,
                        std::string("the audio pause is ") + (paused ? "on" : "off")};
            },
            [&](const CountIs& c) -> Verdict {
                // Counts components of the named class and of classes derived from it. A name that
                // matches nothing counts as 0, not as an error.
                auto n = static_cast<double>(liveComponents(currentWorld(), c.className).size());
                return compareVerdict(n, c.op, c.count,
                                      "there are " + toText(n) + " live " + c.className);
            },
            [&](const FieldIs& c) -> Verdict {
                try {
                    // The path is resolved on each evaluation, since the component it names may
                    // have been created or destroyed in between. Until it exists the verdict is an
                    // error, so `not` does not hold either.
                    FieldPlace place = c.path.resolve(currentWorld());
                    Value actual = place.read();
                    Value expected = c.value.resolve(currentWorld());
                    return compareVerdict(actual, c.op, expected,
                                          place.where() + " is " + describeValue(actual));
                } catch (const ScriptError& e) {
                    return {false, true, e.what()};
                }
            },
            [&](const Logged& c) { return textSeen(context.log, c.text, c.present, "log line"); },
            [&](const Journaled& c) {
                return textSeen(context.journal, c.text, c.present, "journal entry");
            },
            [&](const JournalOrder& c) -> Verdict {
                auto from = context.journal.begin();
                for (std::size_t i = 0; i < c.texts.size(); ++i) {
                    // Takes the earliest match for each text, which leaves the most entries for
                    // the texts after it. Other entries may lie in between.
                    from = std::find_if(from, context.journal.end(), [&](const std::string& e) {
                        return e.find(c.texts[i]) != std::string::npos;
                    });
                    if (from == context.journal.end())
                        return {false, false,
                                i == 0 ? "no journal entry since the mark contains " +
                                             Journal::quote(c.texts[0])
                                       : "no entry containing " + Journal::quote(c.texts[i]) +
                                             " follows one containing " +
                                             Journal::quote(c.texts[i - 1])};
                    // Steps past the matched entry so that it cannot serve two texts: a lone entry
                    // "a b" does not satisfy the order "a", "b".
                    ++from;
                }
                return {true, false, {}};
            },
            [&](const PrefIs& c) -> Verdict {
                // An unset key gives a null value that still goes through the comparison, so a
                // script can test for it.
                Value stored = readPref(currentStore(), c.key);
                std::string detail = std::holds_alternative<std::monostate>(stored)
                                         ? "pref " + c.key + " is not set"
                                         : "pref " + c.key + " is " + describeValue(stored);
                try {
                    return compareVerdict(stored, c.op, c.value.resolve(currentWorld()), detail);
                } catch (const ScriptError& e) {
                    return {false, true, e.what()};
                }
            },
            [&](const TimeIs& c) -> Verdict {
                return compareVerdict(context.elapsed, c.op, c.seconds,
                                      "the time is " + format3(context.elapsed));
            },
            [&](const Not& c) -> Verdict {
                Verdict inner = c.inner->evaluate(context);
                // An error is returned as it is; negating it would let a condition that could not
                // be evaluated pass.
                if (inner.error)
                    return inner;
                // The detail says what was found, not whether it was wanted, so it serves the
                // negated condition as well.
                return {!inner.holds, false, inner.detail};
            },
            [&](const LayoutClean&) { return layoutClean(); },
        },
        kind_);
}

} // namespace engine
