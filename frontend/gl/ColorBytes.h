#pragma once

#include "engine/math/Vec.h"

#include <array>
#include <cstdint>

namespace frontend {

/// A colour as the four normalised bytes vertex buffers carry.
inline std::array<uint8_t, 4> colorBytes(engine::Color c) {
    auto b = [](float v) { return uint8_t(engine::clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

} // namespace frontend
