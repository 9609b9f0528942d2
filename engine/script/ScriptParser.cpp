/*
 * Turns scenario text into numbered lines of words, writes out their repeats, and reads single
 * words as values. `lines` cuts the text and passes each line to `tokenize`; `unroll` then takes
 * that list and yields indexes into it, so a repeated line is stored once. A problem within one
 * line is kept in its `error` and travels with it, so the other lines still parse, while too many
 * lines makes `lines` itself throw. `tokenize`, `number` and `intWord` throw straight to their
 * caller.
 */
#include "engine/script/ScriptParser.h"

#include "engine/script/ScriptError.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kIntPrefix = "int:";
constexpr std::size_t kShownOfOverlongLine = 40;

// Carriage return counts as blank, so a file with CRLF line ends gives the same words as one with
// LF.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

constexpr double kMaxRepeat = 100000;

// A quoted word is data and never a keyword, so `"end"` in quotes closes nothing. A line that
// failed to split has no tokens and matches no word either.
bool isWord(const ScriptLine& line, std::string_view word) {
    return !line.tokens.empty() && !line.tokens[0].quoted && line.tokens[0].text == word;
}

/// How often a `repeat` line asks for its block; throws ScriptError for a bad count.
std::size_t repeatCount(const ScriptLine& line) {
    if (line.tokens.size() != 2)
        throw ScriptError("repeat takes one count: repeat N");
    double n = ScriptParser::number(line.tokens[1]);
    // The checks come before the cast, which would otherwise cut 2.5 down to 2 without a word.
    if (n != std::trunc(n) || n < 0 || n > kMaxRepeat)
        throw ScriptError("repeat takes a whole number from 0 to " +
                          std::to_string(static_cast<int>(kMaxRepeat)));
    return static_cast<std::size_t>(n);
}

using Order = std::vector<std::uint32_t>;

// Walks the lines once with a single cursor, `next_`, which the methods share and only move
// forward. Each open block collects its indexes in its own `Order`, which is then copied into the
// enclosing one. `run` moves the lines out, so an object serves for one call.
class Unroller {
public:
    explicit Unroller(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

    ScriptProgram run() {
        Order out;
        while (next_ < lines_.size()) {
            block(out);
            if (next_ < lines_.size()) { // an `end` with no open block
                refuse(next_, "end without repeat");
                out.push_back(static_cast<std::uint32_t>(next_++));
            }
        }
        return {std::move(lines_), std::move(out)};
    }

private:
    // The first reason stays; a later one does not overwrite it.
    void refuse(std::size_t index, std::string reason) {
        if (lines_[index].error.empty())
            lines_[index].error = std::move(reason);
    }

    /// Writes lines into `out` up to (not past) an `end` or the last line.
    void block(Order& out) {
        while (next_ < lines_.size() && !isWord(lines_[next_], "end")) {
            std::size_t index = next_++;
            if (isWord(lines_[index], "repeat") && lines_[index].error.empty())
                repeat(index, out);
            else
                append(out, {static_cast<std::uint32_t>(index)}, 1, index);
        }
    }

    /// Writes `body` into `out` `count` times, or, when that would run past the bound, refuses
    /// `head` and writes only it. `out` never holds more than the bound but for refused heads.
    void append(Order& out, const Order& body, std::size_t count, std::size_t head) {
        // `out` can already be past the bound because of refused heads, and the unsigned
        // subtraction would then wrap to a huge room.
        std::size_t room =
            out.size() < ScriptParser::kMaxRunLines ? ScriptParser::kMaxRunLines - out.size() : 0;
        // Dividing the room avoids a product that could overflow. With 999990 lines written the
        // room is 10, so a body of 3 lines may go in 10 / 3 = 3 times, and a count of 4 is
        // refused.
        if (!body.empty() && count > room / body.size()) {
            refuse(head, "the script would run more than " +
                             std::to_string(ScriptParser::kMaxRunLines) + " lines");
            out.push_back(static_cast<std::uint32_t>(head));
            return;
        }
        // Grown once, then filled by doubling copies: a long repeat costs a few block copies, not
        // one insertion per line.
        const std::size_t start = out.size();
        out.resize(start + count * body.size());
        if (count == 0)
            return;
        std::copy(body.begin(), body.end(), out.begin() + static_cast<std::ptrdiff_t>(start));
        // `done` is the number of copies in place. For a count of 5 it goes 1, 2, 4, 5, and the
        // last round copies just the one still lacking. Since `copies` never exceeds `done`,
        // source and target do not overlap.
        for (std::size_t done = 1; done < count;) {
            const std::size_t copies = std::min(done, count - done);
            const auto from = out.begin() + static_cast<std::ptrdiff_t>(start);
            const auto size = static_cast<std::ptrdiff_t>(body.size());
            std::copy(from, from + static_cast<std::ptrdiff_t>(copies) * size,
                      from + static_cast<std::ptrdiff_t>(done) * size);
            done += copies;
        }
    }

    /// Passes over a block nested too deep, up to and with its `end`, without recursion;
    /// returns the deepest nesting reached, counting the block as 1.
    std::size_t skipBlock() {
        // The head has already been read, so its block counts as open from the start. At depth 64,
        // a refused block with one more `repeat` inside returns 2 and is reported as nesting 66.
        std::size_t open = 1;
        std::size_t deepest = 1;
        while (next_ < lines_.size() && open > 0) {
            const ScriptLine& line = lines_[next_++];
            if (isWord(line, "repeat") && line.error.empty())
                deepest = std::max(deepest, ++open);
            else if (isWord(line, "end"))
                --open;
        }
        return deepest;
    }

    // The cursor stands just past the head on entry and past the matching `end` on return. Inner
    // blocks are written out before outer ones: `repeat 2` around `repeat 3` around one line makes
    // a body of 3 indexes, then 6.
    void repeat(std::size_t head, Order& out) {
        const auto headIndex = static_cast<std::uint32_t>(head);
        if (depth_ == ScriptParser::kMaxRepeatNesting) {
            std::size_t nests = depth_ + skipBlock();
            refuse(head, "a script may nest at most " +
                             std::to_string(ScriptParser::kMaxRepeatNesting) +
                             " 'repeat', this one nests " + std::to_string(nests));
            out.push_back(headIndex);
            return;
        }
        Order body;
        ++depth_;
        block(body);
        --depth_;
        // `block` stops only at an `end` or when the lines run out, so a cursor still in range
        // stands on this block's `end`.
        bool closed = next_ < lines_.size();
        if (closed)
            ++next_;
        try {
            if (!closed)
                throw ScriptError("repeat without end");
            // The count is read only now, after the whole block has been consumed. Thrown earlier,
            // a bad count would leave the cursor inside the block, and its lines would run as if
            // they stood outside it.
            append(out, body, repeatCount(lines_[head]), head);
        } catch (const ScriptError& e) {
            // A refused block is left out: only its head, with the reason, runs.
            refuse(head, e.what());
            out.push_back(headIndex);
        }
    }

    std::vector<ScriptLine> lines_;
    std::size_t next_ = 0;
    std::size_t depth_ = 0; // the repeat blocks open around the line at next_
};

/// A line past the limit is refused whole; its text in the report is cut short.
bool overlong(std::string_view raw, ScriptLine& line) {
    // The raw length is measured, surrounding blanks included, before any work is spent on
    // splitting the line.
    if (raw.size() <= ScriptParser::kMaxLineLength)
        return false;
    line.text = std::string(raw.substr(0, kShownOfOverlongLine)) + "...";
    line.error = "a line may hold at most " + std::to_string(ScriptParser::kMaxLineLength) +
                 " characters, this one holds " + std::to_string(raw.size());
    return true;
}

} // namespace

ScriptProgram ScriptParser::unroll(std::vector<ScriptLine> lines) {
    return Unroller(std::move(lines)).run();
}

std::vector<ScriptToken> ScriptParser::tokenize(std::string_view line) {
    std::vector<ScriptToken> tokens;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && blank(line[i]))
            ++i;
        // The comment sign is looked for only where a word would start, so `a#b` stays one word.
        if (i == n || line[i] == '#')
            return tokens;
        ScriptToken token;
        if (line[i] == '"') {
            token.quoted = true;
            // Remembers where the opening quote stands, for the message; columns are reported from
            // 1.
            std::size_t start = i++;
            while (true) {
                if (i == n)
                    throw ScriptError("the string starting at column " + std::to_string(start + 1) +
                                      " is not closed");
                char c = line[i++];
                if (c == '"')
                    break;
                if (c == '\\') {
                    // `i` is already one past the backslash, which makes it the backslash's own
                    // column counted from 1.
                    if (i == n || (line[i] != '"' && line[i] != '\\'))
                        throw ScriptError("only \\\" and \\\\ may follow a backslash (column " +
                                          std::to_string(i) + ")");
                    // The escaped character is taken here, past the test for a closing quote, so
                    // `\"` does not end the string.
                    c = line[i++];
                }
                token.text += c;
            }
            if (i < n && !blank(line[i]))
                throw ScriptError("a closing quote must be followed by a blank (column " +
                                  std::to_string(i + 1) + ")");
        } else {
            std::size_t start = i;
            while (i < n && !blank(line[i])) {
                if (line[i] == '"')
                    throw ScriptError("a quote inside a word (column " + std::to_string(i + 1) +
                                      "); put blanks around quoted strings");
                ++i;
            }
            token.text = std::string(line.substr(start, i - start));
        }
        // An empty pair of quotes also arrives here and gives an empty quoted token, so an empty
        // string can be passed as an argument.
        tokens.push_back(std::move(token));
    }
}

std::vector<ScriptLine> ScriptParser::lines(std::string_view text) {
    std::vector<ScriptLine> out;
    int number = 0;
    // `pos` may equal the size, so text ending in a newline yields one last empty line, which is
    // dropped below. Without a final newline, `end` is the size and `pos` steps past it, ending
    // the loop.
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Every line of the text is counted, blank and comment lines too, so the number matches
        // the one an editor shows.
        ScriptLine line{++number, {}, {}, {}};
        // Once the list is full, blank and comment lines may still follow; the first line with
        // anything else throws.
        if (out.size() == kMaxLines && !trim(raw).empty() && !trim(raw).starts_with('#'))
            throw ScriptError("a script may hold at most " + std::to_string(kMaxLines) +
                              " lines; line " + std::to_string(number) + " is past them");
        if (overlong(raw, line)) {
            out.push_back(std::move(line));
            continue;
        }
        line.text = std::string(trim(raw));
        try {
            // The untrimmed line is split, so that columns in error messages count from its real
            // start.
            line.tokens = tokenize(raw);
        } catch (const ScriptError& e) {
            line.error = e.what();
        }
        // A line that failed to split has no tokens but is kept for its error; blank and comment
        // lines have neither.
        if (!line.tokens.empty() || !line.error.empty())
            out.push_back(std::move(line));
    }
    return out;
}

// The order of the tests decides the type. Quotes come first, so `"12"` and `"true"` stay strings.
// Numbers come before paths, so `1.5` is not tried as a path for its point. A word with a point
// that does not parse as a path falls through to a plain string.
Operand ScriptParser::operand(const ScriptToken& token) {
    if (token.quoted)
        return {token.text, std::nullopt};
    if (token.text == "true" || token.text == "false")
        return {token.text == "true", std::nullopt};
    if (std::optional<double> number = parseNumber(token.text))
        return {*number, std::nullopt};
    if (token.text.find('.') != std::string::npos)
        if (std::optional<FieldPath> path = FieldPath::parse(token.text))
            return {Value{}, std::move(path)};
    return {token.text, std::nullopt};
}

double ScriptParser::number(const ScriptToken& token) {
    std::optional<double> value = token.quoted ? std::nullopt : parseNumber(token.text);
    if (!value)
        throw ScriptError("'" + token.text + "' is not a number");
    return *value;
}

// A word without the prefix gives none, which lets the caller treat it as something else. Once the
// prefix is there, the rest must fit: `int:7` gives 7, while `int:2.5` and `int:x` throw.
std::optional<double> ScriptParser::intWord(const ScriptToken& token) {
    std::string_view text = token.text;
    if (token.quoted || !text.starts_with(kIntPrefix))
        return std::nullopt;
    std::optional<double> n = parseNumber(text.substr(kIntPrefix.size()));
    if (!n || *n != std::trunc(*n))
        throw ScriptError("'" + token.text + "' is not int: and a whole number");
    return n;
}

} // namespace engine
