#pragma once

#include "engine/script/FieldPath.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptValue.h"

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Store;

/// What conditions see of a run besides the engine: the log lines and journal entries since
/// the last mark and the real time since the run started.
struct ConditionContext {
    const std::vector<std::string>& log;
    const std::vector<std::string>& journal;
    double elapsed;
};

/// The outcome of a condition, with what was found when it does not hold.
struct Verdict {
    bool holds = false;
    bool error = false; // it could not be evaluated at all: `not` does not turn that into true
    std::string detail;
};

/// A condition of `until` and `expect`.
class Condition {
public:
    /// Reads a condition from all of the words given; throws ScriptError.
    static Condition parse(std::span<const ScriptToken> tokens);
    Verdict evaluate(const ConditionContext& context) const;

private:
    struct SceneIs {
        std::string name;
    };
    struct TimeScaleIs {
        double value;
    };
    struct AudioPauseIs {
        bool paused;
    };
    struct CountIs {
        std::string className;
        CompareOp op;
        double count;
    };
    struct FieldIs {
        FieldPath path;
        CompareOp op;
        Operand value;
    };
    struct Logged {
        std::string text;
        bool present;
    };
    struct Journaled {
        std::string text;
        bool present;
    };
    struct JournalOrder {
        std::vector<std::string> texts;
    };
    struct PrefIs {
        std::string key;
        CompareOp op;
        Operand value;
    };
    struct TimeIs {
        CompareOp op;
        double seconds;
    };
    struct Not {
        std::shared_ptr<const Condition> inner;
    };
    struct LayoutClean {};
    using Kind = std::variant<SceneIs, TimeScaleIs, AudioPauseIs, CountIs, FieldIs, Logged,
                              Journaled, JournalOrder, PrefIs, TimeIs, Not, LayoutClean>;

    static Verdict layoutClean();

    explicit Condition(Kind kind) : kind_(std::move(kind)) {}
    Kind kind_;
};

/// A stored value as the script sees it: an int as a number, a string, or null when unset.
Value readPref(const Store& store, std::string_view key);

/// `int:N` stands for the int N; any other word is read as a script value.
Operand prefOperand(const ScriptToken& token);

} // namespace engine
