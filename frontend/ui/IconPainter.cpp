#include "frontend/ui/IconPainter.h"

#include <array>
#include <cmath>
#include <vector>

namespace frontend {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kShade = 0.55f;    // brightness of parts that stand for holes
constexpr float kArcStepPx = 3.0f; // arc segment length
constexpr float kSqrt2 = 1.41421356f;

/// Icon geometry is written in units of the icon's size around its centre, y down.
struct Pen {
    UiBatch& batch;
    Vec2 centre;
    float size;
    Color color;

    Vec2 at(float x, float y) const { return centre + Vec2{x, y} * size; }
    Color shade() const { return {color.r * kShade, color.g * kShade, color.b * kShade, color.a}; }

    void disc(float x, float y, float r, Color c) const {
        Vec2 p = at(x - r, y - r);
        batch.shape({p.x, p.y, 2 * r * size, 2 * r * size}, c, r * size);
    }
    void ring(float x, float y, float r, float width, Color c) const {
        Vec2 p = at(x - r, y - r);
        batch.shape({p.x, p.y, 2 * r * size, 2 * r * size}, {0, 0, 0, 0}, r * size, c,
                    width * size);
    }
    void box(float x, float y, float w, float h, float radius, Color c) const {
        Vec2 p = at(x, y);
        batch.shape({p.x, p.y, w * size, h * size}, c, radius * size);
    }
    template <size_t N>
    void polygon(const std::array<Vec2, N>& unitPoints) const {
        std::array<Vec2, N> points;
        Vec2 mid;
        for (size_t i = 0; i < N; ++i) {
            points[i] = at(unitPoints[i].x, unitPoints[i].y);
            mid = mid + points[i] * (1.0f / N);
        }
        batch.polygon(mid, points, color);
    }
    void line(Vec2 a, Vec2 b, float width) const {
        const std::array<Vec2, 2> points{at(a.x, a.y), at(b.x, b.y)};
        batch.stroke(points, width * size, color, false);
    }
    /// Points on a circle from angle a0 to a1 (radians, 0 along +x, clockwise on screen).
    std::vector<Vec2> arc(float x, float y, float r, float a0, float a1) const {
        int steps = std::max(6, int(std::abs(a1 - a0) * r * size / kArcStepPx));
        std::vector<Vec2> points;
        for (int i = 0; i <= steps; ++i) {
            float a = engine::lerp(a0, a1, float(i) / float(steps));
            points.push_back(at(x + r * std::cos(a), y + r * std::sin(a)));
        }
        return points;
    }
};

void play(const Pen& p) {
    p.polygon(std::array<Vec2, 3>{{{-0.28f, -0.38f}, {0.4f, 0}, {-0.28f, 0.38f}}});
}

void pause(const Pen& p) {
    p.box(-0.29f, -0.35f, 0.2f, 0.7f, 0.05f, p.color);
    p.box(0.09f, -0.35f, 0.2f, 0.7f, 0.05f, p.color);
}

void lock(const Pen& p) {
    std::vector<Vec2> shackle{p.at(-0.2f, 0.02f)};
    for (Vec2 q : p.arc(0, -0.14f, 0.2f, engine::kPi, 2 * engine::kPi))
        shackle.push_back(q);
    shackle.push_back(p.at(0.2f, 0.02f));
    p.batch.stroke(shackle, 0.09f * p.size, p.color, false);
    p.box(-0.34f, -0.04f, 0.68f, 0.48f, 0.07f, p.color);
    p.disc(0, 0.14f, 0.065f, p.shade());
    p.box(-0.025f, 0.14f, 0.05f, 0.16f, 0.02f, p.shade());
}

void coin(const Pen& p) {
    p.disc(0, 0, 0.46f, p.color);
    p.ring(0, 0, 0.34f, 0.06f, p.shade());
    p.box(-0.045f, -0.17f, 0.09f, 0.34f, 0.04f, p.shade());
}

void gear(const Pen& p) {
    constexpr int kTeeth = 8;
    constexpr float kHole = 0.13f, kRoot = 0.32f, kTip = 0.47f;
    p.ring(0, 0, kRoot, kRoot - kHole, p.color);
    for (int i = 0; i < kTeeth; ++i) {
        float a = 2 * engine::kPi * float(i) / kTeeth;
        auto polar = [&](float r, float da) {
            return Vec2{r * std::cos(a + da), r * std::sin(a + da)};
        };
        float root = kRoot - 0.03f; // overlaps the body so no seam shows
        p.polygon(std::array<Vec2, 4>{
            {polar(root, -0.26f), polar(kTip, -0.16f), polar(kTip, 0.16f), polar(root, 0.26f)}});
    }
}

void speaker(const Pen& p, bool on) {
    p.polygon(std::array<Vec2, 4>{
        {{-0.42f, -0.13f}, {-0.19f, -0.13f}, {-0.19f, 0.13f}, {-0.42f, 0.13f}}});
    p.polygon(
        std::array<Vec2, 4>{{{-0.21f, -0.13f}, {0.03f, -0.36f}, {0.03f, 0.36f}, {-0.21f, 0.13f}}});
    if (on) {
        constexpr float kSpan = 0.9f; // radians either side of straight ahead
        for (float r : {0.17f, 0.31f})
            p.batch.stroke(p.arc(0.03f, 0, r, -kSpan, kSpan), 0.065f * p.size, p.color, false);
    } else {
        p.line({0.15f, -0.13f}, {0.41f, 0.13f}, 0.075f);
        p.line({0.15f, 0.13f}, {0.41f, -0.13f}, 0.075f);
    }
}

void star(const Pen& p) {
    constexpr int kPoints = 5;
    constexpr float kOuter = 0.48f, kInner = 0.2f, kDrop = 0.04f; // drop: optical centring
    std::array<Vec2, 2 * kPoints> outline;
    for (int i = 0; i < 2 * kPoints; ++i) {
        float a = engine::kPi * float(i) / kPoints;
        float r = i % 2 ? kInner : kOuter;
        outline[size_t(i)] = p.at(r * std::sin(a), -r * std::cos(a) + kDrop);
    }
    p.batch.polygon(p.at(0, kDrop), outline, p.color);
}

void heart(const Pen& p) {
    // A square standing on its corner with a disc on each upper side.
    constexpr float kSide = 0.539f, kBottom = 0.42f;
    constexpr float h = kSide / kSqrt2;
    p.polygon(std::array<Vec2, 4>{
        {{0, kBottom}, {h, kBottom - h}, {0, kBottom - 2 * h}, {-h, kBottom - h}}});
    float cx = h * 0.5f, cy = kBottom - 1.5f * h;
    p.disc(-cx, cy, kSide * 0.5f, p.color);
    p.disc(cx, cy, kSide * 0.5f, p.color);
}

void crosshair(const Pen& p) {
    constexpr float kIn = 0.14f, kOut = 0.46f, kWidth = 0.07f;
    p.line({0, -kOut}, {0, -kIn}, kWidth);
    p.line({0, kIn}, {0, kOut}, kWidth);
    p.line({-kOut, 0}, {-kIn, 0}, kWidth);
    p.line({kIn, 0}, {kOut, 0}, kWidth);
    p.disc(0, 0, 0.04f, p.color);
}

/// A lower-case "i" in a ring.
void info(const Pen& p) {
    p.ring(0, 0, 0.44f, 0.08f, p.color);
    p.disc(0, -0.2f, 0.065f, p.color);
    p.box(-0.055f, -0.07f, 0.11f, 0.32f, 0.03f, p.color);
}

/// Three dots joined by two lines, the usual share mark.
void share(const Pen& p) {
    constexpr Vec2 kFrom{-0.24f, 0}, kTop{0.24f, -0.26f}, kBottom{0.24f, 0.26f};
    p.line(kFrom, kTop, 0.07f);
    p.line(kFrom, kBottom, 0.07f);
    for (Vec2 dot : {kFrom, kTop, kBottom})
        p.disc(dot.x, dot.y, 0.13f, p.color);
}

/// A door frame with an arrow leaving it to the right.
void exit(const Pen& p) {
    const std::array<Vec2, 4> frame{p.at(0.06f, -0.4f), p.at(-0.36f, -0.4f), p.at(-0.36f, 0.4f),
                                    p.at(0.06f, 0.4f)};
    p.batch.stroke(frame, 0.08f * p.size, p.color, false);
    p.line({-0.14f, 0}, {0.3f, 0}, 0.08f);
    p.polygon(std::array<Vec2, 3>{{{0.22f, -0.17f}, {0.45f, 0}, {0.22f, 0.17f}}});
}

/// A house: the roof over a body with a door in it.
void home(const Pen& p) {
    p.polygon(std::array<Vec2, 3>{{{-0.46f, -0.04f}, {0, -0.44f}, {0.46f, -0.04f}}});
    p.box(-0.3f, -0.08f, 0.6f, 0.5f, 0.03f, p.color);
    p.box(-0.08f, 0.16f, 0.16f, 0.26f, 0.02f, p.shade());
}

/// Most of a circle run clockwise, with an arrowhead at its end.
void restart(const Pen& p) {
    constexpr float kRadius = 0.3f, kGap = 0.9f; // radians left open at the top right
    const float start = -engine::kPi * 0.5f + kGap, end = 1.5f * engine::kPi;
    p.batch.stroke(p.arc(0, 0, kRadius, start, end), 0.09f * p.size, p.color, false);
    // The head sits where the arc ends at the top, pointing on clockwise (to the right).
    p.polygon(std::array<Vec2, 3>{{{-0.04f, -0.46f}, {0.18f, -0.3f}, {-0.04f, -0.14f}}});
}

/// A play mark against a bar: skip to the next.
void next(const Pen& p) {
    p.polygon(std::array<Vec2, 3>{{{-0.34f, -0.34f}, {0.2f, 0}, {-0.34f, 0.34f}}});
    p.box(0.2f, -0.34f, 0.12f, 0.68f, 0.03f, p.color);
}

/// A film camera: body and lens hood.
void video(const Pen& p) {
    p.box(-0.44f, -0.24f, 0.58f, 0.48f, 0.08f, p.color);
    p.polygon(
        std::array<Vec2, 4>{{{0.16f, -0.06f}, {0.44f, -0.24f}, {0.44f, 0.24f}, {0.16f, 0.06f}}});
}

/// The parts that tell one gun's side view from another, in icon units.
struct GunLook {
    float barrel;   // length beyond the receiver
    float magazine; // length below it; 0 for none
    float curve;    // how far the magazine sweeps forward
    bool scope;
    bool pump;
    float stock; // length behind the receiver
};

void gun(const Pen& p, const GunLook& g) {
    p.box(-0.2f, -0.08f, 0.4f, 0.14f, 0.02f, p.color); // receiver
    p.box(0.2f, -0.05f, g.barrel, 0.05f, 0, p.color);  // barrel
    p.polygon(std::array<Vec2, 4>{
        {{-0.2f, -0.07f}, {-0.2f - g.stock, -0.03f}, {-0.2f - g.stock, 0.1f}, {-0.2f, 0.05f}}});
    p.polygon(
        std::array<Vec2, 4>{{{-0.12f, 0.05f}, {-0.03f, 0.05f}, {-0.07f, 0.24f}, {-0.16f, 0.24f}}});
    if (g.magazine > 0)
        p.polygon(std::array<Vec2, 4>{{{0.04f, 0.05f},
                                       {0.13f, 0.05f},
                                       {0.13f + g.curve, 0.05f + g.magazine},
                                       {0.04f + g.curve, 0.05f + g.magazine}}});
    if (g.scope) {
        p.box(-0.14f, -0.2f, 0.28f, 0.08f, 0.04f, p.color);
        p.box(-0.04f, -0.13f, 0.06f, 0.06f, 0, p.color);
    }
    if (g.pump)
        p.box(0.24f, 0.01f, 0.16f, 0.06f, 0.02f, p.color);
}

/// A blade with its guard and handle, point up and to the right.
void melee(const Pen& p) {
    p.polygon(
        std::array<Vec2, 4>{{{-0.08f, 0.06f}, {0.36f, -0.38f}, {0.1f, 0.12f}, {-0.02f, 0.14f}}});
    p.line({-0.16f, 0.0f}, {0.06f, 0.22f}, 0.07f);
    p.line({-0.06f, 0.14f}, {-0.3f, 0.38f}, 0.11f);
}

/// A rifle side on, muzzle to the right: stock, body with its magazine, barrel and sight.
void rifle(const Pen& p) {
    p.polygon(
        std::array<Vec2, 4>{{{-0.48f, -0.02f}, {-0.24f, -0.1f}, {-0.24f, 0.06f}, {-0.46f, 0.14f}}});
    p.box(-0.26f, -0.12f, 0.46f, 0.15f, 0.02f, p.color);
    p.box(0.18f, -0.09f, 0.3f, 0.07f, 0.01f, p.color);
    p.box(0.0f, -0.19f, 0.14f, 0.06f, 0.01f, p.color);
    p.polygon(std::array<Vec2, 4>{{{-0.04f, 0.02f}, {0.06f, 0.02f}, {0.1f, 0.3f}, {0.0f, 0.3f}}});
    p.polygon(
        std::array<Vec2, 4>{{{-0.2f, 0.02f}, {-0.12f, 0.02f}, {-0.14f, 0.2f}, {-0.22f, 0.2f}}});
}

/// A cup with two handles on a stepped base.
void trophy(const Pen& p) {
    p.polygon(
        std::array<Vec2, 4>{{{-0.26f, -0.4f}, {0.26f, -0.4f}, {0.16f, 0.02f}, {-0.16f, 0.02f}}});
    for (float side : {-1.0f, 1.0f})
        p.batch.stroke(
            p.arc(side * 0.25f, -0.24f, 0.11f, side > 0 ? -1.4f : 1.74f, side > 0 ? 1.4f : 4.54f),
            0.06f * p.size, p.color, false);
    p.box(-0.05f, 0.0f, 0.1f, 0.2f, 0.01f, p.color);
    p.box(-0.2f, 0.18f, 0.4f, 0.1f, 0.02f, p.color);
    p.box(-0.26f, 0.28f, 0.52f, 0.12f, 0.02f, p.color);
}

/// A camera body with its lens and a flash on top.
void camera(const Pen& p) {
    p.box(-0.44f, -0.24f, 0.88f, 0.56f, 0.08f, p.color);
    p.box(-0.16f, -0.36f, 0.32f, 0.14f, 0.04f, p.color);
    p.disc(0, 0.04f, 0.19f, p.shade());
    p.disc(0, 0.04f, 0.11f, p.color);
}

} // namespace

void IconPainter::paint(UiBatch& batch, Icon icon, Vec2 centre, float size, Color color) {
    Pen p{batch, centre, size, color};
    switch (icon) {
    case Icon::Circle:
        p.disc(0, 0, 0.5f, color);
        break;
    case Icon::Ring:
        p.ring(0, 0, 0.46f, 0.1f, color);
        break;
    case Icon::Play:
        play(p);
        break;
    case Icon::Pause:
        pause(p);
        break;
    case Icon::Lock:
        lock(p);
        break;
    case Icon::Coin:
        coin(p);
        break;
    case Icon::Gear:
        gear(p);
        break;
    case Icon::SpeakerOn:
        speaker(p, true);
        break;
    case Icon::SpeakerOff:
        speaker(p, false);
        break;
    case Icon::Star:
        star(p);
        break;
    case Icon::Heart:
        heart(p);
        break;
    case Icon::Crosshair:
        crosshair(p);
        break;
    case Icon::Info:
        info(p);
        break;
    case Icon::Share:
        share(p);
        break;
    case Icon::Exit:
        exit(p);
        break;
    case Icon::Home:
        home(p);
        break;
    case Icon::Restart:
        restart(p);
        break;
    case Icon::Next:
        next(p);
        break;
    case Icon::Video:
        video(p);
        break;
    case Icon::WeaponAk47:
        gun(p, {0.26f, 0.2f, 0.07f, false, false, 0.26f});
        break;
    case Icon::WeaponM4:
        gun(p, {0.24f, 0.18f, 0.0f, true, false, 0.24f});
        break;
    case Icon::WeaponSniper:
        gun(p, {0.32f, 0.1f, 0.0f, true, false, 0.28f});
        break;
    case Icon::WeaponShotgun:
        gun(p, {0.3f, 0.0f, 0.0f, false, true, 0.28f});
        break;
    case Icon::WeaponMp5:
        gun(p, {0.12f, 0.2f, 0.03f, false, false, 0.14f});
        break;
    case Icon::Melee:
        melee(p);
        break;
    case Icon::Rifle:
        rifle(p);
        break;
    case Icon::Trophy:
        trophy(p);
        break;
    case Icon::Camera:
        camera(p);
        break;
    }
}

} // namespace frontend
