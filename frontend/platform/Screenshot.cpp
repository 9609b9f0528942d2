#include "frontend/platform/Screenshot.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>
#include <zlib.h>

namespace {

/// zlib's fastest level: stb's own deflate took over 100 ms for one 1280x720 frame, and a
/// screenshot is written while the program waits on it.
unsigned char* deflateFast(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf size = compressBound(uLong(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (out && compress2(out, &size, data, uLong(length), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        out = nullptr;
    }
    *outLength = out ? int(size) : 0;
    return out;
}

/// One PNG filter for every row: stb's default tries all five on each, for a file only a little
/// smaller. "Sub" suits the canvas's flat horizontal runs.
constexpr int kPngFilterSub = 1;

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS deflateFast
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace frontend {

engine::Color Screenshot::Image::pixel(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Screenshot::Image Screenshot::read(int width, int height) {
    Image image;
    if (width <= 0 || height <= 0)
        return image;
    image.width = width;
    image.height = height;
    size_t row = size_t(width) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[size_t(y) * row], &bottomUp[size_t(height - 1 - y) * row], row);
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255; // what was drawn is what shows; a window has no see-through parts
    return image;
}

bool Screenshot::writePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) {
        engine::Log::error("Screenshot not written to ", path, ": the image is empty");
        return false;
    }
    stbi_write_force_png_filter = kPngFilterSub;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        engine::Log::error("Screenshot could not be written to ", path);
        return false;
    }
    engine::Log::info("Screenshot saved to ", path);
    return true;
}

bool Screenshot::save(int width, int height, const std::string& path) {
    return writePng(read(width, height), path);
}

} // namespace frontend
