/*
 * Bakes glyph bitmaps on first request and packs them into shelves, rows of glyphs of similar
 * height, on up to four pages. A request checks the cache, rasterizes, finds a place, copies the
 * pixels and widens the page's dirty rows for upload. Nothing is evicted singly: when no place is
 * left a flag is raised, and reset empties pages, shelves and cache together, since cached entries
 * refer to positions on those pages.
 */
#include "frontend/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace frontend {

namespace {

constexpr int kPadding = 1;         // empty texels between glyphs so filtering never bleeds
constexpr float kShelfSlack = 1.3f; // a glyph may use a shelf up to this much taller than it
constexpr int kWhiteSize = 2;       // the white block at each page's origin, padding below it

// Packs the face into the top 8 bits, the size into the next 16 and the glyph into the low 32.
// Face ids must stay within 0 to 255 and sizes within 65535, or different glyphs would share a
// key.
uint64_t key(int faceId, int pixelSize, int glyph) {
    return (uint64_t(uint8_t(faceId)) << 56) | (uint64_t(uint16_t(pixelSize)) << 32) |
           uint32_t(glyph);
}

} // namespace

void GlyphAtlas::reset() {
    pages_.clear();
    shelves_.clear();
    pageFill_.clear();
    glyphs_.clear();
    full_ = false;
}

bool GlyphAtlas::place(int width, int height, int& page, int& x, int& y) {
    int w = width + kPadding, h = height + kPadding;
    for (Shelf& s : shelves_) {
        // A shelf is used if the glyph fits without wasting much height: a padded height of 20
        // takes a shelf of 25 but not one of 30.
        if (h <= s.height && float(h) * kShelfSlack >= float(s.height) && s.x + w <= kPageSize) {
            page = s.page, x = s.x, y = s.y;
            s.x += w;
            return true;
        }
    }
    if (w > kPageSize || h > kPageSize)
        return false;
    // Tries the pages in order for a new shelf and adds a page when the index runs past the last.
    // The page limit ends the loop.
    for (size_t p = 0;; ++p) {
        if (p == pages_.size()) {
            if (pages_.size() == size_t(kMaxPages))
                return false;
            Page& fresh = pages_.emplace_back();
            for (int y = 0; y < kWhiteSize; ++y)
                std::fill_n(&fresh.pixels[size_t(y) * kPageSize], kWhiteSize, 255);
            fresh.dirtyTop = 0;
            fresh.dirtyBottom = kWhiteSize;
            // The first shelf starts at row 3, below the two white rows and one row of padding.
            pageFill_.push_back(kWhiteSize + kPadding);
        }
        if (pageFill_[p] + h <= kPageSize) {
            shelves_.push_back({int(p), pageFill_[p], h, w});
            page = int(p), x = 0, y = pageFill_[p];
            pageFill_[p] += h;
            return true;
        }
    }
}

// The returned reference stays valid as more glyphs are added, because unordered_map does not move
// its elements, but reset ends it.
const GlyphAtlas::Glyph& GlyphAtlas::get(const Font& font, int faceId, int pixelSize,
                                         int glyphIndex) {
    uint64_t k = key(faceId, pixelSize, glyphIndex);
    if (auto it = glyphs_.find(k); it != glyphs_.end())
        return it->second;
    Font::Bitmap bitmap = font.rasterize(glyphIndex, float(pixelSize));
    Glyph g;
    g.width = bitmap.width, g.height = bitmap.height, g.left = bitmap.left, g.top = bitmap.top;
    // A blank glyph is cached with page -1, so it uses no space and is not rasterized again.
    if (bitmap.pixels.empty())
        return glyphs_.emplace(k, g).first->second;
    int page = 0, x = 0, y = 0;
    if (!place(bitmap.width, bitmap.height, page, x, y)) {
        full_ = true;
        static const Glyph kNothing;
        return kNothing; // not cached: it is baked again once the pages have been reset
    }
    Page& p = pages_[size_t(page)];
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(&p.pixels[size_t(y + row) * kPageSize + size_t(x)],
                    &bitmap.pixels[size_t(row) * size_t(bitmap.width)], size_t(bitmap.width));
    p.dirtyTop = std::min(p.dirtyTop, y);
    p.dirtyBottom = std::max(p.dirtyBottom, y + bitmap.height);
    g.page = page;
    // Texture coordinates are shares of the page: column 512 of 1024 becomes 0.5. They span the
    // bitmap without its padding.
    float inv = 1.0f / kPageSize;
    g.uv0 = {float(x) * inv, float(y) * inv};
    g.uv1 = {float(x + bitmap.width) * inv, float(y + bitmap.height) * inv};
    return glyphs_.emplace(k, g).first->second;
}

} // namespace frontend
