#pragma once

#include "engine/script/ScriptValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One word of a script line: a bare word, or a double-quoted string with its escapes undone.
struct ScriptToken {
    std::string text;
    bool quoted = false;
    bool operator==(const ScriptToken&) const = default;
};

/// One non-blank line of a scenario: its number in the file (from 1) and its words.
struct ScriptLine {
    int number = 0;
    std::string text; // as written, without surrounding blanks
    std::vector<ScriptToken> tokens;
    std::string error; // set when the line cannot be split into words
};

/// A script's command lines, each held once, and the order they run in with every `repeat`
/// written out: indexes into `lines`.
struct ScriptProgram {
    std::vector<ScriptLine> lines;
    std::vector<std::uint32_t> order;
};

/// The lexical side of scenario scripts: lines, words, quoting and values.
class ScriptParser {
public:
    /// The most a scenario file and one of its lines may hold, far beyond any real scenario.
    static constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxLineLength = 64 * 1024;
    /// The deepest `repeat` blocks may nest; writing them out recurses once per level.
    static constexpr std::size_t kMaxRepeatNesting = 64;
    /// The most command lines a script may hold, and the most it may run with its repeats
    /// written out: bounds on the memory a script takes, far beyond any real scenario.
    static constexpr std::size_t kMaxLines = 200000;
    static constexpr std::size_t kMaxRunLines = 1000000;

    /// Splits a line into words. `#` outside quotes at the start of a word begins a comment;
    /// inside quotes `\"` and `\\` stand for `"` and `\`. Throws ScriptError for an unclosed
    /// quote, another escape, or a quote glued to a word.
    static std::vector<ScriptToken> tokenize(std::string_view line);

    /// Every line that holds a command; blank and comment-only lines are left out. A line over
    /// kMaxLineLength is kept with its error set. Throws ScriptError at a line past kMaxLines.
    static std::vector<ScriptLine> lines(std::string_view text);

    /// The lines' order with every `repeat N` ... `end` block written out N times (blocks may
    /// nest kMaxRepeatNesting deep), at most kMaxRunLines in all. A misplaced `end`, a `repeat`
    /// without its `end`, a bad count, a block nested too deep or one that would run past the
    /// bound is a line that carries its error, once, and the lines of a refused block are left
    /// out.
    static ScriptProgram unroll(std::vector<ScriptLine> lines);

    /// A value as written: a quoted string, true or false, a number, a `Class.path` whose
    /// current value is used, or else the bare word as a string.
    static Operand operand(const ScriptToken& token);

    /// A bare number; throws ScriptError for anything else.
    static double number(const ScriptToken& token);

    /// The N of a bare `int:N` word, which stands for an int in the store; none for any other
    /// word. Throws ScriptError when N is not a whole number.
    static std::optional<double> intWord(const ScriptToken& token);
};

} // namespace engine
