#pragma once

#include "engine/math/Vec.h"
#include "engine/script/Conditions.h"
#include "engine/script/FieldPath.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptValue.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// One command of a scenario, read from its words.
struct ScriptCommand {
    static constexpr double kDefaultUntilSeconds = 30;

    struct Wait {
        double seconds;
    };
    struct Frames {
        int count;
    };
    struct Until {
        Condition condition;
        double within;
    };
    struct Press {
        std::string listener; // "Class.Operation"
        std::optional<Operand> argument;
    };
    struct Call {
        FieldPath target;
        std::string operation;
        std::optional<Operand> argument;
    };
    struct Set {
        FieldPath path;
        Operand value;
    };
    struct Pref {
        std::string key;
        std::variant<int, std::string> value;
    };
    struct Key {
        std::string name;
    };
    struct Hold {
        std::string control;
        double seconds;
    };
    struct Control {
        std::string name;
        bool held;
    };
    struct Axis {
        std::string name;
        float value;
    };
    struct Tap {
        Vec2 point;
    };
    struct Type {
        FieldPath field;
        std::string text;
    };
    struct Focus {
        bool gained;
    };
    struct Background {
        bool entered;
    };
    struct Mark {};
    struct Expect {
        Condition condition;
    };
    struct Dump {
        std::optional<FieldPath> target; // a component; none for the summary
    };
    struct Quit {};
    /// A command the game adds to the driver; its words go to the handler as they are.
    struct Extension {
        std::string name;
        std::vector<ScriptToken> args;
    };

    using Kind = std::variant<Wait, Frames, Until, Press, Call, Set, Pref, Key, Hold, Control, Axis,
                              Tap, Type, Focus, Background, Mark, Expect, Dump, Quit, Extension>;
    Kind kind;

    /// Reads a command; a word that names no built-in command makes an Extension. Throws
    /// ScriptError for a built-in command written wrongly.
    static ScriptCommand parse(const std::vector<ScriptToken>& tokens);
};

} // namespace engine
