#include "game/zombie/ZombieFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kNearZero = 1e-4f;

float distanceFrom(const engine::Transform& eye, const EnemyScript& zombie) {
    return engine::distance(eye.position(), zombie.transform().position());
}
} // namespace

void ZombieFinder::reflect(engine::TypeBuilder<ZombieFinder>& t) {
    t.extends<engine::Component>()
        .field("fewLeft", &ZombieFinder::fewLeft)
        .field("quietSeconds", &ZombieFinder::quietSeconds)
        .field("showing", &ZombieFinder::showing)
        .field("shownCount", &ZombieFinder::shownCount);
}

bool ZombieFinder::shows(int left, float secondsSinceKill, int few, float quiet) {
    return left > 0 && (left <= few || secondsSinceKill >= quiet);
}

Vec3 ZombieFinder::inView(Vec3 world, const engine::Transform& eye) {
    Vec3 to = world - eye.position();
    return {engine::dot(to, eye.right()), engine::dot(to, eye.up()),
            engine::dot(to, eye.forward())};
}

Vec2 ZombieFinder::place(Vec3 seen, float fovDegrees, Vec2 canvas, const Rect& bounds) {
    const Vec2 centre = canvas * 0.5f;
    Vec2 toward;
    if (seen.z > kNearZero) {
        // The focal length in canvas units: half the height over the half-angle's tangent.
        float focal = centre.y / std::tan(fovDegrees * 0.5f * engine::kDeg2Rad);
        Vec2 onCanvas{centre.x + seen.x / seen.z * focal, centre.y - seen.y / seen.z * focal};
        if (bounds.contains(onCanvas))
            return onCanvas;
        toward = onCanvas - centre;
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

Vec2 ZombieFinder::clearOf(Vec2 centre, Vec2 size, const Rect& bounds,
                           const std::vector<Rect>& obstacles) {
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

void ZombieFinder::Start() {
    lastKillAt_ = engine::Time::time();
    hideFrom(0);
}

std::vector<EnemyScript*> ZombieFinder::standing() const {
    std::vector<EnemyScript*> out;
    for (EnemyScript* z : gameObject().world().FindObjectsOfType<EnemyScript>())
        if (z->EnemyAlive && z->gameObject().activeInHierarchy())
            out.push_back(z);
    return out;
}

void ZombieFinder::hideFrom(size_t first) {
    for (size_t i = first; i < markers.size(); ++i)
        if (markers[i])
            markers[i]->SetActive(false);
}

std::vector<Rect> ZombieFinder::obstacles(const Rect& safe) const {
    std::vector<Rect> out;
    // An ad's banner lies above every canvas: a marker under it could not be read.
    if (const engine::UiSystem& ui = engine::currentUi(); ui.overlays)
        for (const engine::LayoutCheck::Overlay& banner : ui.overlays(safe))
            out.push_back(banner.rect);
    for (const auto& object : keepClear)
        if (object && engine::UiSystem::visible(*object))
            if (auto* rect = object->GetComponent<engine::RectTransform>())
                out.push_back(rect->canvasRect());
    return out;
}

void ZombieFinder::LateUpdate() {
    std::vector<EnemyScript*> left = standing();
    int count = static_cast<int>(left.size());
    float now = engine::Time::time();
    if (count < lastLeft_)
        lastKillAt_ = now;
    lastLeft_ = count;
    showing = view && shows(count, now - lastKillAt_, fewLeft, quietSeconds);
    shownCount = 0;
    if (!showing) {
        hideFrom(0);
        return;
    }
    const engine::Transform& eye = view->transform();
    std::sort(left.begin(), left.end(), [&](const EnemyScript* a, const EnemyScript* b) {
        return distanceFrom(eye, *a) < distanceFrom(eye, *b);
    });
    const auto* layer = gameObject().GetComponent<engine::RectTransform>();
    if (!layer)
        return;
    const Vec2 canvas = layer->canvasRect().size();
    const Rect safe = engine::currentUi().safeArea(canvas);
    std::vector<Rect> avoid = obstacles(safe);
    size_t shown = std::min(left.size(), std::min(markers.size(), distances.size()));
    for (size_t i = 0; i < shown; ++i) {
        auto* rect = markers[i] ? markers[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect)
            continue;
        const Vec2 half = rect->sizeDelta * 0.5f + Vec2{edgeMargin, edgeMargin};
        mark(i, *left[i], canvas, {safe.min + half, safe.max - half}, avoid);
        avoid.push_back(rect->canvasRect()); // the next marker keeps off this one
    }
    shownCount = static_cast<int>(shown);
    hideFrom(shown);
}

void ZombieFinder::mark(size_t index, const EnemyScript& zombie, Vec2 canvas, const Rect& bounds,
                        const std::vector<Rect>& avoid) {
    engine::GameObject& marker = *markers[index];
    auto& rect = *marker.GetComponent<engine::RectTransform>();
    const engine::Transform& eye = view->transform();
    const Vec3 head = zombie.transform().position() + Vec3{0, aboveZombie, 0};
    Vec2 at = place(inView(head, eye), view->fieldOfView, canvas, bounds);
    at = clearOf(at, rect.sizeDelta, bounds, avoid);
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = at; // the layer fills the canvas from its top-left corner
    marker.SetActive(true);
    if (engine::Text* text = distances[index].get())
        text->text =
            std::to_string(static_cast<int>(std::lround(distanceFrom(eye, zombie)))) + " m";
}
