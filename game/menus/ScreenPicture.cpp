/*
 * Produces a four-byte-per-pixel picture and writes it out as PNG. Capturing asks the platform
 * bridge for the real frame first and falls back to painting the UI model: a backdrop, then the
 * UI's images laid over it through Canvas2D. Both ways give rows with no padding, which the PNG
 * writer's row stride relies on.
 */
#include "game/menus/ScreenPicture.h"

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuStyle.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kChannels = 4;

// Borrows the pixel buffer, which must already have its full size and outlive this object. The
// scale turns canvas units into pixels.
struct Canvas2D {
    engine::ScreenPixels& px;
    float scale;

    // Lays a colour over the pixel by its alpha: 100 under a full channel at alpha 0.5 gives 50 +
    // 127.5, rounded to 178. Nothing checks x and y here, so callers must keep them inside the
    // picture.
    void blend(int x, int y, engine::Color c) {
        std::uint8_t* p = &px.rgba[static_cast<std::size_t>((y * px.width + x) * kChannels)];
        auto mix = [&](std::uint8_t dst, float src) {
            return static_cast<std::uint8_t>(std::lround(dst * (1 - c.a) + src * 255 * c.a));
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = 255;
    }

    /// Whether a pixel centre lies in the shape: rounded corners and circles are cut out.
    static bool inside(const engine::Image& image, engine::Rect r, float x, float y, float radius) {
        engine::Vec2 half = r.size() * 0.5f;
        engine::Vec2 c = r.center();
        if (image.shape == engine::Image::Shape::Circle) {
            // Each offset is divided by its own half size, so a rectangle that is not square gives
            // an ellipse.
            float dx = (x - c.x) / half.x, dy = (y - c.y) / half.y;
            return dx * dx + dy * dy <= 1;
        }
        if (image.shape != engine::Image::Shape::Rounded)
            return true;
        // The radius is held to half the shorter side: a 100 by 40 box with radius 30 uses 20, and
        // its short ends become half circles.
        float rad = std::min({radius, half.x, half.y});
        // How far the point lies beyond the box left after taking the radius off each side. Along
        // the straight edges one of the two is zero, so only the corners are cut by the circle
        // test.
        float qx = std::max(std::abs(x - c.x) - (half.x - rad), 0.0f);
        float qy = std::max(std::abs(y - c.y) - (half.y - rad), 0.0f);
        return qx * qx + qy * qy <= rad * rad;
    }

    void draw(const engine::Image& image, engine::Rect r) {
        engine::Rect s{r.min * scale, r.max * scale};
        // Floor and ceil take in pixels the shape only partly covers. The clamping keeps blend
        // within the buffer, and a shape wholly outside the picture leaves the loops empty.
        int x0 = std::max(0, static_cast<int>(std::floor(s.min.x)));
        int y0 = std::max(0, static_cast<int>(std::floor(s.min.y)));
        int x1 = std::min(px.width, static_cast<int>(std::ceil(s.max.x)));
        int y1 = std::min(px.height, static_cast<int>(std::ceil(s.max.y)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (inside(image, s, x + 0.5f, y + 0.5f, image.cornerRadius * scale))
                    blend(x, y, image.color);
    }
};

} // namespace

engine::ScreenPixels ScreenPicture::capture() {
    auto& bridge = engine::PlatformBridge::currentBridge();
    engine::ScreenPixels pixels;
    // A captured frame counts only if its buffer is exactly as large as its width and height call
    // for, since the PNG writer reads that many bytes unchecked. Anything else falls through to
    // the drawn picture.
    if (bridge.screenCapture && bridge.screenCapture(pixels) && pixels.width > 0 &&
        pixels.rgba.size() == static_cast<std::size_t>(pixels.width * pixels.height * kChannels))
        return pixels;
    return drawUiModel();
}

engine::ScreenPixels ScreenPicture::drawUiModel() {
    engine::ScreenPixels pixels{kModelWidth, kModelHeight, {}};
    pixels.rgba.resize(static_cast<std::size_t>(kModelWidth * kModelHeight * kChannels));
    Canvas2D canvas{pixels, kModelWidth / engine::Canvas::kReferenceResolution.x};
    for (int i = 0; i < kModelWidth * kModelHeight; ++i)
        canvas.blend(i % kModelWidth, i / kModelWidth, menu_style::kBackdrop);
    // Later images cover earlier ones, so the list's order matters. Icons and disabled images are
    // passed over, as are objects with no image or rectangle.
    for (engine::GameObject* object : engine::currentUi().drawList()) {
        const engine::Image* image = object->GetComponent<engine::Image>();
        const engine::RectTransform* rect = object->GetComponent<engine::RectTransform>();
        if (image && rect && image->enabled() && image->shape != engine::Image::Shape::Icon)
            canvas.draw(*image, rect->canvasRect());
    }
    return pixels;
}

bool ScreenPicture::writePng(const engine::ScreenPixels& pixels, const std::string& path) {
    if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, kChannels, pixels.rgba.data(),
                        pixels.width * kChannels)) {
        engine::Log::error("ScreenPicture: could not write the picture to ", path);
        return false;
    }
    return true;
}
