#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The standard easing curves by their usual names.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve used when a tween names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
float evaluate(Ease ease, float t);
std::optional<Ease> easeByName(std::string_view name);

} // namespace engine
