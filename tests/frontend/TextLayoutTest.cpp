/*
 * Tests the way from UTF-8 bytes to drawable glyphs: decoding, font measurements, fitting and
 * wrapping, baking into an atlas, and shaping of scripts whose letters join or change order.
 * Expected widths are mostly measured with the font itself and then scaled or compared, so few
 * pixel values are fixed here. Tests that need an installed font are skipped without it, while
 * those for decoding, load errors and the need for shaping run anywhere. FontTest shares one
 * loaded font among its tests; the shaper tests load their own, as one of them adds a fallback
 * face.
 */
#include "frontend/text/TextLayout.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "frontend/text/GlyphAtlas.h"
#include "frontend/text/TextFit.h"
#include "frontend/text/TextShaper.h"
#include "frontend/text/Utf8.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesBadSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // Each bad sequence becomes a single replacement character, and decoding resumes at the next
    // byte that is not part of it, so the z after a cut-short sequence survives. A hex escape
    // swallows all hex digits that follow it, so a new case cannot put a letter from a to f
    // directly after one.
    const Case cases[] = {
        {"Abc", U"Abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},             // two bytes
        {"\xD0\x9F\xD1\x80\xD0\xB8", U"\u041F\u0440\u0438"}, // Cyrillic
        {"\xE2\x82\xAC", U"\u20AC"},                         // three bytes
        {"\xF0\x9F\x92\x80", U"\U0001F480"},                 // four bytes
        {"a\xFFz", U"a\uFFFDz"},                             // not a lead byte
        {"\xE2\x82z", U"\uFFFDz"},                           // cut short
        {"\xC0\xAF", U"\uFFFD"},                             // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"},                         // a surrogate
        {"\x80", U"\uFFFD"},                                 // a lone continuation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
        // A replaced sequence cannot be turned back: U+FFFD encodes to its own three bytes, not to
        // the bad input.
        if (c.out.find(kReplacementCharacter) == std::u32string::npos) {
            EXPECT_EQ(encodeUtf8(c.out), c.in);
        }
    }
}

class FontTest : public ::testing::Test {
protected:
    // Loaded once for the suite. release() hands ownership to the static pointer, which
    // TearDownTestSuite deletes; it is null if the load failed.
    static void SetUpTestSuite() { font_ = Font::load(Font::kDejaVuSans).release(); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        if (!font_)
            GTEST_SKIP() << "DejaVu Sans is not installed at " << Font::kDejaVuSans;
    }
    // Makes line breaks visible as bars, taking begin and end as offsets into text with end
    // excluded. No bar is written while the result is empty, so empty lines at the very start do
    // not show.
    static std::u32string join(std::u32string_view text,
                               const std::vector<TextLayout::Line>& lines) {
        std::u32string out;
        for (const auto& l : lines) {
            if (!out.empty())
                out += U'|';
            out += text.substr(l.begin, l.end - l.begin);
        }
        return out;
    }
    static Font* font_;
};

Font* FontTest::font_ = nullptr;

TEST_F(FontTest, HasLatinCyrillicAndGreekButNotHan) {
    for (char32_t c : {U'A', U'\u00E9', U'\u0416', U'\u03A9'})
        EXPECT_NE(font_->glyphIndex(c), 0) << uint32_t(c);
    // Index 0 stands for a character the font does not have.
    EXPECT_EQ(font_->glyphIndex(U'\u6F22'), 0);
    // The missing glyph still takes room, so a box can stand in for it.
    EXPECT_NEAR(font_->advance(0, 20), Font::kMissingAdvance * 20, 1e-4f);
}

TEST_F(FontTest, WidthsScaleWithSizeAndAddUp) {
    float hello = TextLayout::width(*font_, U"Hello", 20);
    EXPECT_GT(hello, 20);
    EXPECT_NEAR(TextLayout::width(*font_, U"Hello", 40), 2 * hello, 0.01f);
    float a = TextLayout::width(*font_, U"ab", 20), b = TextLayout::width(*font_, U"cd", 20);
    // The wider tolerance leaves room for a small adjustment where the two halves meet.
    EXPECT_NEAR(TextLayout::width(*font_, U"abcd", 20), a + b, 1.0f);
    // The width of several lines is that of the widest one, here the first.
    EXPECT_NEAR(TextLayout::measure(*font_, U"Hello\nHi", 20), hello, 1e-4f);
}

// drawnSize returns an empty optional when the text cannot fit at any size it is allowed to shrink
// to, and otherwise the size to draw at.
TEST_F(FontTest, ALabelShrinksToFitButNeverBelowTheSmallestReadableSize) {
    TextFit fit(Font::kDejaVuSans, Font::kDejaVuSansBold);
    constexpr float kMin = engine::Text::kMinReadableSize;
    const std::string text = "CONTINUE";
    float width = TextLayout::measure(*font_, U"CONTINUE", 40);
    // Room to spare: drawn at its own size; a bit short: shrunk to the box's width.
    EXPECT_EQ(fit.drawnSize(text, 40, false, false, {width + 10, 60}), 40.0f);
    // Width grows in proportion to size, so three quarters of the width needs 40 * 0.75 = 30.
    EXPECT_NEAR(*fit.drawnSize(text, 40, false, false, {width * 0.75f, 60}), 30, 0.01f);
    // A 40 unit label could shrink to 24 by share, a 26 unit one only to the readable floor.
    EXPECT_NEAR(*fit.drawnSize(text, 40, false, false, {width * 0.6f, 60}), 24, 0.01f);
    // Half the width would need size 20, below the 24 that the share allows.
    EXPECT_FALSE(fit.drawnSize(text, 40, false, false, {width * 0.5f, 60}));
    // This box needs 26 * 0.6 = 15.6. The share would permit that, but the readable floor is
    // higher, so there is no size to return.
    EXPECT_FALSE(fit.drawnSize(text, 26, false, false, {width * 26 / 40 * 0.6f, 60}));
    float floorWidth = TextLayout::measure(*font_, U"CONTINUE", kMin);
    EXPECT_NEAR(*fit.drawnSize(text, 26, false, false, {floorWidth, 60}), kMin, 0.01f);
    // Text set below the floor is not shrunk further; wrapped text gives up at the floor too.
    EXPECT_EQ(fit.drawnSize("OK", 14, false, false, {200, 60}), 14.0f);
    // The box is about one line high at the smallest size and as wide as "CONTINUE" alone, so the
    // longer text has no room to wrap.
    EXPECT_FALSE(fit.drawnSize("TAP TO CONTINUE NOW", 26, false, true, {floorWidth, kMin * 1.2f}));
    EXPECT_TRUE(fit.drawnSize("TAP TO CONTINUE NOW", 26, false, true, {floorWidth * 3, 120}));
}

TEST_F(FontTest, WrapsBetweenWordsWithinTheWidth) {
    std::u32string text = U"the quick brown fox jumps over the lazy dog";
    float px = 20;
    // The extra unit keeps rounding from pushing out a line that exactly fits.
    float max = TextLayout::width(*font_, U"quick brown", px) + 1;
    auto lines = TextLayout::lines(*font_, text, px, max);
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines)
        EXPECT_LE(l.width, max);
    // The space at each break belongs to neither line.
    EXPECT_EQ(join(text, lines), U"the quick|brown fox|jumps over|the lazy|dog");
}

TEST_F(FontTest, CutsAWordWiderThanTheLineAndKeepsNewlines) {
    float px = 20;
    std::u32string text = U"MMMMMMMMMMMMMMMM\n\nend";
    // Room for five letters but not six, so 16 are cut into 5, 5, 5 and 1. The two newlines then
    // leave an empty line before the last word.
    float max = TextLayout::width(*font_, U"MMMMM", px) + 0.5f;
    auto lines = TextLayout::lines(*font_, text, px, max);
    for (const auto& l : lines)
        EXPECT_LE(l.width, max);
    EXPECT_EQ(join(text, lines), U"MMMMM|MMMMM|MMMMM|M||end");
    // Without a width only the newlines break.
    EXPECT_EQ(join(text, TextLayout::lines(*font_, text, px, 0)), U"MMMMMMMMMMMMMMMM||end");
    // Empty text still has one line, not none.
    EXPECT_EQ(TextLayout::lines(*font_, U"", px, 100).size(), 1u);
}

TEST_F(FontTest, AtlasBakesEachGlyphOncePerSize) {
    GlyphAtlas atlas;
    int g = font_->glyphIndex(U'W');
    const auto& a = atlas.get(*font_, 0, 24, g);
    const auto& b = atlas.get(*font_, 0, 24, g);
    // Compares addresses: the second request must return the stored entry, not an equal copy.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.page, 0);
    EXPECT_GT(a.width, 10);
    const auto& big = atlas.get(*font_, 0, 48, g);
    // Reads a after another glyph was added, so a reference from get() has to stay valid while the
    // atlas grows.
    EXPECT_GT(big.width, a.width);
    EXPECT_EQ(atlas.glyphCount(), 2u);
    // Separate faces never share entries.
    atlas.get(*font_, 1, 24, g);
    EXPECT_EQ(atlas.glyphCount(), 3u);
    // A space has nothing to bake but is known.
    EXPECT_EQ(atlas.get(*font_, 0, 24, font_->glyphIndex(U' ')).page, -1);
}

TEST_F(FontTest, AtlasReportsFullInsteadOfOverflowing) {
    GlyphAtlas atlas;
    int g = font_->glyphIndex(U'M');
    bool sawFull = false;
    // Each size is a new entry, so the growing glyphs use up the pages well before a real text
    // would.
    for (int px = 20; px < 400 && !sawFull; px += 1) {
        const auto& glyph = atlas.get(*font_, 0, px, g);
        sawFull = atlas.full();
        // Once the atlas is full, the returned glyph need not have a page, so it is checked only
        // before that.
        if (!sawFull) {
            EXPECT_GE(glyph.page, 0);
        }
    }
    ASSERT_TRUE(sawFull);
    EXPECT_LE(atlas.pages().size(), size_t(GlyphAtlas::kMaxPages));
    atlas.reset();
    EXPECT_FALSE(atlas.full());
    // After a reset, baking starts again on the first page.
    EXPECT_EQ(atlas.get(*font_, 0, 30, g).page, 0);
}

TEST(FontLoad, MissingFileLogsAnErrorAndGivesNothing) {
    // Must exist before the load to catch what the load logs.
    engine::LogCapture log;
    EXPECT_EQ(Font::load("/nonexistent/Nope.ttf"), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Font file missing: /nonexistent/Nope.ttf"));
}

TEST(FontLoad, FileThatIsNotAFontLogsAnError) {
    engine::LogCapture log;
    std::string path = ::testing::TempDir() + "zf-not-a-font.ttf";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not a font", f);
        // Closing flushes the text, so the load below reads a complete file.
        std::fclose(f);
    }
    EXPECT_EQ(Font::load(path), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Font file unreadable"));
    std::remove(path.c_str());
}

TEST(TextShaper, ShapesOnlyWhatNeedsIt) {
    struct Case {
        std::u32string text;
        bool shaped;
    };
    // Latin and Han characters map one to one and skip the shaper. Arabic, Devanagari and Hebrew
    // need it, and so does a Latin letter followed by a combining mark.
    const Case cases[] = {
        {U"Survivor 42", false},
        {U"\u674E\u5C0F\u9F8D", false},
        {U"\u0633\u0644\u0627\u0645", true},
        {U"\u0915\u093F", true},
        {U"Zoe\u0308", true},
        {U"\u05E9\u05DC\u05D5\u05DD", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextShaper::needsShaping(c.text), c.shaped);
}

TEST(TextShaper, JoinsArabicAndLaysItRightToLeft) {
    std::unique_ptr<Font> font = Font::load(Font::kDejaVuSans);
    if (!font)
        GTEST_SKIP() << "DejaVu Sans is not installed at " << Font::kDejaVuSans;
    const int alef = font->glyphIndex(U'\u0627'), beh = font->glyphIndex(U'\u0628');
    // Alef never joins the letter after it: both stand alone, alef on the right.
    std::vector<TextShaper::Glyph> apart = TextShaper::shape(*font, U"\u0627\u0628", 28);
    ASSERT_EQ(apart.size(), 2u);
    // Glyphs come in drawing order from left to right, so the second letter of the text is first
    // here.
    EXPECT_EQ(apart[0].glyph, beh);
    EXPECT_EQ(apart[1].glyph, alef);
    // Two behs join: neither is drawn in its lone form.
    std::vector<TextShaper::Glyph> joined = TextShaper::shape(*font, U"\u0628\u0628", 28);
    ASSERT_EQ(joined.size(), 2u);
    for (const TextShaper::Glyph& g : joined) {
        // The missing glyph would also differ from beh, so it is ruled out separately.
        EXPECT_NE(g.glyph, 0);
        EXPECT_NE(g.glyph, beh);
    }
    float width = 0;
    for (const TextShaper::Glyph& g : joined)
        width += g.advance;
    // Layout has to measure such text by its shaped advances, or its lines would not match what is
    // drawn.
    EXPECT_FLOAT_EQ(TextLayout::width(*font, U"\u0628\u0628", 28), width);
}

TEST(TextShaper, DrawsDevanagariFromItsFaceWithTheVowelSignFirst) {
    std::unique_ptr<Font> font = Font::load(Font::kDejaVuSans);
    std::shared_ptr<const Font> devanagari = Font::load(Font::kScriptFaces[0]);
    if (!font || !devanagari)
        GTEST_SKIP() << "DejaVu Sans or " << Font::kScriptFaces[0] << " is not installed";
    // Added before the lookup, so that ka can be found in this face.
    font->addFallback(devanagari);
    const int ka = font->glyphIndex(U'\u0915');
    // The bits above the lower 16 number the face, with 1 for the first fallback: 0x10005 would be
    // glyph 5 of that face.
    ASSERT_EQ(ka >> 16, 1) << "ka comes from the Devanagari face";
    // The vowel sign i is written after ka and drawn before it.
    std::vector<TextShaper::Glyph> syllable = TextShaper::shape(*font, U"\u0915\u093F", 28);
    ASSERT_EQ(syllable.size(), 2u);
    EXPECT_NE(syllable[0].glyph, ka);
    EXPECT_EQ(syllable[1].glyph, ka);
    // Also rules out the missing glyph, 0, which would pass the check that it is not ka.
    EXPECT_EQ(syllable[0].glyph >> 16, 1);
}

} // namespace
} // namespace frontend
