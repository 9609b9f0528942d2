/*
 * Reads TrueType faces through stb_truetype and answers glyph lookups, metrics, kerning and
 * bitmaps for a chain of faces. A character is first turned into a glyph number that carries its
 * face in the upper bits; the public glyph methods split that number and pass the local part to
 * the owning face's "own" method. Glyph numbers, advances and kerning are cached in mutable maps
 * filled by const methods, so sharing a font between threads needs outside locking. Fallbacks
 * should be added before the first lookup, since cached answers are not revisited.
 */
#include "frontend/text/Font.h"

#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace frontend {

// info points into data rather than copying it, so the bytes must stay in place and unchanged once
// stbtt_InitFont has run.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

Font::Font() : face_(std::make_unique<Face>()) {}
// Defined here because destroying the unique_ptr needs the complete Face type, which the header
// only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::error("Font file missing: ", path, "; text in this face is not drawn");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->path_ = path;
    // Read in one go: a character at a time took tens of milliseconds on the large fallback face.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which the resize below turns into an empty buffer.
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    font->face_->data.resize(size > 0 ? size_t(size) : 0);
    if (!in.read(reinterpret_cast<char*>(font->face_->data.data()),
                 std::streamsize(font->face_->data.size())))
        font->face_->data.clear();
    // Index 0 is the first face of a collection (.ttc) and the whole file for a plain font. A
    // negative offset means the data is not a font.
    int offset = stbtt_GetFontOffsetForIndex(font->face_->data.data(), 0);
    if (font->face_->data.empty() || offset < 0 ||
        !stbtt_InitFont(&font->face_->info, font->face_->data.data(), offset)) {
        engine::Log::error("Font file unreadable: ", path, "; text in this face is not drawn");
        return nullptr;
    }
    return font;
}

std::string Font::findFallback() {
    for (const char* path : kFallbackCandidates) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(path, ec))
            return path;
    }
    engine::Log::warning("No fallback font found (", kFallbackCandidates[0],
                         " and the others); characters outside the main face draw as boxes");
    return {};
}

// A null from a failed load is skipped and takes no face number. The order of calls sets both the
// search order and the numbers inside glyph values, so entries must not be reordered later.
void Font::addFallback(std::shared_ptr<const Font> fallback) {
    if (fallback)
        fallbacks_.push_back(std::move(fallback));
}

// Splits a number at bit 16: 0x20005 is glyph 5 of face 2, which is fallbacks_[1]. Face 0 is this
// font.
const Font& Font::faceOf(int glyph, int& local) const {
    local = glyph & kLocalMask;
    int face = glyph >> kFaceShift;
    return face == 0 ? *this : *fallbacks_[size_t(face - 1)];
}

float Font::scale(float pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
}

Font::LineMetrics Font::lineMetrics(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    float s = scale(pixelSize);
    return {float(ascent) * s, float(descent) * s, float(gap) * s};
}

float Font::capHeightShare() const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetCodepointBox(&face_->info, 'H', &x0, &y0, &x1, &y1))
        return 0;
    // The box is in font units, and scaling to a one-pixel em turns it into a share: 1493 units of
    // a 2048-unit em give about 0.73.
    return float(y1 - y0) * scale(1);
}

int Font::glyphIndex(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end())
        return it->second;
    int glyph = ownGlyphIndex(codepoint);
    // Stops at the first fallback that has the character. A local number above 16 bits would spill
    // into the face part, so it is passed over. Glyph 37 of the first fallback becomes 65536 + 37
    // = 65573.
    for (size_t i = 0; glyph == 0 && i < fallbacks_.size(); ++i)
        if (int local = fallbacks_[i]->ownGlyphIndex(codepoint); local != 0 && local <= kLocalMask)
            glyph = (int(i + 1) << kFaceShift) | local;
    // Misses are stored as 0 too, so an unknown character searches the faces only once.
    return glyphs_.emplace(codepoint, glyph).first->second;
}

int Font::ownGlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&face_->info, int(codepoint));
}

float Font::advance(int glyph, float pixelSize) const {
    // Glyph 0 stands for the box drawn for a missing character, 12 pixels wide in advance at size
    // 20, not for the face's own glyph 0.
    if (glyph == 0)
        return kMissingAdvance * pixelSize;
    int local = 0;
    return faceOf(glyph, local).ownAdvance(local, pixelSize);
}

float Font::ownAdvance(int glyph, float pixelSize) const {
    auto it = advances_.find(glyph);
    // Cached in font units, so one entry serves every pixel size; the scale is applied on return.
    if (it == advances_.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
        it = advances_.emplace(glyph, advance).first;
    }
    return float(it->second) * scale(pixelSize);
}

float Font::kerning(int left, int right, float pixelSize) const {
    // Faces hold kerning for their own glyphs only, so pairs across faces get none. The zero test
    // also lets a caller pass 0 as the left glyph at the start of a run.
    if (left == 0 || right == 0 || (left >> kFaceShift) != (right >> kFaceShift))
        return 0;
    int localLeft = 0, localRight = 0;
    const Font& face = faceOf(left, localLeft);
    faceOf(right, localRight);
    return face.ownKerning(localLeft, localRight, pixelSize);
}

float Font::ownKerning(int left, int right, float pixelSize) const {
    // The left glyph fills the upper 32 bits and the right the lower, so "AV" and "VA" have
    // separate entries.
    uint64_t key = (uint64_t(uint32_t(left)) << 32) | uint32_t(right);
    auto it = kerning_.find(key);
    if (it == kerning_.end())
        it = kerning_.emplace(key, stbtt_GetGlyphKernAdvance(&face_->info, left, right)).first;
    return float(it->second) * scale(pixelSize);
}

Font::Bitmap Font::rasterize(int glyph, float pixelSize) const {
    int local = 0;
    return faceOf(glyph, local).ownRasterize(local, pixelSize);
}

Font::Bitmap Font::ownRasterize(int glyph, float pixelSize) const {
    Bitmap b;
    float s = scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyph, s, s, &x0, &y0, &x1, &y1);
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.left = x0;
    b.top = y0;
    // A blank glyph such as a space has an empty box. Its pixels stay empty, which GlyphAtlas::get
    // takes as nothing to draw.
    if (b.width <= 0 || b.height <= 0)
        return b;
    b.pixels.resize(size_t(b.width) * size_t(b.height));
    stbtt_MakeGlyphBitmap(&face_->info, b.pixels.data(), b.width, b.height, b.width, s, s, glyph);
    return b;
}

} // namespace frontend
