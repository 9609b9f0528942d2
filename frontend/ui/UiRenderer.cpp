/*
 * Collects a frame of boxes, images, outlines, icons and text into one pixel-space batch and draws
 * it with two GL programs. A frame runs from `begin`, through any number of draw calls, to `end`;
 * the order of the draw calls is the painter's order. Each draw call scales its layout units by
 * `scaler_` and appends to `batch_`. Text is first cleaned and split into lines, then placed glyph
 * by glyph, with `atlas_` supplying each picture and page. `end` orders the batch, uploads changed
 * atlas pages and issues the draws. Measuring and wrapping use the same cleaned text and rounded
 * pixel size as drawing, so their results agree with it.
 */
#include "frontend/ui/UiRenderer.h"

#include "engine/log/Log.h"
#include "frontend/gl/detail/GlProgram.h"
#include "frontend/gl/detail/VertexStream.h"
#include "frontend/text/TextShaper.h"
#include "frontend/text/Utf8.h"

#include <cmath>
#include <cstddef>
#include <filesystem>

namespace frontend {

using engine::Color;
using engine::Vec2;

namespace {

// Copies offset to the four diagonals outline a glyph all round, each copy's strokes reaching
// over the axes between them; every copy costs a glyph's worth of blended fill.
constexpr Vec2 kOutlineDirections[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
constexpr float kFillMargin = 4.0f; // pixels beyond a shape that a fill's cut never reaches
constexpr float kMissingStrokeEm = 1.0f / 14; // outline of the missing-glyph box

// Positions arrive in pixels with y growing downwards, so y is flipped on the way to clip space:
// in a viewport 800 wide, x 0, 400 and 800 become -1, 0 and 1, while y 0 becomes the top at 1. The
// attribute locations must match the table in the constructor. Border, shape and radial terms are
// flat, so every vertex of a primitive has to carry the same values.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aAtlas;
layout(location = 3) in vec4 aFill;
layout(location = 4) in vec4 aBorder;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aRadial;
uniform vec2 uViewport;
out vec2 vLocal;
out vec2 vAtlas;
out vec4 vFill;
flat out vec4 vBorder;
flat out vec4 vShape;
flat out vec4 vRadial;
void main() {
    vLocal = aLocal;
    vAtlas = aAtlas;
    vFill = aFill;
    vBorder = aBorder;
    vShape = aShape;
    vRadial = aRadial;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0,
                       1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// One formula for every shaped primitive; see UiBatch for the neutral values.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vAtlas;
in vec4 vFill;
flat in vec4 vBorder;
flat in vec4 vShape;  // half width, half height, corner radius, border width
flat in vec4 vRadial; // end edge normal, offset, union
uniform sampler2D uAtlas;
layout(location = 0) out vec4 outColor;
void main() {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    vec4 fill = vec4(vFill.rgb * vFill.a, vFill.a);
    vec4 border = vec4(vBorder.rgb * vBorder.a, vBorder.a);
    vec4 c = mix(border, fill, clamp(0.5 - d - vShape.w, 0.0, 1.0));
    float start = clamp(vLocal.x + 0.5, 0.0, 1.0); // the radial fill starts at the top
    float end = clamp(dot(vLocal, vRadial.xy) + vRadial.z + 0.5, 0.0, 1.0);
    float radial = mix(min(start, end), max(start, end), vRadial.w);
    outColor = c * (clamp(0.5 - d, 0.0, 1.0) * radial * texture(uAtlas, vAtlas).r);
}
)";

// Plain primitives: their colour alone, as the shaped formula gives it where every other term
// is 1.
constexpr const char* kPlainVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 3) in vec4 aFill;
uniform vec2 uViewport;
out vec4 vFill;
void main() {
    vFill = aFill;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0,
                       1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Colour is interpolated first and multiplied by alpha afterwards, as the blend function in `end`
// expects: white at alpha 0.5 leaves as 0.5 in all four channels.
constexpr const char* kPlainFragment = R"(#version 300 es
precision highp float;
in vec4 vFill;
layout(location = 0) out vec4 outColor;
void main() {
    outColor = vec4(vFill.rgb * vFill.a, vFill.a);
}
)";

/// Layout drops carriage returns and control characters, and treats tabs as spaces.
std::u32string cleanText(std::string_view utf8) {
    std::u32string text = decodeUtf8(utf8);
    // Tabs must survive this step or the loop below would find none to turn into spaces. Only
    // codes below the space are dropped, so "a\r\n\tb" ends up as "a\n b".
    std::erase_if(text, [](char32_t c) { return c < U' ' && c != U'\n' && c != U'\t'; });
    for (char32_t& c : text)
        if (c == U'\t')
            c = U' ';
    return text;
}

/// Glyphs sit on whole pixels at their baked size, so the nearest texel is the exact one.
void setTextureParameters() {
    // Acts on the texture bound at the time. The minifying filter must be one without mipmaps,
    // because only level 0 is ever supplied and GL's default filter would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

/// The pass's GL objects.
struct UiRenderer::Gpu {
    Gpu(std::unique_ptr<GlProgram> shaped, std::unique_ptr<GlProgram> flat)
        : program(std::move(shaped)), plain(std::move(flat)) {}

    std::unique_ptr<GlProgram> program, plain;
    // Members are initialised in the order they are declared, so the programs must stay above
    // these lookups, and both must be non-null.
    GLint viewport = program->uniform("uViewport"), plainViewport = plain->uniform("uViewport");
    GlVertexArray vao{gl::genVertexArray()};
    GlBuffer vertexBuffer{gl::genBuffer()}, indexBuffer{gl::genBuffer()};
    GlTexture whiteTexture{gl::genTexture()}; // bound for stretches that use no glyph page
    // Entry i holds atlas page i, which lets a run's page number index it directly.
    std::vector<GlTexture> pageTextures;
};

// Needs a current GL context. Returns null if either program fails; the second is not attempted
// after the first has failed, so `error` is left as the first attempt set it.
std::unique_ptr<UiRenderer> UiRenderer::create(const UiOptions& options, std::string& error) {
    auto program = GlProgram::create("ui", kVertex, kFragment, error);
    auto plain =
        program ? GlProgram::create("ui plain", kPlainVertex, kPlainFragment, error) : nullptr;
    if (!plain)
        return nullptr;
    return std::unique_ptr<UiRenderer>(
        new UiRenderer(options, std::move(program), std::move(plain)));
}

UiRenderer::UiRenderer(const UiOptions& options, std::unique_ptr<GlProgram> program,
                       std::unique_ptr<GlProgram> plain)
    : scaler_(options.reference, options.match),
      gpu_(std::make_unique<Gpu>(std::move(program), std::move(plain))) {
    // Either face may end up null here; the text methods check for that and then draw or measure
    // nothing.
    fonts_[size_t(FontFace::Regular)] = Font::load(options.regularFont);
    fonts_[size_t(FontFace::Bold)] = Font::load(options.boldFont);
    // The configured fallback goes in ahead of the script faces, so it is added to each font
    // first. Script faces are taken only where their file exists, and the `error_code` overload
    // keeps a failed lookup from throwing.
    std::vector<std::string> extra;
    if (!options.fallbackFont.empty())
        extra.push_back(options.fallbackFont);
    for (const char* path : Font::kScriptFaces)
        if (std::error_code ec; std::filesystem::exists(path, ec))
            extra.emplace_back(path);
    for (const std::string& path : extra) {
        // Loaded once and shared by both faces.
        std::shared_ptr<const Font> fallback = Font::load(path);
        for (auto& font : fonts_)
            if (font)
                font->addFallback(fallback);
    }
    // The vertex array remembers the index buffer and the attribute layout, so it must be bound
    // before both. The attributes also capture whichever array buffer is bound when they are set.
    glBindVertexArray(gpu_->vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->indexBuffer.get());
    using V = UiBatch::Vertex;
    // Colour bytes are normalised, so 255 reaches the shader as 1.0. Locations 5 and 6 each read
    // four consecutive floats, the former from `halfWidth` to `borderWidth`, so those fields of
    // the vertex must stay adjacent and in order.
    enableAttributes({{0, 2, GL_FLOAT, GL_FALSE, offsetof(V, x)},
                      {1, 2, GL_FLOAT, GL_FALSE, offsetof(V, localX)},
                      {2, 2, GL_FLOAT, GL_FALSE, offsetof(V, atlasU)},
                      {3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(V, fill)},
                      {4, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(V, border)},
                      {5, 4, GL_FLOAT, GL_FALSE, offsetof(V, halfWidth)},
                      {6, 4, GL_FLOAT, GL_FALSE, offsetof(V, radial)}},
                     sizeof(V));
    glBindVertexArray(0);
    // A uniform is set on the program in use. Unit 0 is the one `end` makes active before it binds
    // pages.
    gpu_->program->use();
    GlProgram::set(gpu_->program->uniform("uAtlas"), 0);
    // The shaped shader multiplies by the sampled red channel, so a single texel of 255 leaves
    // shapes without a glyph page unchanged.
    const unsigned char white = 255;
    glBindTexture(GL_TEXTURE_2D, gpu_->whiteTexture.get());
    setTextureParameters();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
}

// Defined here, where `Gpu` is complete, because a `unique_ptr` needs the full type to delete it.
UiRenderer::~UiRenderer() = default;
UiRenderer& UiRenderer::operator=(UiRenderer&&) noexcept = default;

void UiRenderer::begin(int drawableWidth, int drawableHeight) {
    scaler_.setDrawable(drawableWidth, drawableHeight);
    batch_.clear();
    stats_ = {};
    // The atlas is reset only between frames, with the batch already emptied. Quads in the batch
    // hold coordinates into its pages, so a reset halfway through a frame would leave them showing
    // other glyphs.
    if (atlas_.full()) {
        engine::Log::info("Glyph atlas full: baking glyphs afresh");
        atlas_.reset();
    }
}

UiRect UiRenderer::toPixels(const UiRect& r) const {
    float s = scaler_.scale();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void UiRenderer::drawBox(const UiRect& rect, const BoxStyle& style) {
    float s = scaler_.scale();
    batch_.shape(toPixels(rect), style.fill, style.radius * s, style.border, style.borderWidth * s);
}

void UiRenderer::drawImage(const UiRect& rect, Color color, const ImageFill& fill, float radius) {
    float amount = engine::clamp01(fill.amount);
    if (amount <= 0)
        return;
    UiRect full = toPixels(rect);
    // Coverage fades out up to half a pixel beyond the outline, so the sides that are not cut need
    // room outside `full`; without it their soft edge would be sliced off.
    UiRect visible{full.x - kFillMargin, full.y - kFillMargin, full.width + 2 * kFillMargin,
                   full.height + 2 * kFillMargin};
    float sweep = 1;
    if (amount < 1) {
        bool start = fill.origin == FillOrigin::Start;
        switch (fill.method) {
        case FillMethod::Horizontal: { // start: left edge
            // With x 100, width 200 and amount 0.25, a fill from the start cuts at 150 and shows
            // 96 to 150; one from the end cuts at 250 and shows 250 to 304. `right` is read before
            // `visible.x` moves, since the width depends on the old edge.
            float cut = full.x + full.width * (start ? amount : 1 - amount);
            float right = visible.x + visible.width;
            visible.x = start ? visible.x : cut;
            visible.width = (start ? cut : right) - visible.x;
            break;
        }
        case FillMethod::Vertical: { // start: bottom edge
            // Pixels grow downwards, so filling from the bottom keeps what lies below the cut:
            // with y 100, height 200 and amount 0.25 that is 250 to 304.
            float cut = full.y + full.height * (start ? 1 - amount : amount);
            float bottom = visible.y + visible.height;
            visible.y = start ? cut : visible.y;
            visible.height = (start ? bottom : cut) - visible.y;
            break;
        }
        // The visible rectangle stays whole and the origin has no effect; the cut is made by the
        // shader's two half-planes.
        case FillMethod::Radial360:
            sweep = amount;
            break;
        }
    }
    batch_.shape(full, visible, color, radius * scaler_.scale(), {0, 0, 0, 0}, 0, sweep);
}

void UiRenderer::drawPolygon(engine::Vec2 centre, std::span<const engine::Vec2> outline,
                             Color color) {
    float s = scaler_.scale();
    std::vector<engine::Vec2> pixels;
    pixels.reserve(outline.size());
    for (engine::Vec2 p : outline)
        pixels.push_back(p * s);
    batch_.polygon(centre * s, pixels, color);
}

void UiRenderer::drawBand(std::span<const engine::Vec2> outer, std::span<const engine::Vec2> inner,
                          Color outerColor, Color innerColor) {
    float s = scaler_.scale();
    std::vector<engine::Vec2> outerPixels, innerPixels;
    for (engine::Vec2 p : outer)
        outerPixels.push_back(p * s);
    for (engine::Vec2 p : inner)
        innerPixels.push_back(p * s);
    batch_.band(outerPixels, innerPixels, outerColor, innerColor);
}

void UiRenderer::drawIcon(Icon icon, const UiRect& rect, Color color) {
    UiRect r = toPixels(rect);
    // The shorter side sets the size, so a 40 by 24 pixel rectangle gets an icon of size 24 at its
    // centre.
    IconPainter::paint(batch_, icon, r.centre(), std::min(r.width, r.height), color);
}

int UiRenderer::pixelSize(const TextStyle& style) const {
    // Glyphs are baked at whole pixel sizes, so size 13 at scale 1.5 gives 19.5 and becomes 20.
    // The lower limit of 1 keeps tiny text from asking for size 0.
    return std::max(1, int(std::lround(style.size * scaler_.scale())));
}

void UiRenderer::drawText(std::string_view utf8, const UiRect& rect, const TextStyle& style) {
    const Font* font = fonts_[size_t(style.face)].get();
    // A fully transparent text colour also suppresses the outline.
    if (!font || utf8.empty() || style.color.a <= 0)
        return;
    std::u32string text = cleanText(utf8);
    int px = pixelSize(style);
    UiRect r = toPixels(rect);
    // Unwrapped text passes a width of 0. The lines are laid out once and shared by the outline
    // copies and the text itself.
    auto lines = TextLayout::lines(*font, text, float(px), style.wrap ? r.width : 0);
    int face = int(style.face);
    if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
        float w = style.outlineWidth * scaler_.scale();
        // The copies go in before the text so that it covers their middle. Each shifts by `w` on
        // both axes, about 1.41 `w` along the diagonal, and an outlined string emits its glyphs
        // five times.
        for (Vec2 direction : kOutlineDirections)
            emitText(*font, face, text, lines, px, r, style, direction * w, style.outlineColor);
    }
    emitText(*font, face, text, lines, px, r, style, {}, style.color);
}

void UiRenderer::emitText(const Font& font, int face, std::u32string_view text,
                          const std::vector<TextLayout::Line>& lines, int px, const UiRect& r,
                          const TextStyle& style, Vec2 offset, Color color) {
    float size = float(px);
    Font::LineMetrics m = font.lineMetrics(size);
    float step = m.advance() * style.lineSpacing;
    // The first line counts with its full height and each further one with a step: three lines of
    // height 20 and step 24 make 68.
    float blockHeight = m.height() + step * float(lines.size() - 1);
    float top = style.vAlign == VAlign::Top      ? r.y
                : style.vAlign == VAlign::Middle ? r.y + (r.height - blockHeight) * 0.5f
                                                 : r.y + r.height - blockHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        float pen = style.hAlign == HAlign::Left     ? r.x
                    : style.hAlign == HAlign::Centre ? r.x + (r.width - line.width) * 0.5f
                                                     : r.x + r.width - line.width;
        pen += offset.x;
        // Nearest-texel sampling needs whole rows. The unrounded sum is rounded afresh for each
        // line, so errors do not build up: a step of 19.4 puts lines at 0, 19, 39 and 58.
        float baseline = std::round(top + m.ascent + step * float(li) + offset.y);
        std::u32string_view run = text.substr(line.begin, line.end - line.begin);
        // Runs that need shaping take glyphs, offsets and advances from the shaper, so the
        // character-by-character kerning below must be skipped for them.
        if (TextShaper::needsShaping(run)) {
            for (const TextShaper::Glyph& g : TextShaper::shape(font, run, size)) {
                emitGlyph(font, face, px, g.glyph, {std::round(pen + g.dx), baseline + g.dy},
                          m.ascent, color);
                pen += g.advance;
            }
            continue;
        }
        // Starts again at 0 on each line, so kerning never pairs a glyph with the last one of the
        // line above.
        int previous = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            int glyph = font.glyphIndex(text[i]);
            pen += font.kerning(previous, glyph, size);
            previous = glyph;
            // Only the drawn position is rounded while the pen keeps its fraction: advances of 7.4
            // from 0 draw at 0, 7 and 15, which keeps the line close to its measured width.
            float x = std::round(pen);
            pen += font.advance(glyph, size);
            emitGlyph(font, face, px, glyph, {x, baseline}, m.ascent, color);
        }
    }
}

void UiRenderer::emitGlyph(const Font& font, int face, int px, int glyph, Vec2 at, float ascent,
                           Color color) {
    float size = float(px);
    // Index 0 is the font's missing glyph. It becomes a hollow box standing on the baseline and
    // centred in its advance, with the text colour as its border; at 28 pixels the stroke is 2,
    // and it never falls below 1.
    if (glyph == 0) {
        float w = Font::kMissingWidth * size, h = Font::kMissingHeight * ascent;
        float stroke = std::max(1.0f, size * kMissingStrokeEm);
        batch_.shape(
            {at.x + (Font::kMissingAdvance - Font::kMissingWidth) * 0.5f * size, at.y - h, w, h},
            {0, 0, 0, 0}, 0, color, stroke);
        return;
    }
    const GlyphAtlas::Glyph& g = atlas_.get(font, face, px, glyph);
    // A negative page means there is no picture to draw. The caller moves the pen regardless, so
    // the spacing is kept.
    if (g.page < 0)
        return;
    batch_.glyph({at.x + float(g.left), at.y + float(g.top), float(g.width), float(g.height)},
                 g.uv0, g.uv1, color, g.page);
}

float UiRenderer::measureText(std::string_view utf8, const TextStyle& style) const {
    const Font* font = fonts_[size_t(style.face)].get();
    if (!font)
        return 0;
    // Layout runs at the rounded pixel size and the result is divided back into layout units, so
    // the width for one style can vary slightly with the scale.
    return TextLayout::measure(*font, cleanText(utf8), float(pixelSize(style))) / scaler_.scale();
}

std::vector<std::string> UiRenderer::wrapText(std::string_view utf8, float width,
                                              const TextStyle& style) const {
    std::vector<std::string> out;
    const Font* font = fonts_[size_t(style.face)].get();
    if (!font)
        return out;
    std::u32string text = cleanText(utf8);
    // The strings returned come from the cleaned text, so a tab comes back as a space.
    for (const auto& line :
         TextLayout::lines(*font, text, float(pixelSize(style)), width * scaler_.scale()))
        out.push_back(
            encodeUtf8(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
    return out;
}

void UiRenderer::uploadPages() {
    auto& pages = atlas_.pages();
    // Page rows are packed at one byte per texel, and alignment 1 tells GL to expect no padding
    // between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t i = 0; i < pages.size(); ++i) {
        GlyphAtlas::Page& page = pages[i];
        // Pages are visited in order, so this holds exactly when page i has no texture yet. The
        // first upload sends the whole page, whatever its dirty rows.
        if (i == gpu_->pageTextures.size()) {
            gpu_->pageTextures.emplace_back(gl::genTexture());
            glBindTexture(GL_TEXTURE_2D, gpu_->pageTextures.back().get());
            setTextureParameters();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0,
                         GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
            page.markClean();
            continue;
        }
        if (!page.dirty())
            continue;
        glBindTexture(GL_TEXTURE_2D, gpu_->pageTextures[i].get());
        // Sends full-width rows from `dirtyTop` up to but not including `dirtyBottom`: 40 and 64
        // send 24 rows, read from the start of row 40.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.dirtyTop, GlyphAtlas::kPageSize,
                        page.dirtyBottom - page.dirtyTop, GL_RED, GL_UNSIGNED_BYTE,
                        &page.pixels[size_t(page.dirtyTop) * GlyphAtlas::kPageSize]);
        page.markClean();
    }
}

void UiRenderer::end() {
    batch_.finish();
    if (batch_.indices().empty())
        return;
    // Must come before the draws, which sample glyphs baked during this frame.
    uploadPages();
    Vec2 d = scaler_.drawableSize();
    glViewport(0, 0, GLsizei(d.x), GLsizei(d.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The shaders output colour already multiplied by alpha, so the source factor is one; using
    // source alpha here would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The shaped program is set up last and so stays in use, which is what the `plain` flag below
    // starts from.
    gpu_->plain->use();
    GlProgram::set(gpu_->plainViewport, d);
    gpu_->program->use();
    GlProgram::set(gpu_->viewport, d);
    // The index buffer binding belongs to the vertex array, so this must precede the index upload.
    // The array buffer binding does not, hence the explicit bind that follows.
    glBindVertexArray(gpu_->vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.vertices().size() * sizeof(UiBatch::Vertex)),
                 batch_.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batch_.indices().size() * sizeof(uint32_t)),
                 batch_.indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    bool plain = false; // the shaped program is in use
    for (const UiBatch::Run& run : batch_.runs()) {
        if (run.count == 0)
            continue;
        if (run.plain != plain) {
            (run.plain ? gpu_->plain : gpu_->program)->use();
            plain = run.plain;
        }
        // Plain runs sample no texture, so the current binding is left alone.
        if (!run.plain)
            glBindTexture(GL_TEXTURE_2D, run.page >= 0 ? gpu_->pageTextures[size_t(run.page)].get()
                                                       : gpu_->whiteTexture.get());
        // The last argument is a byte offset into the index buffer: a run starting at index 6
        // begins at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(run.first) * sizeof(uint32_t)));
        ++stats_.drawCalls;
    }
    stats_.vertices = int(batch_.vertices().size());
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // The depth mask also governs depth clears, so leaving it off would stop a later clear from
    // working.
    glDepthMask(GL_TRUE);
}

} // namespace frontend
