#pragma once

#include "engine/math/Vec.h"
#include "frontend/text/Font.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace frontend {

/// Glyph bitmaps baked on first use, per face and pixel size, packed in shelves on a few
/// single-channel pages. The pages live on the CPU; the UI renderer mirrors the changed rows
/// into textures.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;
    /// Every page keeps a white texel at its origin, where untextured UI samples.
    static constexpr float kWhiteUv = 0.5f / kPageSize;

    struct Glyph {
        int page = -1; // -1: nothing to draw (a blank glyph, or no room left this frame)
        engine::Vec2 uv0, uv1;
        int width = 0, height = 0, left = 0, top = 0; // placement as in Font::Bitmap
    };
    struct Page {
        std::vector<unsigned char> pixels = std::vector<unsigned char>(kPageSize * kPageSize);
        int dirtyTop = kPageSize, dirtyBottom = 0; // rows changed since the last upload
        bool dirty() const { return dirtyTop < dirtyBottom; }
        void markClean() { dirtyTop = kPageSize, dirtyBottom = 0; }
    };

    /// `faceId` tells faces apart in the cache.
    const Glyph& get(const Font& font, int faceId, int pixelSize, int glyphIndex);

    std::vector<Page>& pages() { return pages_; }
    /// True once a glyph found no room; `reset` then starts over with empty pages.
    bool full() const { return full_; }
    void reset();
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Shelf {
        int page, y, height, x;
    };
    bool place(int width, int height, int& page, int& x, int& y);

    std::vector<Page> pages_;
    std::vector<Shelf> shelves_;
    std::vector<int> pageFill_; // first unused row on each page
    std::unordered_map<uint64_t, Glyph> glyphs_;
    bool full_ = false;
};

} // namespace frontend
