#pragma once

#include "frontend/text/GlyphAtlas.h"
#include "frontend/ui/UiStyles.h"

#include <cstdint>
#include <span>
#include <vector>

namespace frontend {

/// The UI frame's geometry in drawable pixels, in painter's order, ready for one upload. Shapes
/// with round edges are distance fields evaluated per pixel; polygons and strokes get a
/// one-pixel fading fringe instead. Every primitive is anti-aliased without multisampling.
///
/// Every vertex carries every term the shaped shader multiplies together (shape, radial cut,
/// glyph coverage), set to neutral values where unused: the software rasteriser runs all
/// sides of a branch anyway, so one branch-free formula is the cheap one. What needs none of
/// those terms (polygons, bands, strokes, and the inside of a large shape, clear of its edge)
/// is plain: a flat colour, drawn with a cheaper shader. `finish` orders the frame's stretches
/// so plain ones batch together, moving a stretch only past stretches it does not overlap.
class UiBatch {
public:
    struct Vertex {
        float x, y;
        float localX, localY; // offset from the shape's centre
        float atlasU, atlasV; // glyph page coordinates; the page's white texel for the rest
        uint8_t fill[4];
        uint8_t border[4];
        float halfWidth, halfHeight, radius, borderWidth; // shapes, in pixels
        /// The edge where a radial fill ends: normal, offset, and 1 when the shown part is the
        /// union of the two half-planes (more than half a turn) rather than their overlap.
        float radial[4];
    };
    /// A stretch of indices drawn with one shader and one glyph page bound (-1: no page needed).
    struct Run {
        int page = -1;
        bool plain = false;
        uint32_t first = 0, count = 0;
    };

    void clear();

    /// A rounded rectangle `full` drawn only where it overlaps `visible` (both in pixels), so
    /// that partial fills cut it rather than squeeze it; `sweep` below 1 also cuts it radially,
    /// clockwise from the top.
    void shape(const UiRect& full, const UiRect& visible, engine::Color fill, float radius,
               engine::Color border, float borderWidth, float sweep);
    void shape(const UiRect& rect, engine::Color fill, float radius,
               engine::Color border = {0, 0, 0, 0}, float borderWidth = 0);
    /// A filled outline that every ray from `centre` crosses once (convex shapes, stars).
    void polygon(engine::Vec2 centre, std::span<const engine::Vec2> outline, engine::Color color);
    /// The band between two closed outlines of as many points, point i of one facing point i
    /// of the other; its colour runs smoothly from the outer outline's to the inner one's.
    void band(std::span<const engine::Vec2> outer, std::span<const engine::Vec2> inner,
              engine::Color outerColor, engine::Color innerColor);
    /// A line of `width` pixels through `points`.
    void stroke(std::span<const engine::Vec2> points, float width, engine::Color color,
                bool closed);
    void glyph(const UiRect& rect, engine::Vec2 uv0, engine::Vec2 uv1, engine::Color color,
               int page);

    /// A digest of everything this frame's batch holds: equal digests draw equal pictures.
    std::uint64_t digest() const;

    /// Orders the indices into runs for drawing; call once all is added.
    void finish();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Both in drawing order after `finish`.
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    /// Primitives added one after another with the same shader and a page they agree on, and
    /// the pixels their corners span.
    struct Stretch {
        Run run;
        float x0, y0, x1, y1;
        /// Where it sorts among the stretches of its layer: plain first, then shaped ones by page.
        int key() const { return run.plain ? 0 : run.page + 2; }
        bool overlaps(const Stretch& o) const {
            return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
        }
    };

    uint32_t add(const Vertex& v);
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    /// The primitive to come takes the shaped shader with this page, or the plain one.
    void usePage(int page);
    void usePlain();
    void useStretch(bool plain, int page);
    /// A rectangle of the shape `corner` makes, in pixels, if it has any area.
    template <class Corner>
    void rectangle(float x0, float y0, float x1, float y1, Corner&& corner);
    static Vertex solid(engine::Vec2 p, const uint8_t rgba[4], float alpha);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Stretch> stretches_;
    std::vector<Run> runs_;
};

} // namespace frontend
