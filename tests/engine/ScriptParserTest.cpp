/*
 * Checks how script text becomes commands, stage by stage: a line is split into tokens, the lines
 * are numbered, repeat blocks are written out, and tokens are read as values, field paths or
 * commands. Whether a token was quoted is carried through the stages, since it decides between
 * text and a number, boolean or path. Errors come in two forms: a single bad line keeps its reason
 * with it so that the rest still runs, while direct parsing calls and an oversized script throw.
 */
#include "engine/script/ScriptParser.h"

#include "engine/script/ScriptCommand.h"
#include "engine/script/ScriptError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

// The flag records whether the token was quoted. It is part of the comparison, so a tokenizer that
// returned the right text but lost the quotes would fail.
ScriptToken word(std::string text) {
    return {std::move(text), false};
}
ScriptToken quoted(std::string text) {
    return {std::move(text), true};
}

// A # opens a comment only where a new token could begin: within quotes or inside a word such as
// a#b it is plain text. An empty pair of quotes still yields a token, so a command can tell an
// empty argument from a missing one.
TEST(ScriptParser, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<ScriptToken> tokens;
    };
    const std::vector<Case> cases = {
        {"wait 1.5", {word("wait"), word("1.5")}},
        {"  press\tGameManager.Play  ", {word("press"), word("GameManager.Play")}},
        {R"(expect log "a \"b\" \\ c")", {word("expect"), word("log"), quoted(R"(a "b" \ c)")}},
        {R"(journal "# not a comment" # a comment)", {word("journal"), quoted("# not a comment")}},
        {"key a#b", {word("key"), word("a#b")}},
        {R"(expect journal "")", {word("expect"), word("journal"), quoted("")}},
        {"   # only a comment", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptParser::tokenize(c.line), c.tokens) << c.line;
}

// Covers a quote left open, an escape other than \" or \\, quotes that touch a word on either
// side, and a line that ends right after a backslash.
TEST(ScriptParser, RejectsBrokenQuoting) {
    for (const char* line : {R"(log "open)", R"(log "bad \n escape")", R"(log "x"y)", R"(log a"b")",
                             R"(log "ends in \)"})
        EXPECT_THROW(ScriptParser::tokenize(line), ScriptError) << line;
}

// Blank and comment lines are dropped but still counted, so the three results are numbered 3, 4
// and 5 as in the source. Indentation and the carriage return are stripped. The line with the open
// quote is kept with its text and an error, and the line after it is read normally.
TEST(ScriptParser, KeepsLineNumbersAndReportsBadLines) {
    std::vector<ScriptLine> lines =
        ScriptParser::lines("# heading\n\nframes 1\r\n  expect log \"open\nquit");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].text, "frames 1");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].text, "expect log \"open");
    EXPECT_NE(lines[1].error.find("not closed"), std::string::npos);
    EXPECT_EQ(lines[2].number, 5);
    EXPECT_TRUE(lines[2].error.empty());
}

/// The unrolled script as "number:text" per line, with "!error" after a line that has one.
std::vector<std::string> unrolled(std::string_view script) {
    std::vector<std::string> out;
    ScriptProgram program = ScriptParser::unroll(ScriptParser::lines(script));
    // The order holds indexes into the lines, so a repeated line is stored once and keeps its
    // source number in each copy.
    for (std::uint32_t index : program.order) {
        const ScriptLine& line = program.lines[index];
        out.push_back(std::to_string(line.number) + ":" + line.text +
                      (line.error.empty() ? "" : "!" + line.error));
    }
    return out;
}

// A nested block is written out within each pass of the outer one: two passes of (a, a, b) give
// six lines. A count of 0 removes the block. A stray "end" stays in place as a line that carries
// an error.
TEST(ScriptParser, WritesOutRepeatBlocks) {
    struct Case {
        const char* script;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"repeat 2\nframes 1\nend\nquit", {"2:frames 1", "2:frames 1", "4:quit"}},
        {"repeat 2\nrepeat 2\nkey a\nend\nkey b\nend",
         {"3:key a", "3:key a", "5:key b", "3:key a", "3:key a", "5:key b"}},
        // An odd count: the last copy is shorter than the lines written so far.
        {"repeat 5\nkey a\nkey b\nend",
         {"2:key a", "3:key b", "2:key a", "3:key b", "2:key a", "3:key b", "2:key a", "3:key b",
          "2:key a", "3:key b"}},
        {"repeat 0\nframes 1\nend\nquit", {"4:quit"}},
        {"frames 1\nend", {"1:frames 1", "2:end!end without repeat"}},
        // A refused block is left out; its head carries the reason.
        {"repeat 3\nframes 1", {"1:repeat 3!repeat without end"}},
        {"repeat x\nframes 1\nend\nquit", {"1:repeat x!'x' is not a number", "4:quit"}},
        {"repeat 1.5\nframes 1\nend",
         {"1:repeat 1.5!repeat takes a whole number from 0 to 100000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unrolled(c.script), c.lines) << c.script;
}

// Exactly 1,000,000 lines are allowed and one more is not: 100000 times 10 reaches the bound. In
// the first case the inner block fits by itself, but the outer one would make ten billion lines,
// so the outer head carries the error.
TEST(ScriptParser, BoundsTheLinesAScriptRuns) {
    const std::string million = "repeat 100000\nrepeat 10\nframes 1\nend\nend\n";
    const std::string over = "the script would run more than 1000000 lines";
    struct Case {
        std::string script;
        // Counts refused lines too, because each leaves one entry that reports its error: a full
        // million plus one refused block is 1000001.
        std::size_t runs;
        std::vector<std::string> refused; // the lines that carry the bound's error
    };
    const std::vector<Case> cases = {
        {"repeat 100000\nrepeat 100000\nframes 1\nend\nend", 1, {"1:repeat 100000!" + over}},
        {million, 1000000, {}},
        {million + "repeat 2\nframes 1\nend", 1000001, {"6:repeat 2!" + over}},
        // Past the bound, a plain line does not make room for another block.
        {million + "frames 1\nrepeat 100000\nframes 1\nend",
         1000002,
         {"6:frames 1!" + over, "7:repeat 100000!" + over}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        std::vector<std::string> lines = unrolled(c.script);
        EXPECT_EQ(lines.size(), c.runs);
        std::vector<std::string> refused;
        // The "!" marks an error in the unrolled form, and none of these scripts contains one of
        // its own.
        for (const std::string& line : lines)
            if (line.find('!') != std::string::npos)
                refused.push_back(line);
        EXPECT_EQ(refused, c.refused);
    }
}

// Comments and blank lines do not count towards the bound but do count in line numbers. Each pass
// adds three source lines and one command, so after 200000 passes the next line is number 600001.
TEST(ScriptParser, BoundsTheLinesAScriptHolds) {
    std::string script;
    for (std::size_t i = 0; i < ScriptParser::kMaxLines; ++i)
        script += "frames 0\n# a comment\n\n";
    EXPECT_EQ(ScriptParser::lines(script).size(), ScriptParser::kMaxLines);
    // A script past this bound is refused as a whole by an exception, unlike a bad line, which
    // would carry its own error. The try block is used so that the message can be compared
    // exactly.
    try {
        ScriptParser::lines(script + "frames 0\n");
        ADD_FAILURE() << "a line past the bound was read";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "a script may hold at most 200000 lines; line 600001 is past them");
    }
}

TEST(ScriptParser, BoundsTheNestingOfRepeatBlocks) {
    auto nested = [](std::size_t depth, bool closed) {
        std::string script;
        for (std::size_t i = 0; i < depth; ++i)
            script += "repeat 1\n";
        script += "frames 1\n";
        for (std::size_t i = 0; closed && i < depth; ++i)
            script += "end\n";
        return script + "quit\n";
    };
    const std::string refused = "!a script may nest at most 64 'repeat', this one nests ";
    EXPECT_EQ(unrolled(nested(64, true)), (std::vector<std::string>{"65:frames 1", "130:quit"}));
    // The block past the limit is left out; the blocks around it and the lines after them stay.
    EXPECT_EQ(unrolled(nested(65, true)),
              (std::vector<std::string>{"65:repeat 1" + refused + "65", "132:quit"}));
    // The message gives the full depth, not the point where the limit was crossed, and extreme
    // nesting must be handled as calmly as one level too many.
    EXPECT_EQ(unrolled(nested(50000, true)),
              (std::vector<std::string>{"65:repeat 1" + refused + "50000", "100002:quit"}));
    // Without their ends, the outermost block reports that, and the rest is left out with it.
    EXPECT_EQ(unrolled(nested(70, false)),
              (std::vector<std::string>{"1:repeat 1!repeat without end"}));
}

TEST(ScriptParser, ReadsValues) {
    struct Case {
        ScriptToken token;
        Value value;
    };
    const std::vector<Case> cases = {
        {word("3"), 3.0},         {word("-2.5"), -2.5},
        {word("+4"), 4.0},        {word(".5"), 0.5},
        {word("1e3"), 1000.0},    {word("true"), true},
        {word("false"), false},   {quoted("3"), "3"},
        {quoted("true"), "true"}, {word("MainMenu"), "MainMenu"},
        {word("inf"), "inf"},     {word("nan"), "nan"},
        {word("-"), "-"},         {word("v1.2"), "v1.2"},
        {quoted("A.b"), "A.b"},   {word("int:3"), "int:3"},
    };
    for (const Case& c : cases) {
        Operand operand = ScriptParser::operand(c.token);
        EXPECT_FALSE(operand.path) << c.token.text;
        EXPECT_EQ(operand.literal, c.value) << c.token.text;
    }
}

// Indexes belong to the segment they follow, so the path has three segments, not five.
TEST(ScriptParser, ReadsFieldPathsWithIndexes) {
    Operand operand = ScriptParser::operand(word("WeaponSelectionHandler[1].coins[2].x"));
    ASSERT_TRUE(operand.path);
    const auto& segments = operand.path->segments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].name, "WeaponSelectionHandler");
    EXPECT_EQ(segments[0].indexes, std::vector<std::size_t>{1});
    EXPECT_EQ(segments[1].name, "coins");
    EXPECT_EQ(segments[1].indexes, std::vector<std::size_t>{2});
    EXPECT_EQ(segments[2].name, "x");
    EXPECT_TRUE(segments[2].indexes.empty());
    // The parent drops the last segment and keeps the indexes of the one before it.
    EXPECT_EQ(operand.path->parent().text(), "WeaponSelectionHandler[1].coins[2]");

    auto grid = FieldPath::parse("Grid.cells[3][14]");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->segments()[1].indexes, (std::vector<std::size_t>{3, 14}));

    // Each of these must both fail and give a reason: empty segments, brackets that are unpaired
    // or hold no plain number, a name that starts with a digit, and a space.
    for (const char* bad : {"A..b", "A.b[", "A.b[x]", "A.b[-1]", "A.", "A.b]", "A.2b", "A b"}) {
        std::string error;
        EXPECT_FALSE(FieldPath::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ScriptParser, ComparesValuesAsTheConditionsDo) {
    struct Case {
        Value actual;
        CompareOp op;
        Value expected;
        bool holds;
    };
    const std::vector<Case> cases = {
        {2.0000001, CompareOp::Equal, 2.0, true},
        {static_cast<double>(0.1f), CompareOp::Equal, 0.1, true},
        {static_cast<double>(1234.5678f), CompareOp::Equal, 1234.5678, true},
        {2.001, CompareOp::Equal, 2.0, false},
        {1.9999999999, CompareOp::GreaterEqual, 2.0, true},
        {1.9999999999, CompareOp::Less, 2.0, false},
        {1.0, CompareOp::Less, 2.0, true},
        {3.0, CompareOp::NotEqual, 3.0, false},
        {"3", CompareOp::Equal, 3.0, true},
        {"abc", CompareOp::Less, "abd", true},
        {"abc", CompareOp::Equal, "abc", true},
        {true, CompareOp::Equal, true, true},
        {true, CompareOp::NotEqual, false, true},
        {true, CompareOp::Equal, 1.0, false},
        {Value{}, CompareOp::NotEqual, 1.0, true},
        {"x", CompareOp::Equal, 1.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareValues(c.actual, c.op, c.expected), c.holds)
            << describeValue(c.actual) << " " << compareOpText(c.op) << " "
            << describeValue(c.expected);
    // Values of unlike kinds can be unequal, but they have no order. So "x" == 1 is simply false,
    // whereas "x" > 1 throws, and so does ordering two booleans or an absent value.
    EXPECT_THROW(compareValues(true, CompareOp::Less, false), ScriptError);
    EXPECT_THROW(compareValues("x", CompareOp::Greater, 1.0), ScriptError);
    EXPECT_THROW(compareValues(Value{}, CompareOp::Less, 1.0), ScriptError);
}

std::vector<ScriptToken> tokens(const char* line) {
    return ScriptParser::tokenize(line);
}

TEST(ScriptParser, ReadsCommands) {
    auto until =
        std::get<ScriptCommand::Until>(ScriptCommand::parse(tokens("until scene A within 2")).kind);
    EXPECT_EQ(until.within, 2);
    // Here "within" is the value being compared with, not a time limit, because no number follows
    // it. The limit stays at its default.
    auto untilDefault =
        std::get<ScriptCommand::Until>(ScriptCommand::parse(tokens("until X.y == within")).kind);
    EXPECT_EQ(untilDefault.within, ScriptCommand::kDefaultUntilSeconds);

    auto call =
        std::get<ScriptCommand::Call>(ScriptCommand::parse(tokens("call A[1].b.Op 3")).kind);
    // The last segment of the path is the operation and everything before it is the target, index
    // included.
    EXPECT_EQ(call.target.text(), "A[1].b");
    EXPECT_EQ(call.operation, "Op");
    ASSERT_TRUE(call.argument);
    EXPECT_EQ(call.argument->literal, Value{3.0});

    auto pref =
        std::get<ScriptCommand::Pref>(ScriptCommand::parse(tokens("pref Level int:-4")).kind);
    // With the int: prefix the preference is an int. A bare 5 is stored as the text "5", although
    // the same word would be a number in a condition.
    EXPECT_EQ(std::get<int>(pref.value), -4);
    auto text = std::get<ScriptCommand::Pref>(ScriptCommand::parse(tokens("pref Name 5")).kind);
    EXPECT_EQ(std::get<std::string>(text.value), "5");

    auto ext = std::get<ScriptCommand::Extension>(ScriptCommand::parse(tokens("ad close")).kind);
    EXPECT_EQ(ext.name, "ad");
    EXPECT_EQ(ext.args, std::vector<ScriptToken>{word("close")});
    // An unknown word is not a parse error: it becomes an extension command, and whether anyone
    // registered that name is decided later by the driver.
    EXPECT_TRUE(std::holds_alternative<ScriptCommand::Extension>(
        ScriptCommand::parse(tokens("aim-nearest-enemy")).kind));
}

// Each line breaks one rule: a missing, surplus or unreadable argument, a negative or fractional
// count, or an index where press or a call's operation allows none. 3000000000 is a whole number
// but exceeds a 32-bit int, whose maximum is 2147483647. A quoted first word is no command, and a
// quoted "X.y" is text, so it cannot name the field to check.
TEST(ScriptParser, RejectsMiswrittenCommands) {
    for (const char* line : {
             "wait",
             "wait x",
             "wait -1",
             "wait 1 2",
             "frames 1.5",
             "frames -1",
             "until",
             "until scene A within",
             "until scene A within x",
             "press Counter",
             "press X[1].Y",
             "call Counter",
             "call X.Op[1]",
             "set Counter.value",
             "set Counter 1",
             "pref K",
             "pref K int:x",
             "pref K int:1.5",
             "pref K int:3000000000",
             "key",
             "hold Fire",
             "hold Fire x",
             "axis Fire x",
             "tap 1",
             "tap x 2",
             "type Field",
             "focus sideways",
             "mark now",
             "quit now",
             "dump A B",
             "\"say\" hello",
             "expect",
             "expect nosuch",
             "expect scene",
             "expect count X ~ 3",
             "expect count X == many",
             "expect X.y == ",
             "expect X.y = 3",
             "expect timescale fast",
             "expect audiopause maybe",
             "expect journal-order \"A\"",
             "expect time > soon",
             "expect pref K == ",
             "expect pref K == int:1.5",
             "expect not",
             "expect \"X.y\" == 1",
         })
        EXPECT_THROW(ScriptCommand::parse(tokens(line)), ScriptError) << line;
}

} // namespace
