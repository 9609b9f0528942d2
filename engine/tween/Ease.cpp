/*
 * Maps linear progress to eased progress. Most curves are defined once in their "in" form, and
 * out() and inOut() derive the others by mirroring it; bounce and elastic start from the "out"
 * form instead. evaluate() handles both ends of the range before it picks a curve, and
 * easeByName() turns a name into the enum value it takes.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Vec.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with their low points at 0, 0.75, 0.9375 and 0.984375. Because n equals d * d,
// each arc meets the next at exactly 1; the first gets there at t = 1 / 2.75, about 0.364. The
// later branches shift t so that it is measured from the middle of their arc.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The ends are pinned because the formula misses 1: at t = 1 it gives about 1.0005.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Plays the curve at half size, then its mirror image. With inQuad, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875. The halves join at 0.5 as long as in(1) is 1.
float inOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float inPow(float t, int p) {
    return std::pow(t, static_cast<float>(p));
}

float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inQuart(float t) {
    return inPow(t, 4);
}
float inQuint(float t) {
    return inPow(t, 5);
}
float inExpo(float t) {
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
// Needs t no greater than 1, or the root would be taken of a negative number.
float inCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float inBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float inElastic(float t) {
    return 1 - outElastic(1 - t);
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}
// Turns the curve around both axes: with inQuad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// Written out rather than built with inOut(), since it uses the larger kBackInOut. Both halves
// give 0.5 at t = 0.5.
float inOutBack(float t) {
    constexpr float c = kBackInOut;
    return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                    : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

float inOutElastic(float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    constexpr float c = (2 * kPi) / 4.5f;
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                    : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}

// The length is fixed, so a new curve needs the count raised here as well as an enum value and a
// case in evaluate().
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

} // namespace

float evaluate(Ease ease, float t) {
    // Progress outside the range is clamped, so every curve starts and ends exactly. In between,
    // the back and elastic curves may go below 0 or above 1.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return out(inSine, t);
    case Ease::InOutSine:
        return inOut(inSine, t);
    case Ease::InQuad:
        return inQuad(t);
    case Ease::OutQuad:
        return out(inQuad, t);
    case Ease::InOutQuad:
        return inOut(inQuad, t);
    case Ease::InCubic:
        return inCubic(t);
    case Ease::OutCubic:
        return out(inCubic, t);
    case Ease::InOutCubic:
        return inOut(inCubic, t);
    case Ease::InQuart:
        return inQuart(t);
    case Ease::OutQuart:
        return out(inQuart, t);
    case Ease::InOutQuart:
        return inOut(inQuart, t);
    case Ease::InQuint:
        return inQuint(t);
    case Ease::OutQuint:
        return out(inQuint, t);
    case Ease::InOutQuint:
        return inOut(inQuint, t);
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return out(inExpo, t);
    case Ease::InOutExpo:
        return inOut(inExpo, t);
    case Ease::InCirc:
        return inCirc(t);
    case Ease::OutCirc:
        return out(inCirc, t);
    case Ease::InOutCirc:
        return inOut(inCirc, t);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return out(inBack, t);
    case Ease::InOutBack:
        return inOutBack(t);
    case Ease::InElastic:
        return inElastic(t);
    case Ease::OutElastic:
        return outElastic(t);
    case Ease::InOutElastic:
        return inOutElastic(t);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return inOut(inBounce, t);
    }
    // Reached only by a value that is none of the enumerators, which is treated as linear.
    return t;
}

// The match is exact, including case; an unknown name gives no value, so the caller chooses the
// fallback.
std::optional<Ease> easeByName(std::string_view name) {
    for (const auto& [n, e] : kNames)
        if (n == name)
            return e;
    return std::nullopt;
}

} // namespace engine
