/*
 * Works out the size at which a label fits its box, measuring with TextLayout and a regular or
 * bold font. Single lines are scaled once by ratio, while wrapped text is tried at falling sizes
 * because its line breaks change with size.
 */
#include "frontend/text/TextFit.h"

#include "engine/ui/Text.h"
#include "frontend/text/TextLayout.h"
#include "frontend/text/Utf8.h"

#include <algorithm>

namespace frontend {

namespace {
/// Canvas units a line may exceed its box by: glyph rounding at the screen's pixel size.
constexpr float kSlack = 1;
} // namespace

float TextFit::smallestShare(float fontSize) {
    // Returning 1 here keeps a zero size out of the division below. Sizes at or under the readable
    // minimum also get 1, so they never shrink.
    if (fontSize <= 0)
        return 1;
    return std::clamp(engine::Text::kMinReadableSize / fontSize, kMinFit, 1.0f);
}

TextFit::TextFit(const std::string& regularFont, const std::string& boldFont) {
    fonts_[0] = Font::load(regularFont);
    fonts_[1] = Font::load(boldFont);
}

std::optional<float> TextFit::drawnSize(std::string_view utf8, float fontSize, bool bold, bool wrap,
                                        engine::Vec2 box) const {
    const Font* font = fonts_[bold ? 1 : 0].get();
    if (!font || utf8.empty())
        return fontSize;
    std::u32string text = decodeUtf8(utf8);
    float smallest = fontSize * smallestShare(fontSize);
    if (!wrap) {
        float width = TextLayout::measure(*font, text, fontSize);
        // Width grows in proportion to size, so one division is enough: 200 units wide at size 20
        // in a box of 150 gives 15, unless the floor is higher.
        float size = width > box.x ? std::max(smallest, fontSize * box.x / width) : fontSize;
        if (TextLayout::measure(*font, text, size) > box.x + kSlack)
            return std::nullopt;
        return size;
    }
    // From 20 the tries go 20, 18, 16.2 and so on. The max makes the last try land exactly on the
    // smallest size, where the test below ends the loop.
    for (float size = fontSize;; size = std::max(smallest, size * kFitStep)) {
        size_t lines = TextLayout::lines(*font, text, size, box.x).size();
        // Three lines at size 20 need 3 * 20 * 1.17 = 70.2 units of height.
        if (float(lines) * size * kLineHeightEm <= box.y + kSlack)
            return size;
        if (size <= smallest)
            return std::nullopt;
    }
}

float TextFit::capHeightShare(const engine::Text& text) const {
    const std::unique_ptr<Font>& font = fonts_[text.bold ? 1 : 0];
    float share = font ? font->capHeightShare() : 0;
    return share > 0 ? share : kUsualCapShare;
}

std::optional<float> TextFit::drawnSize(const engine::Text& text, engine::Vec2 box) const {
    return drawnSize(text.text, float(text.fontSize), text.bold, text.wrap, box);
}

} // namespace frontend
