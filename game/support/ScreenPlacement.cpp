#include "game/support/ScreenPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace screen_placement {

namespace {
constexpr float kNearZero = 1e-4f;
} // namespace

Vec3 inView(Vec3 world, const engine::Transform& eye) {
    Vec3 to = world - eye.position();
    return {engine::dot(to, eye.right()), engine::dot(to, eye.up()),
            engine::dot(to, eye.forward())};
}

std::optional<Vec2> project(Vec3 seen, float fovDegrees, Vec2 canvas) {
    if (seen.z <= kNearZero)
        return std::nullopt;
    const Vec2 centre = canvas * 0.5f;
    // The focal length in canvas units: half the height over the half-angle's tangent.
    float focal = centre.y / std::tan(fovDegrees * 0.5f * engine::kDeg2Rad);
    return Vec2{centre.x + seen.x / seen.z * focal, centre.y - seen.y / seen.z * focal};
}

Vec2 place(Vec3 seen, float fovDegrees, Vec2 canvas, const Rect& bounds) {
    const Vec2 centre = canvas * 0.5f;
    Vec2 toward;
    if (std::optional<Vec2> onCanvas = project(seen, fovDegrees, canvas)) {
        if (bounds.contains(*onCanvas))
            return *onCanvas;
        toward = *onCanvas - centre;
    } else {
        toward = {seen.x >= 0 ? 1.0f : -1.0f, 0};
    }
    // Where the line from the centre along `toward` leaves the bounds.
    float reach = std::numeric_limits<float>::max();
    if (std::fabs(toward.x) > kNearZero)
        reach =
            std::min(reach, ((toward.x > 0 ? bounds.max.x : bounds.min.x) - centre.x) / toward.x);
    if (std::fabs(toward.y) > kNearZero)
        reach =
            std::min(reach, ((toward.y > 0 ? bounds.max.y : bounds.min.y) - centre.y) / toward.y);
    Vec2 at = centre + toward * reach;
    return {std::clamp(at.x, bounds.min.x, bounds.max.x),
            std::clamp(at.y, bounds.min.y, bounds.max.y)};
}

Vec2 clearOf(Vec2 centre, Vec2 size, const Rect& bounds, const std::vector<Rect>& obstacles) {
    const Vec2 half = size * 0.5f;
    // The areas the centre must keep out of: each obstacle grown by half the marker.
    std::vector<Rect> keepOut;
    for (const Rect& o : obstacles)
        keepOut.push_back({o.min - half, o.max + half});
    auto clear = [&](Vec2 p) {
        return std::none_of(keepOut.begin(), keepOut.end(), [&](const Rect& k) {
            return p.x > k.min.x && p.x < k.max.x && p.y > k.min.y && p.y < k.max.y;
        });
    };
    if (clear(centre))
        return centre;
    // The nearest free place lies on the edges of the areas: try every line they draw.
    std::vector<float> xs{centre.x}, ys{centre.y};
    for (const Rect& k : keepOut) {
        xs.insert(xs.end(), {k.min.x, k.max.x});
        ys.insert(ys.end(), {k.min.y, k.max.y});
    }
    std::optional<Vec2> best;
    for (float x : xs)
        for (float y : ys)
            if (Vec2 p{x, y}; bounds.contains(p) && clear(p) &&
                              (!best || (p - centre).length() < (*best - centre).length()))
                best = p;
    return best.value_or(centre);
}

std::vector<Rect> obstacles(const std::vector<engine::Ref<engine::GameObject>>& keepClear,
                            const Rect& safe) {
    std::vector<Rect> out;
    // An ad's banner lies above every canvas: a mark under it could not be read.
    if (const engine::UiSystem& ui = engine::currentUi(); ui.overlays)
        for (const engine::LayoutCheck::Overlay& banner : ui.overlays(safe))
            out.push_back(banner.rect);
    for (const auto& object : keepClear)
        if (object && engine::UiSystem::visible(*object))
            if (auto* rect = object->GetComponent<engine::RectTransform>())
                out.push_back(rect->canvasRect());
    const Vec2 grow{kClearance, kClearance};
    for (Rect& r : out)
        r = {r.min - grow, r.max + grow};
    return out;
}

} // namespace screen_placement
