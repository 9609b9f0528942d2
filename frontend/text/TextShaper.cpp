/*
 * Turns a run of code points into positioned glyphs with HarfBuzz. The run is cut into parts that
 * share one face, each part is shaped by itself, and the glyph lists are joined into one that
 * reads from the left. HarfBuzz fonts are built from the face files on first use and kept in a map
 * shared by all calls. needsShaping is a separate test on the code points, which shape does not
 * consult.
 */
#include "frontend/text/TextShaper.h"

#include <algorithm>
#include <hb.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace frontend {

namespace {

struct Range {
    char32_t first, last;
};

// Combining marks, the right-to-left scripts, the Indic and South-East Asian scripts, the
// joiners and direction marks, and the Arabic presentation forms.
constexpr Range kShaped[] = {
    {0x0300, 0x036F}, {0x0590, 0x08FF}, {0x0900, 0x0DFF}, {0x0E00, 0x0FFF}, {0x1000, 0x109F},
    {0x1780, 0x17FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200F}, {0x20D0, 0x20FF},
    {0xFB1D, 0xFDFF}, {0xFE20, 0xFE2F}, {0xFE70, 0xFEFF},
};

using HbFont = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;

/// HarfBuzz's view of a face file, made once per file and kept: faces live as long as the run.
hb_font_t* hbFontFor(const Font& face) {
    static std::mutex mutex;
    static std::map<std::string, HbFont> fonts;
    std::lock_guard lock(mutex);
    auto it = fonts.find(face.path());
    if (it == fonts.end()) {
        hb_blob_t* blob = hb_blob_create_from_file(face.path().c_str());
        hb_face_t* hbFace = hb_face_create(blob, 0);
        // The face keeps its own reference to the blob, and the font its own to the face, so the
        // local references can be dropped; the map entry then holds all three.
        hb_blob_destroy(blob);
        it = fonts.emplace(face.path(), HbFont(hb_font_create(hbFace), hb_font_destroy)).first;
        hb_face_destroy(hbFace);
    }
    return it->second.get();
}

/// A mark or joiner stays with the letter before it, whichever face has it.
bool staysWithPrevious(char32_t c) {
    hb_unicode_general_category_t category =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == 0x200C || c == 0x200D;
}

struct Part {
    int face;
    std::u32string_view text;
};

// The parts are views into `run`, in its order and without gaps, so the text must outlive them. An
// empty run gives no parts.
std::vector<Part> parts(const Font& font, std::u32string_view run) {
    std::vector<Part> out;
    std::size_t begin = 0;
    int face = run.empty() ? 0 : font.faceFor(run[0]);
    for (std::size_t i = 1; i < run.size(); ++i) {
        // Faces 0 0 1 1 0 give the parts [0,2), [2,4) and [4,5). A mark that opens the run has no
        // letter before it and picks the first face itself.
        if (staysWithPrevious(run[i]))
            continue;
        if (int next = font.faceFor(run[i]); next != face) {
            out.push_back({face, run.substr(begin, i - begin)});
            begin = i;
            face = next;
        }
    }
    if (!run.empty())
        out.push_back({face, run.substr(begin)});
    return out;
}

/// Shapes one part; true when it runs right to left.
bool shapePart(const Font& font, const Part& part, float pixelSize,
               std::vector<TextShaper::Glyph>& out) {
    const Font& face = font.face(part.face);
    hb_font_t* hb = hbFontFor(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(part.text.data()),
                        int(part.text.size()), 0, int(part.text.size()));
    // Script and direction are guessed from the text, so it must be in the buffer by now. hb_shape
    // then replaces the code points with glyph indices.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(hb, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    // The font has HarfBuzz's default scale, the face's units per em: with 1000 units and 20
    // pixels, an advance of 500 becomes 10 pixels.
    const float scale = pixelSize / float(hb_face_get_upem(hb_font_get_face(hb)));
    for (unsigned int i = 0; i < count; ++i) {
        int local = int(info[i].codepoint);
        bool missing = local == 0;
        // Index 0 means the face lacks the character, so it gets a fixed share of the size as its
        // advance. The y offset changes sign because HarfBuzz's y grows upwards.
        out.push_back(
            {missing ? 0 : Font::glyphOf(part.face, local),
             missing ? Font::kMissingAdvance * pixelSize : float(position[i].x_advance) * scale,
             float(position[i].x_offset) * scale, -float(position[i].y_offset) * scale});
    }
    bool rightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
    hb_buffer_destroy(buffer);
    return rightToLeft;
}

} // namespace

bool TextShaper::needsShaping(std::u32string_view run) {
    return std::any_of(run.begin(), run.end(), [](char32_t c) {
        return std::any_of(std::begin(kShaped), std::end(kShaped),
                           [c](const Range& r) { return c >= r.first && c <= r.last; });
    });
}

std::vector<TextShaper::Glyph> TextShaper::shape(const Font& font, std::u32string_view run,
                                                 float pixelSize) {
    std::vector<std::vector<Glyph>> shaped;
    bool firstRightToLeft = false;
    for (const Part& part : parts(font, run)) {
        shaped.emplace_back();
        bool rightToLeft = shapePart(font, part, pixelSize, shaped.back());
        if (shaped.size() == 1)
            firstRightToLeft = rightToLeft;
    }
    // HarfBuzz already returns a right-to-left part in drawing order from the left, so only the
    // parts change places, not the glyphs inside them.
    if (firstRightToLeft)
        std::reverse(shaped.begin(), shaped.end());
    std::vector<Glyph> out;
    for (const std::vector<Glyph>& part : shaped)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace frontend
