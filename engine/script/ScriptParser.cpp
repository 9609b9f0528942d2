#include "engine/script/ScriptParser.h"

#include "engine/script/ScriptError.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kIntPrefix = "int:";
constexpr std::size_t kShownOfOverlongLine = 40;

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

/// A line past the limit is refused whole; its text in the report is cut short.
bool overlong(std::string_view raw, ScriptLine& line) {
    if (raw.size() <= ScriptParser::kMaxLineLength)
        return false;
    line.text = std::string(raw.substr(0, kShownOfOverlongLine)) + "...";
    line.error = "a line may hold at most " + std::to_string(ScriptParser::kMaxLineLength) +
                 " characters, this one holds " + std::to_string(raw.size());
    return true;
}

} // namespace

std::vector<ScriptToken> ScriptParser::tokenize(std::string_view line) {
    std::vector<ScriptToken> tokens;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && blank(line[i]))
            ++i;
        if (i == n || line[i] == '#')
            return tokens;
        ScriptToken token;
        if (line[i] == '"') {
            token.quoted = true;
            std::size_t start = i++;
            while (true) {
                if (i == n)
                    throw ScriptError("the string starting at column " + std::to_string(start + 1) +
                                      " is not closed");
                char c = line[i++];
                if (c == '"')
                    break;
                if (c == '\\') {
                    if (i == n || (line[i] != '"' && line[i] != '\\'))
                        throw ScriptError("only \\\" and \\\\ may follow a backslash (column " +
                                          std::to_string(i) + ")");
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
        tokens.push_back(std::move(token));
    }
}

std::vector<ScriptLine> ScriptParser::lines(std::string_view text) {
    std::vector<ScriptLine> out;
    int number = 0;
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ScriptLine line{++number, {}, {}, {}};
        if (overlong(raw, line)) {
            out.push_back(std::move(line));
            continue;
        }
        line.text = std::string(trim(raw));
        try {
            line.tokens = tokenize(raw);
        } catch (const ScriptError& e) {
            line.error = e.what();
        }
        if (!line.tokens.empty() || !line.error.empty())
            out.push_back(std::move(line));
    }
    return out;
}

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
