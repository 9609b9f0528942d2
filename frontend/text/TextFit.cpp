#include "frontend/text/TextFit.h"

#include "engine/ui/Text.h"
#include "frontend/text/TextLayout.h"
#include "frontend/text/Utf8.h"

namespace frontend {

namespace {
/// Canvas units a line may exceed its box by: glyph rounding at the screen's pixel size.
constexpr float kSlack = 1;
} // namespace

TextFit::TextFit(const std::string& regularFont, const std::string& boldFont) {
    fonts_[0] = Font::load(regularFont);
    fonts_[1] = Font::load(boldFont);
}

bool TextFit::fits(std::string_view utf8, float fontSize, bool bold, bool wrap,
                   engine::Vec2 box) const {
    const Font* font = fonts_[bold ? 1 : 0].get();
    if (!font || utf8.empty())
        return true;
    std::u32string text = decodeUtf8(utf8);
    float size = fontSize * kMinFit;
    if (!wrap)
        return TextLayout::measure(*font, text, size) <= box.x + kSlack;
    size_t lines = TextLayout::lines(*font, text, size, box.x).size();
    return float(lines) * size * kLineHeightEm <= box.y + kSlack;
}

bool TextFit::fits(const engine::Text& text, engine::Vec2 box) const {
    return fits(text.text, float(text.fontSize), text.bold, text.wrap, box);
}

} // namespace frontend
