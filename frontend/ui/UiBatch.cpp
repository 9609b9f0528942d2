/*
 * Turns shapes, polygons, bands, strokes and glyphs into one list of vertices and one of triangle
 * indices. A drawing method opens or joins a stretch, a row of indices that can share one draw
 * state, then adds vertices and passes their indices to triangle(), which counts them in the
 * newest stretch and widens its bounds. Once the last primitive is in, finish() uses those bounds
 * to reorder the indices into runs while overlapping stretches keep their order. clear() starts
 * the next fill.
 */
#include "frontend/ui/UiBatch.h"

#include "frontend/gl/ColorBytes.h"
#include "frontend/ui/Digest.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using engine::Vec2;

namespace {

constexpr float kFringe = 1.0f;   // pixels over which an edge fades out
constexpr float kMaxMiter = 4.0f; // longest corner extension, in fringe widths
constexpr float kShapePad = 1.0f; // quads reach past the shape so its soft edge is not cut
constexpr float kNeutral = 1e6f;  // a half-size or offset so large its term is always 1
constexpr float kNoRadial[4] = {0, 0, kNeutral, 1};
// A shape's inside, this far within its border, comes out of the shaped shader as its flat
// fill: half a pixel for the soft edge, half for rounding.
constexpr float kInsideInset = 1.0f;
constexpr float kInsideMinArea = 32 * 32; // smaller insides are not worth four more quads
constexpr float kHalfRoot2 = 0.70710678f;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float crossZ(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Unit normal of the segment a→b, on the side `outward` (+1 or -1) picks.
Vec2 segmentNormal(Vec2 a, Vec2 b, float outward) {
    // With y down, a segment running right has the normal (0, -1) for +1, which is up on the
    // screen.
    Vec2 d = (b - a).normalized();
    return Vec2{d.y, -d.x} * outward;
}

/// The corner's offset direction, long enough that both edges move by one unit.
Vec2 miter(Vec2 n0, Vec2 n1) {
    // The mean of two unit normals gets shorter as the corner gets sharper; dividing by its
    // squared length makes its projection on either normal 1. For (0, -1) and (1, 0) the mean is
    // (0.5, -0.5), its square 0.5 and the result (1, -1).
    Vec2 m = (n0 + n1) * 0.5f;
    float d2 = dot(m, m);
    // The path doubles back on itself: the normals cancel and there is nothing to divide by.
    if (d2 < 1e-6f)
        return n0;
    m = m * (1.0f / d2);
    float len = m.length();
    return len > kMaxMiter ? m * (kMaxMiter / len) : m;
}

UiRect intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet give a size of 0, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

void UiBatch::clear() {
    vertices_.clear();
    indices_.clear();
    stretches_.clear();
    runs_.clear();
}

// The returned index stays good until clear(): vertices are only appended, and finish() reorders
// indices alone.
uint32_t UiBatch::add(const Vertex& v) {
    vertices_.push_back(v);
    return uint32_t(vertices_.size() - 1);
}

void UiBatch::usePage(int page) {
    useStretch(false, page);
}

void UiBatch::usePlain() {
    useStretch(true, -1);
}

void UiBatch::useStretch(bool plain, int page) {
    // Every page holds the white texel shapes read, so a shape joins any page's stretch.
    if (!stretches_.empty()) {
        // A page of -1 means no particular page yet. Shape, glyph on page 0, shape makes one
        // stretch, whose page goes from -1 to 0 and stays there; a glyph on page 1 then opens a
        // second one.
        Run& back = stretches_.back().run;
        if (back.plain == plain && (plain || back.page < 0 || page < 0 || back.page == page)) {
            back.page = std::max(back.page, page);
            return;
        }
    }
    // The bounds start inside out, so the first vertex sets all four sides.
    constexpr float kFar = 1e30f;
    stretches_.push_back({{page, plain, uint32_t(indices_.size()), 0}, kFar, kFar, -kFar, -kFar});
}

// The vertices must have been added and a stretch opened before this call. As indices go on the
// end, each stretch's triangles lie in one piece from its `first`.
void UiBatch::triangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
    Stretch& s = stretches_.back();
    s.run.count += 3;
    for (uint32_t i : {a, b, c}) {
        const Vertex& v = vertices_[i];
        s.x0 = std::min(s.x0, v.x), s.y0 = std::min(s.y0, v.y);
        s.x1 = std::max(s.x1, v.x), s.y1 = std::max(s.y1, v.y);
    }
}

void UiBatch::finish() {
    // A stretch's layer is the lowest that keeps it after every earlier stretch it overlaps
    // once the layers are drawn in turn, each sorted by key: the same layer when the earlier
    // one sorts no later, the next one up when it does.
    const size_t n = stretches_.size();
    // Say A sorts late, B sorts early and overlaps A, and C sorts like A and overlaps only B. A
    // gets layer 0, B layer 1 to stay above A, and C layer 1 too, since the sort already puts it
    // after B.
    std::vector<int> layer(n, 0);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j)
            if (stretches_[j].overlaps(stretches_[i]))
                layer[i] =
                    std::max(layer[i], layer[j] + int(stretches_[j].key() > stretches_[i].key()));
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    // Stable, because overlapping stretches with equal keys may share a layer and must keep the
    // order they were added in.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::pair(layer[a], stretches_[a].key()) < std::pair(layer[b], stretches_[b].key());
    });
    std::vector<uint32_t> ordered;
    ordered.reserve(indices_.size());
    runs_.clear();
    for (size_t i : order) {
        const Run& s = stretches_[i].run;
        // A stretch can be empty: shape() opens one for the edge even when the clip leaves only
        // the inside showing.
        if (s.count == 0)
            continue;
        Run* back = runs_.empty() ? nullptr : &runs_.back();
        // The sort brings together stretches that were apart, so the joining rule of useStretch()
        // is applied again.
        if (back && back->plain == s.plain &&
            (s.plain || back->page < 0 || s.page < 0 || back->page == s.page)) {
            back->page = std::max(back->page, s.page);
            back->count += s.count;
        } else {
            runs_.push_back({s.page, s.plain, uint32_t(ordered.size()), s.count});
        }
        ordered.insert(ordered.end(), indices_.begin() + s.first,
                       indices_.begin() + s.first + s.count);
    }
    // From here the stretches' `first` values no longer match the index list, so finish() runs
    // once per fill, after the last primitive.
    indices_.swap(ordered);
}

void UiBatch::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

// A vertex whose shape terms are all neutral: only its colour counts. `alpha` scales the fourth
// byte alone, rounded to nearest, so 255 at 0.5 becomes 128.
UiBatch::Vertex UiBatch::solid(Vec2 p, const uint8_t rgba[4], float alpha) {
    Vertex v{};
    v.x = p.x, v.y = p.y;
    v.atlasU = v.atlasV = GlyphAtlas::kWhiteUv;
    std::copy(rgba, rgba + 3, v.fill);
    v.fill[3] = uint8_t(float(rgba[3]) * alpha + 0.5f);
    std::copy(v.fill, v.fill + 4, v.border);
    v.halfWidth = v.halfHeight = kNeutral;
    std::copy(kNoRadial, kNoRadial + 4, v.radial);
    return v;
}

void UiBatch::shape(const UiRect& full, const UiRect& visible, engine::Color fill, float radius,
                    engine::Color border, float borderWidth, float sweep) {
    UiRect padded{full.x - kShapePad, full.y - kShapePad, full.width + 2 * kShapePad,
                  full.height + 2 * kShapePad};
    // Only the quad is clipped. Centre, half-size and radius still come from `full`, so a partly
    // hidden shape keeps its corners where they were.
    UiRect r = intersect(padded, visible);
    if (r.width <= 0 || r.height <= 0 || (fill.a <= 0 && (border.a <= 0 || borderWidth <= 0)))
        return;
    Vec2 c = full.centre();
    float hw = full.width * 0.5f, hh = full.height * 0.5f;
    auto f = colorBytes(fill);
    auto b = borderWidth > 0 ? colorBytes(border) : f; // no border: the edge fades the fill
    float radial[4] = {kNoRadial[0], kNoRadial[1], kNoRadial[2], kNoRadial[3]};
    // The first two values are the end angle's direction, negated, and the zero takes away the
    // neutral offset. The last tells sweeps over half a turn from the rest: 0.25 gives (0, -1, 0,
    // 0), 0.75 gives (0, 1, 0, 1).
    if (sweep < 1) {
        float end = 2 * engine::kPi * std::max(sweep, 0.0f);
        radial[0] = -std::cos(end), radial[1] = -std::sin(end), radial[2] = 0;
        radial[3] = sweep > 0.5f ? 1.0f : 0.0f;
    }
    // Never more than half the shorter side: a 100x20 shape is rounded by 10 at most.
    const float rounding = std::clamp(radius, 0.0f, std::min(hw, hh));
    auto corner = [&](float x, float y) {
        Vertex v = solid({x, y}, f.data(), 1);
        v.localX = x - c.x, v.localY = y - c.y;
        std::copy(b.begin(), b.end(), v.border);
        v.halfWidth = hw, v.halfHeight = hh;
        v.radius = rounding;
        v.borderWidth = std::max(borderWidth, 0.0f);
        std::copy(radial, radial + 4, v.radial);
        return add(v);
    };
    // The largest rectangle inside the edge less the inset: its corners on the inset corners'
    // arcs, half way round.
    const float inset = std::max(borderWidth, 0.0f) + kInsideInset;
    // For 100x60 with radius 10 and no border the inset is 1 and the inner arc's radius 9, so its
    // midpoint lies 9 * 0.293 = 2.6 in from both sides. The inside is then about 92.7x52.7, well
    // over the least area.
    const float arc = std::max(rounding - inset, 0.0f) * (1 - kHalfRoot2);
    const float ix = hw - inset - arc, iy = hh - inset - arc;
    UiRect in = ix > 0 && iy > 0 ? intersect({c.x - ix, c.y - iy, 2 * ix, 2 * iy}, r) : UiRect{};
    // A partial sweep must stay whole in the shaped shader, as plain vertices carry no sweep.
    if (sweep < 1 || in.width * in.height < kInsideMinArea) {
        usePage(-1);
        rectangle(r.x, r.y, r.x + r.width, r.y + r.height, corner);
        return;
    }
    const float inRight = in.x + in.width, inBottom = in.y + in.height;
    const float right = r.x + r.width, bottom = r.y + r.height;
    // The inside first: the edge around it then overlaps nothing that sorts after it.
    if (f[3] > 0) {
        // With a clear fill, as in a ring, the inside is left out and only the edge strips are
        // drawn.
        usePlain();
        rectangle(in.x, in.y, inRight, inBottom, [&](float x, float y) {
            return add(solid({x, y}, f.data(), 1));
        });
    }
    usePage(-1);
    // Top and bottom take the full width, left and right only the height between them, so no strip
    // overlaps another and a see-through colour is not blended twice.
    rectangle(r.x, r.y, right, in.y, corner);
    rectangle(r.x, inBottom, right, bottom, corner);
    rectangle(r.x, in.y, in.x, inBottom, corner);
    rectangle(inRight, in.y, right, inBottom, corner);
}

template <class Corner>
void UiBatch::rectangle(float x0, float y0, float x1, float y1, Corner&& corner) {
    // Strips the clip has cut away end here, before they add vertices.
    if (x1 <= x0 || y1 <= y0)
        return;
    uint32_t i0 = corner(x0, y0), i1 = corner(x1, y0);
    uint32_t i2 = corner(x1, y1), i3 = corner(x0, y1);
    quad(i0, i1, i2, i3);
}

void UiBatch::shape(const UiRect& rect, engine::Color fill, float radius, engine::Color border,
                    float borderWidth) {
    UiRect everything{rect.x - kShapePad, rect.y - kShapePad, rect.width + 2 * kShapePad,
                      rect.height + 2 * kShapePad};
    shape(rect, everything, fill, radius, border, borderWidth, 1);
}

// Fills the outline as a fan around `centre`, so each outline edge must be in plain view of that
// point.
void UiBatch::polygon(Vec2 centre, std::span<const Vec2> outline, engine::Color color) {
    size_t n = outline.size();
    if (n < 3 || color.a <= 0)
        return;
    usePlain();
    float area = 0;
    for (size_t i = 0; i < n; ++i)
        area += crossZ(outline[i], outline[(i + 1) % n]);
    // The sum is twice the signed area, positive for an outline running clockwise on screen.
    // Either direction works, as the sign turns the normals outwards.
    float outward = area > 0 ? 1.0f : -1.0f;
    auto rgba = colorBytes(color);
    uint32_t mid = add(solid(centre, rgba.data(), 1));
    uint32_t first = uint32_t(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = outline[(i + n - 1) % n], p = outline[i], next = outline[(i + 1) % n];
        Vec2 m = miter(segmentNormal(prev, p, outward), segmentNormal(p, next, outward));
        // Two vertices per corner, half a fringe inside at full alpha and half outside at zero, so
        // the true outline lies in the middle of the fade.
        add(solid(p - m * (kFringe * 0.5f), rgba.data(), 1));
        add(solid(p + m * (kFringe * 0.5f), rgba.data(), 0));
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % uint32_t(n);
        uint32_t in0 = first + 2 * i, out0 = in0 + 1, in1 = first + 2 * j, out1 = in1 + 1;
        triangle(mid, in0, in1);
        quad(in0, out0, out1, in1);
    }
}

// Fills the closed strip between two outlines paired point by point, blending from one colour to
// the other. No fringe is added at its edges.
void UiBatch::band(std::span<const Vec2> outer, std::span<const Vec2> inner,
                   engine::Color outerColor, engine::Color innerColor) {
    size_t n = outer.size();
    if (n < 3 || inner.size() != n || (outerColor.a <= 0 && innerColor.a <= 0))
        return;
    usePlain();
    auto out = colorBytes(outerColor), in = colorBytes(innerColor);
    uint32_t first = uint32_t(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        add(solid(outer[i], out.data(), 1));
        add(solid(inner[i], in.data(), 1));
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % uint32_t(n);
        quad(first + 2 * i, first + 2 * j, first + 2 * j + 1, first + 2 * i + 1);
    }
}

void UiBatch::stroke(std::span<const Vec2> points, float width, engine::Color color, bool closed) {
    size_t n = points.size();
    if (n < 2 || width <= 0 || color.a <= 0)
        return;
    usePlain();
    // Thinner than the fringe: keep the fringe and fade the colour instead.
    float core = std::max(width - kFringe, 0.0f) * 0.5f;
    // Width 3 gives a core of 1 either side and full alpha, fading out by 2; width 0.5 gives no
    // core and half alpha.
    float alpha = std::min(width / kFringe, 1.0f);
    auto rgba = colorBytes(color);
    uint32_t first = uint32_t(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 p = points[i];
        Vec2 n0 = hasPrev ? segmentNormal(points[(i + n - 1) % n], p, 1) : Vec2{};
        Vec2 n1 = hasNext ? segmentNormal(p, points[(i + 1) % n], 1) : Vec2{};
        // The ends of an open line have one neighbour and use that segment's normal, which cuts
        // them square.
        Vec2 m = !hasPrev ? n1 : !hasNext ? n0 : miter(n0, n1);
        add(solid(p + m * (core + kFringe), rgba.data(), 0));
        add(solid(p + m * core, rgba.data(), alpha));
        add(solid(p - m * core, rgba.data(), alpha));
        add(solid(p - m * (core + kFringe), rgba.data(), 0));
    }
    size_t segments = closed ? n : n - 1;
    for (uint32_t i = 0; i < segments; ++i) {
        uint32_t a = first + 4 * i, b = first + 4 * ((i + 1) % uint32_t(n));
        // Four vertices across make three strips: fade, core, fade.
        for (uint32_t k = 0; k < 3; ++k)
            quad(a + k, b + k, b + k + 1, a + k + 1);
    }
}

void UiBatch::glyph(const UiRect& r, Vec2 uv0, Vec2 uv1, engine::Color color, int page) {
    usePage(page);
    auto rgba = colorBytes(color);
    auto corner = [&](float x, float y, float u, float v) {
        Vertex vert = solid({x, y}, rgba.data(), 1);
        // Real atlas coordinates replace the white texel's.
        vert.atlasU = u, vert.atlasV = v;
        return add(vert);
    };
    uint32_t i0 = corner(r.x, r.y, uv0.x, uv0.y);
    uint32_t i1 = corner(r.x + r.width, r.y, uv1.x, uv0.y);
    uint32_t i2 = corner(r.x + r.width, r.y + r.height, uv1.x, uv1.y);
    uint32_t i3 = corner(r.x, r.y + r.height, uv0.x, uv1.y);
    quad(i0, i1, i2, i3);
}

std::uint64_t UiBatch::digest() const {
    Digest d;
    d.add(std::span<const Vertex>(vertices_));
    d.add(std::span<const uint32_t>(indices_));
    for (const Stretch& stretch : stretches_) {
        // Fields go in one by one, which keeps any padding out. The indices are hashed as they
        // stand, so compare digests taken at the same stage, before or after finish().
        d.add(stretch.run.page);
        d.add(stretch.run.plain);
        d.add(stretch.run.first);
        d.add(stretch.run.count);
    }
    return d.value();
}

} // namespace frontend
