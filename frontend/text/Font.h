#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace frontend {

/// A TrueType face. Sizes are em sizes in pixels. A character the face
/// has no glyph for is taken from its fallback faces, in order; glyph numbers tell the faces
/// apart, so callers use them as they are.
class Font {
public:
    static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDejaVuSansBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// Faces with wide coverage (Chinese, Japanese, Korean and more), best first.
    static constexpr std::array<const char*, 3> kFallbackCandidates{
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };
    /// The first fallback candidate present; empty, with a warning logged, when none is.
    static std::string findFallback();
    /// Faces for the scripts the others lack (Devanagari), added after the fallback when present.
    static constexpr std::array<const char*, 1> kScriptFaces{
        "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
    };

    struct LineMetrics {
        float ascent = 0, descent = 0, lineGap = 0; // descent is negative
        float height() const { return ascent - descent; }
        float advance() const { return ascent - descent + lineGap; }
    };
    /// A glyph's coverage, placed relative to the pen on the baseline (y grows down).
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<unsigned char> pixels;
    };

    /// Null, with an error logged, when the file is missing or is not a font.
    static std::unique_ptr<Font> load(const std::string& path);
    ~Font();

    const std::string& path() const { return path_; }
    void addFallback(std::shared_ptr<const Font> fallback);
    /// The faces glyph numbers tell apart: 0 is this one, n the n-th fallback.
    int faceCount() const { return int(fallbacks_.size()) + 1; }
    const Font& face(int n) const { return n == 0 ? *this : *fallbacks_[size_t(n - 1)]; }
    /// The glyph number of face `face`'s own glyph `local`.
    static int glyphOf(int face, int local) { return (face << kFaceShift) | local; }
    /// The face that draws `codepoint`: 0 also when no face has it.
    int faceFor(char32_t codepoint) const { return glyphIndex(codepoint) >> kFaceShift; }
    LineMetrics lineMetrics(float pixelSize) const;
    /// How tall the face's capital H stands, as a share of the em; 0 when it has none.
    float capHeightShare() const;
    /// 0 when the face has no glyph for the character.
    int glyphIndex(char32_t codepoint) const;
    /// Horizontal advance; the missing glyph's box has its own width.
    float advance(int glyph, float pixelSize) const;
    float kerning(int left, int right, float pixelSize) const;
    Bitmap rasterize(int glyph, float pixelSize) const;

    /// The box drawn for a missing glyph: width and height in ems, advance in ems.
    static constexpr float kMissingWidth = 0.5f, kMissingHeight = 0.7f, kMissingAdvance = 0.6f;

private:
    static constexpr int kFaceShift = 16; // glyph numbers of fallback n carry n + 1 above this
    static constexpr int kLocalMask = (1 << kFaceShift) - 1;

    struct Face; // the file's bytes and the reader's view of them, kept out of this header

    Font();
    float scale(float pixelSize) const;
    /// The face a glyph number belongs to, and the glyph's number in that face.
    const Font& faceOf(int glyph, int& local) const;
    int ownGlyphIndex(char32_t codepoint) const;
    float ownAdvance(int glyph, float pixelSize) const;
    float ownKerning(int left, int right, float pixelSize) const;
    Bitmap ownRasterize(int glyph, float pixelSize) const;

    std::string path_;
    std::unique_ptr<Face> face_;
    std::vector<std::shared_ptr<const Font>> fallbacks_;
    mutable std::unordered_map<char32_t, int> glyphs_; // the face's lookup walks the cmap each time
    mutable std::unordered_map<int, int> advances_;    // font units
    mutable std::unordered_map<uint64_t, int> kerning_; // font units, by glyph pair
};

} // namespace frontend
