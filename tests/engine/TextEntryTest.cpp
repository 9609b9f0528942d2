// One-line text entry: what a field keeps of what arrives, counted as a reader counts
// characters.

#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::InputField;

TEST(TextEntry, CharactersCountAsAReaderSeesThem) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t count;
        std::string firstTwo, withoutLast;
    };
    const std::vector<Case> cases{
        {"plain", "abc", 3, "ab", "ab"},
        {"precomposed", "Zoë", 3, "Zo", "Zo"},
        {"a combining mark", "Zoe\u0308!", 4, "Zo", "Zoe\u0308"},
        {"two marks on one letter", "a\u0301\u0323b", 2, "a\u0301\u0323b", "a\u0301\u0323"},
        {"Han", "李小龍", 3, "李小", "李小"},
        {"an emoji family joined by U+200D", "\U0001F468\u200D\U0001F469\u200D\U0001F467x", 2,
         "\U0001F468\u200D\U0001F469\u200D\U0001F467x",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"a skin tone", "\U0001F44D\U0001F3FDok", 3, "\U0001F44D\U0001F3FDo",
         "\U0001F44D\U0001F3FDo"},
        {"Hangul from jamo", "\u1100\u1161\u11A8\u1100\u1161", 2, "\u1100\u1161\u11A8\u1100\u1161",
         "\u1100\u1161\u11A8"},
        {"letters glued by U+200D stay apart", "W\u200DW\u200DW", 3, "W\u200DW\u200D",
         "W\u200DW\u200D"},
        {"a flag of two regional indicators", "\U0001F1EB\U0001F1F7a", 2, "\U0001F1EB\U0001F1F7a",
         "\U0001F1EB\U0001F1F7"},
        {"a Devanagari conjunct", "\u0915\u094D\u0937\u093Fa", 2, "\u0915\u094D\u0937\u093Fa",
         "\u0915\u094D\u0937\u093F"},
        {"empty", "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::u32string chars = engine::decodeUtf8(c.text);
        EXPECT_EQ(engine::characterCount(chars), c.count);
        EXPECT_EQ(engine::encodeUtf8(engine::firstCharacters(chars, 2)), c.firstTwo);
        EXPECT_EQ(engine::encodeUtf8(engine::withoutLastCharacter(chars)), c.withoutLast);
    }
}

class InputFieldTest : public testing_support::EngineTest {
protected:
    // Makes a new object on each call, so cases in a loop never share text. The world owns the
    // field; the reference is only borrowed.
    InputField& field(int limit) {
        auto& f = *world().create("Field").AddComponent<InputField>();
        f.characterLimit = limit;
        return f;
    }
};

TEST_F(InputFieldTest, KeepsWellFormedTextWithoutControlsUpToItsLimit) {
    struct Case {
        const char* what;
        std::vector<std::string> typed;
        std::string kept;
    };
    // Each string is a separate call to type, so the lone lead byte "\xc3" must not wait and
    // combine with the "y" after it. "\xed\xa0\x80" is a surrogate written as UTF-8, which is
    // invalid. With the limit of 5, three Han characters leave room for "Zo". After "abcde" the
    // accent still enters because the count stays 5, while "f" would be the sixth.
    const std::vector<Case> cases{
        {"controls are dropped as typed",
         {"a", "\t", "b", "\r\n", "\x1b", "c", "\x7f", "\u0085"},
         "abc"},
        {"bad bytes and lone halves never get in",
         {"x", "\xff", "\xc3", "y", "\xed\xa0\x80"},
         "xy"},
        {"the limit counts characters", {"李小龍", "Zoë", "abc"}, "李小龍Zo"},
        {"a mark at the limit joins its letter", {"abcde", "\u0301", "f"}, "abcde\u0301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputField& f = field(5);
        for (const std::string& t : c.typed)
            f.type(t);
        EXPECT_EQ(f.text, c.kept);
        EXPECT_TRUE(engine::isValidUtf8(f.text));
    }
}

TEST_F(InputFieldTest, BackspaceTakesTheLastCharacterWithItsMarks) {
    // A characterLimit of 0 does not cut the text: all four characters are kept, and the first
    // backspace removes the thumb together with its skin tone.
    InputField& f = field(0);
    f.setText("Zoe\u0308\U0001F44D\U0001F3FD");
    f.backspace();
    EXPECT_EQ(f.text, "Zoe\u0308");
    f.backspace();
    EXPECT_EQ(f.text, "Zo");
}

TEST_F(InputFieldTest, KeepsWholeCharactersWithinItsByteLimit) {
    std::string stacked = "c";
    for (int i = 0; i < 10; ++i)
        stacked += "\u0301"; // one character of 21 bytes
    struct Case {
        std::vector<std::string> typed;
        std::string kept;
    };
    // The field allows 8 characters and 12 bytes, and whichever is reached first decides. The
    // 21-byte character is refused whole, yet "d" still fits after it. Five two-byte letters after
    // "ab" make exactly 12 bytes; a sixth would be character 8 but byte 14. After "abcdef" the
    // third letter would fit in 12 bytes but would be character 9.
    const std::vector<Case> cases{
        {{"ab", stacked, "d"}, "abd"},
        {{"ab", "\u00e9\u00e9\u00e9\u00e9\u00e9"}, "ab\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {{"ab", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"}, "ab\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {{"abcdef", "\u00e9\u00e9\u00e9"}, "abcdef\u00e9\u00e9"},
    };
    for (const Case& c : cases) {
        InputField& f = field(8);
        f.byteLimit = 12;
        for (const std::string& t : c.typed)
            f.type(t);
        EXPECT_EQ(f.text, c.kept);
    }
}

} // namespace
