#pragma once

#include "frontend/text/GlyphAtlas.h"
#include "frontend/text/TextLayout.h"
#include "frontend/ui/IconPainter.h"
#include "frontend/ui/UiBatch.h"
#include "frontend/ui/UiScaler.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class GlProgram;

struct UiOptions {
    engine::Vec2 reference = UiScaler::kDefaultReference;
    float match = 0.5f; // 0 matches the reference width, 1 its height
    std::string regularFont = Font::kDejaVuSans;
    std::string boldFont = Font::kDejaVuSansBold;
    /// Drawn for characters neither face has; empty: none.
    std::string fallbackFont = Font::findFallback();
};

/// The 2D pass over the 3D scene. Calls between `begin` and `end` take reference-space
/// rectangles (see UiScaler) and are drawn in call order, in one draw call per glyph page used.
/// A face whose font file is missing logs one error at creation and draws no text.
class UiRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int vertices = 0;
    };

    static std::unique_ptr<UiRenderer> create(const UiOptions& options, std::string& error);
    ~UiRenderer();
    // Moved into after a lost context, so the painters that hold it keep drawing through it.
    UiRenderer& operator=(UiRenderer&&) noexcept;

    /// How the reference space fits the drawable from the next `begin` on (see UiScaler).
    void setMatch(float match) { scaler_.setMatch(match); }
    void setMaxScale(float pixelsPerUnit) { scaler_.setMaxScale(pixelsPerUnit); }
    void begin(int drawableWidth, int drawableHeight);
    void drawBox(const UiRect& rect, const BoxStyle& style);
    void drawImage(const UiRect& rect, engine::Color color, const ImageFill& fill,
                   float radius = 0);
    /// A filled outline in reference units that every ray from `centre` crosses once.
    void drawPolygon(engine::Vec2 centre, std::span<const engine::Vec2> outline,
                     engine::Color color);
    /// The band between two closed outlines in reference units (see UiBatch::band).
    void drawBand(std::span<const engine::Vec2> outer, std::span<const engine::Vec2> inner,
                  engine::Color outerColor, engine::Color innerColor);
    /// The icon fills the largest square centred in `rect`.
    void drawIcon(Icon icon, const UiRect& rect, engine::Color color);
    void drawText(std::string_view utf8, const UiRect& rect, const TextStyle& style);
    void end();

    /// Width of the widest line in reference units, as `drawText` would lay it out unwrapped.
    float measureText(std::string_view utf8, const TextStyle& style) const;
    /// The lines `drawText` would draw for this width with wrapping on.
    std::vector<std::string> wrapText(std::string_view utf8, float width,
                                      const TextStyle& style) const;

    const UiScaler& scaler() const { return scaler_; }
    bool hasFont(FontFace face) const { return fonts_[size_t(face)] != nullptr; }
    const Stats& stats() const { return stats_; }
    const GlyphAtlas& atlas() const { return atlas_; }
    /// What the calls since `begin` would draw, as a digest (see UiBatch::digest).
    std::uint64_t digest() const { return batch_.digest(); }

private:
    struct Gpu;

    UiRenderer(const UiOptions& options, std::unique_ptr<GlProgram> program,
               std::unique_ptr<GlProgram> plain);
    UiRect toPixels(const UiRect& r) const;
    int pixelSize(const TextStyle& style) const;
    void emitText(const Font& font, int face, std::u32string_view text,
                  const std::vector<TextLayout::Line>& lines, int px, const UiRect& rect,
                  const TextStyle& style, engine::Vec2 offset, engine::Color color);
    /// One glyph with its pen at `at` on the baseline; the missing glyph draws as a box.
    void emitGlyph(const Font& font, int face, int px, int glyph, engine::Vec2 at, float ascent,
                   engine::Color color);
    void uploadPages();

    UiScaler scaler_;
    std::array<std::unique_ptr<Font>, 2> fonts_;
    GlyphAtlas atlas_;
    UiBatch batch_;
    std::unique_ptr<Gpu> gpu_;
    Stats stats_;
};

} // namespace frontend
