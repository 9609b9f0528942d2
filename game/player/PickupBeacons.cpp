/*
 * Puts a fixed set of screen marks over the nearest ammo pickups, each with its distance in
 * metres. Every LateUpdate collects the pickups that pass the visibility test, sorts them by
 * distance and hands out marks from the front of the list. Each placed mark joins the areas to
 * avoid, so nearer pickups get the first choice of position. Marks left over are hidden at the
 * end.
 */
#include "game/player/PickupBeacons.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/player/AmmoPickup.h"
#include "game/support/ScreenPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

void PickupBeacons::reflect(engine::TypeBuilder<PickupBeacons>& t) {
    t.extends<engine::Component>()
        .field("range", &PickupBeacons::range)
        .field("shownCount", &PickupBeacons::shownCount);
}

bool PickupBeacons::shows(bool taken, float distance, float inRange, std::optional<Vec2> onCanvas,
                          const Rect& bounds) {
    // The point is tested for existence before it is dereferenced, so this order matters.
    return !taken && distance <= inRange && onCanvas && bounds.contains(*onCanvas);
}

void PickupBeacons::Start() {
    hideFrom(0);
}

// The caller must have checked `view`, which is used here without a test.
std::vector<PickupBeacons::Seen> PickupBeacons::visible(Vec2 canvas, const Rect& bounds) const {
    std::vector<Seen> out;
    const engine::Transform& eye = view->transform();
    for (const AmmoPickup* p : gameObject().world().FindObjectsOfType<AmmoPickup>()) {
        if (!p->gameObject().activeInHierarchy())
            continue;
        const Vec3 at = p->transform().position() + Vec3{0, above, 0};
        // Measured to the pickup itself and not to the raised point where the mark is drawn.
        float distance = engine::distance(eye.position(), p->transform().position());
        std::optional<Vec2> onCanvas =
            screen_placement::project(screen_placement::inView(at, eye), view->fieldOfView, canvas);
        if (shows(p->pickedUp, distance, range, onCanvas, bounds))
            out.push_back({p, distance, *onCanvas});
    }
    // Nearest first, because there may be more pickups than marks.
    std::sort(out.begin(), out.end(),
              [](const Seen& a, const Seen& b) { return a.distance < b.distance; });
    return out;
}

void PickupBeacons::hideFrom(size_t first) {
    for (size_t i = first; i < marks.size(); ++i)
        if (marks[i])
            marks[i]->SetActive(false);
}

void PickupBeacons::LateUpdate() {
    const auto* layer = gameObject().GetComponent<engine::RectTransform>();
    shownCount = 0;
    // Marks from the previous frame would stay on screen if this path returned without hiding
    // them.
    if (!view || !layer || marks.empty()) {
        hideFrom(0);
        return;
    }
    const Vec2 canvas = layer->canvasRect().size();
    const Rect safe = engine::currentUi().safeArea(canvas);
    auto* first = marks[0]->GetComponent<engine::RectTransform>();
    // Bounds apply to a mark's centre, so they shrink by half its size plus the margin: a mark 40
    // wide with a margin of 10 keeps its centre 30 from the side. The first mark's size stands for
    // all of them here.
    const Vec2 half = first->sizeDelta * 0.5f + Vec2{edgeMargin, edgeMargin};
    const Rect bounds{safe.min + half, safe.max - half};
    std::vector<Seen> seen = visible(canvas, bounds);
    std::vector<Rect> avoid = screen_placement::obstacles(keepClear, safe);
    size_t shown = 0;
    for (const Seen& s : seen) {
        // A mark needs its distance text as well, so the shorter of the two lists sets the limit.
        if (shown == marks.size() || shown == distances.size())
            break;
        auto& rect = *marks[shown]->GetComponent<engine::RectTransform>();
        Vec2 at = screen_placement::clearOf(s.at, rect.sizeDelta, bounds, avoid);
        // A mark pushed far off its rounds would point at nothing: it waits for a clear view.
        if ((at - s.at).length() > rect.sizeDelta.y)
            continue;
        // With both anchors at one corner and the pivot in the middle, the anchored position is
        // the mark's centre.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = at; // the layer fills the canvas from its top-left corner
        marks[shown]->SetActive(true);
        distances[shown]->text = std::to_string(static_cast<int>(std::lround(s.distance))) + " m";
        avoid.push_back(rect.canvasRect()); // the next mark keeps off this one
        // Counted only once a mark is placed, so a skipped pickup leaves its mark free for the
        // next one.
        ++shown;
    }
    shownCount = static_cast<int>(shown);
    hideFrom(shown);
}
