/*
 * Turns the words of one scenario line into a typed command. The parse function picks a branch by
 * the first word and checks the rest with small helpers that count words, bound numbers and read
 * paths, throwing a ScriptError that names the expected shape. Nothing runs here: paths and
 * operands stay unresolved in the result, so a line can be read before the objects it names exist.
 * The helpers share a view of the caller's tokens, without the command word.
 */
#include "engine/script/ScriptCommand.h"

#include "engine/script/ScriptError.h"

#include <cmath>
#include <limits>
#include <span>

namespace engine {

namespace {

using Tokens = std::span<const ScriptToken>;

// Both bounds are inclusive. Callers that index args by a fixed position run this first, so those
// elements are known to exist.
void arity(Tokens args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max)
        throw ScriptError(std::string("usage: ") + usage);
}

double seconds(const ScriptToken& token) {
    double value = ScriptParser::number(token);
    if (value < 0)
        throw ScriptError("'" + token.text + "' seconds: time cannot go back");
    return value;
}

int wholeNumber(const ScriptToken& token, double min) {
    double value = ScriptParser::number(token);
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined behaviour. With min 0, the values 2.5 and -1 are refused and 0 passes.
    if (value != std::trunc(value) || value < min || value > std::numeric_limits<int>::max())
        throw ScriptError("'" + token.text + "' is not a whole number of at least " + toText(min));
    return static_cast<int>(value);
}

FieldPath path(const ScriptToken& token, std::size_t minSegments, const char* shape) {
    std::string error;
    // A quoted token is never taken as a path; error then stays empty, so the message gives no
    // reason in brackets. A path that parses can still be too short, such as Player where two
    // segments are needed.
    std::optional<FieldPath> p = token.quoted ? std::nullopt : FieldPath::parse(token.text, &error);
    if (!p || p->segments().size() < minSegments)
        throw ScriptError("'" + token.text + "' is not " + shape +
                          (error.empty() ? "" : " (" + error + ")"));
    return *p;
}

std::optional<Operand> optionalOperand(Tokens args, std::size_t at) {
    if (args.size() <= at)
        return std::nullopt;
    return ScriptParser::operand(args[at]);
}

ScriptCommand::Until until(Tokens args) {
    double within = ScriptCommand::kDefaultUntilSeconds;
    // The limit is read only from the last two words, and three words are required so that the
    // condition keeps at least one. In `until X within 5` the condition gets X and the limit
    // becomes 5; a quoted "within" stays part of the condition.
    if (args.size() >= 3 && !args[args.size() - 2].quoted &&
        args[args.size() - 2].text == "within") {
        within = seconds(args.back());
        args = args.first(args.size() - 2);
    }
    return {Condition::parse(args), within};
}

ScriptCommand::Press press(Tokens args) {
    arity(args, 1, 2, "press Class.Operation [ARGUMENT]");
    FieldPath listener = path(args[0], 2, "Class.Operation");
    // The driver looks buttons up by this text as a listener name, so an index on any segment is
    // refused.
    for (const auto& segment : listener.segments())
        if (!segment.indexes.empty())
            throw ScriptError("press names a wiring, Class.Operation, without [N]");
    return {listener.text(), optionalOperand(args, 1)};
}

ScriptCommand::Call call(Tokens args) {
    arity(args, 1, 2, "call Class.Operation [ARGUMENT]");
    FieldPath target = path(args[0], 2, "Class.Operation");
    const auto& last = target.segments().back();
    if (!last.indexes.empty())
        throw ScriptError("an operation takes no [N]: " + args[0].text);
    // `call Enemy[2].gun.Fire 3` gives the target Enemy[2].gun, the operation Fire and the
    // argument 3.
    return {target.parent(), last.name, optionalOperand(args, 1)};
}

ScriptCommand::Pref pref(Tokens args) {
    arity(args, 2, 2, "pref KEY VALUE (int:N for an int)");
    const ScriptToken& value = args[1];
    // `pref lives int:3` stores the int 3, while `pref lives 3` stores the string "3".
    if (std::optional<double> n = ScriptParser::intWord(value)) {
        if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
            throw ScriptError("'" + value.text + "' is not int: and a whole number");
        return {args[0].text, static_cast<int>(*n)};
    }
    return {args[0].text, value.text};
}

ScriptCommand::Focus focus(Tokens args) {
    arity(args, 1, 1, "focus lost|gained");
    if (args[0].text != "lost" && args[0].text != "gained")
        throw ScriptError("focus takes lost or gained, not '" + args[0].text + "'");
    return {args[0].text == "gained"};
}

ScriptCommand::Background background(Tokens args) {
    arity(args, 1, 1, "background entered|left");
    if (args[0].text != "entered" && args[0].text != "left")
        throw ScriptError("background takes entered or left, not '" + args[0].text + "'");
    return {args[0].text == "entered"};
}

} // namespace

ScriptCommand ScriptCommand::parse(const std::vector<ScriptToken>& tokens) {
    if (tokens.empty())
        throw ScriptError("no command");
    const ScriptToken& head = tokens[0];
    if (head.quoted)
        throw ScriptError("a command starts with a bare word, not a string");
    const std::string& word = head.text;
    Tokens args = Tokens(tokens).subspan(1);
    if (word == "wait") {
        arity(args, 1, 1, "wait SECONDS");
        return {Wait{seconds(args[0])}};
    }
    if (word == "frames") {
        arity(args, 1, 1, "frames N");
        return {Frames{wholeNumber(args[0], 0)}};
    }
    if (word == "until")
        return {until(args)};
    if (word == "press")
        return {press(args)};
    if (word == "call")
        return {call(args)};
    if (word == "set") {
        arity(args, 2, 2, "set Class.path VALUE");
        return {Set{path(args[0], 2, "a Class.path"), ScriptParser::operand(args[1])}};
    }
    if (word == "pref")
        return {pref(args)};
    if (word == "key") {
        arity(args, 1, 1, "key NAME");
        return {Key{args[0].text}};
    }
    if (word == "hold") {
        arity(args, 2, 2, "hold CONTROL SECONDS");
        return {Hold{args[0].text, seconds(args[1])}};
    }
    if (word == "down" || word == "up") {
        arity(args, 1, 1, "down CONTROL | up CONTROL");
        return {Control{args[0].text, word == "down"}};
    }
    if (word == "axis") {
        arity(args, 2, 2, "axis \"NAME\" VALUE");
        return {Axis{args[0].text, static_cast<float>(ScriptParser::number(args[1]))}};
    }
    if (word == "tap") {
        arity(args, 2, 2, "tap X Y");
        return {Tap{Vec2{static_cast<float>(ScriptParser::number(args[0])),
                         static_cast<float>(ScriptParser::number(args[1]))}}};
    }
    if (word == "type") {
        arity(args, 2, 2, "type Class.field \"TEXT\"");
        // One segment is enough here, unlike in set, because the path may name the input component
        // itself.
        return {Type{path(args[0], 1, "a Class or Class.field"), args[1].text}};
    }
    if (word == "focus")
        return {focus(args)};
    if (word == "background")
        return {background(args)};
    if (word == "mark") {
        arity(args, 0, 0, "mark");
        return {Mark{}};
    }
    if (word == "expect")
        return {Expect{Condition::parse(args)}};
    if (word == "dump") {
        arity(args, 0, 1, "dump [Class]");
        if (args.empty())
            return {Dump{}};
        return {Dump{path(args[0], 1, "a Class")}};
    }
    if (word == "quit") {
        arity(args, 0, 0, "quit");
        return {Quit{}};
    }
    // An unknown word is no error at this point; the driver compares it with its registered
    // commands before any step runs.
    return {Extension{word, {args.begin(), args.end()}}};
}

} // namespace engine
