#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

/// Reads back what has been drawn and writes it as a PNG.
class Screenshot {
public:
    /// RGBA8 pixels, top row first.
    struct Image {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        engine::Color pixel(int x, int y) const;
    };

    /// The bound framebuffer's pixels from (0, 0) to (width, height), made opaque.
    static Image read(int width, int height);
    /// Writes a PNG; false with a logged error when the file cannot be written.
    static bool writePng(const Image& image, const std::string& path);
    /// Reads the bound framebuffer and writes it; call before presenting the frame.
    static bool save(int width, int height, const std::string& path);
};

} // namespace frontend
