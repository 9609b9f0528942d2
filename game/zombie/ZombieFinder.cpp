/*
 * Gives the nearest standing zombies a HUD marker and a distance while the rule in shows() holds.
 * Each LateUpdate gathers the living, notes a kill when their number falls, then orders, places
 * and labels as many as there are markers and hides the rest. Placing goes nearest first, and a
 * placed marker joins the rectangles that later ones must avoid, so the nearest zombies get first
 * choice of position. nearestFirst() and mark() need view to be set, which a true showing already
 * ensures.
 */
#include "game/zombie/ZombieFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/support/ScreenPlacement.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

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
    // With fewLeft at 3 and quietSeconds at 30, three zombies show at once, five only after 30
    // seconds without a kill, and an empty field does not show at all.
    return left > 0 && (left <= few || secondsSinceKill >= quiet);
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

// Needs first to be no more than zombies.size(). Entries from first onwards are left as they were
// and may repeat a zombie now at the front, so a caller must read only those before it.
void ZombieFinder::nearestFirst(std::vector<EnemyScript*>& zombies, size_t first) {
    // Only the few marked need ordering; each distance is worked out once.
    const engine::Vec3 eye = view->transform().position();
    byDistance_.clear();
    for (EnemyScript* z : zombies)
        byDistance_.push_back({engine::distance(eye, z->transform().position()), z});
    std::partial_sort(byDistance_.begin(), byDistance_.begin() + static_cast<std::ptrdiff_t>(first),
                      byDistance_.end(),
                      [](const Nearby& a, const Nearby& b) { return a.distance < b.distance; });
    for (size_t i = 0; i < first; ++i)
        zombies[i] = byDistance_[i].zombie;
}

void ZombieFinder::LateUpdate() {
    std::vector<EnemyScript*> left = standing();
    int count = static_cast<int>(left.size());
    float now = engine::Time::time();
    // lastLeft_ starts at -1, so the first frame is not taken for a kill. A drop from 5 to 4
    // restarts the quiet time; a rise leaves it running.
    if (count < lastLeft_)
        lastKillAt_ = now;
    lastLeft_ = count;
    showing = view && shows(count, now - lastKillAt_, fewLeft, quietSeconds);
    shownCount = 0;
    if (!showing) {
        hideFrom(0);
        return;
    }
    // A marker and its text share an index, so the shorter list sets the limit: 7 zombies, 5
    // markers and 4 texts give 4.
    const size_t shown = std::min(left.size(), std::min(markers.size(), distances.size()));
    nearestFirst(left, shown);
    const auto* layer = gameObject().GetComponent<engine::RectTransform>();
    if (!layer)
        return;
    const Vec2 canvas = layer->canvasRect().size();
    const Rect safe = engine::currentUi().safeArea(canvas);
    std::vector<Rect> avoid = screen_placement::obstacles(keepClear, safe);
    for (size_t i = 0; i < shown; ++i) {
        auto* rect = markers[i] ? markers[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect)
            continue;
        // The bounds limit the marker's centre, so they shrink by half its size plus the margin:
        // one 40 units wide keeps its centre 20 + 16 = 36 units inside the safe area's sides.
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
    Vec2 at = screen_placement::place(screen_placement::inView(head, eye), view->fieldOfView,
                                      canvas, bounds);
    at = screen_placement::clearOf(at, rect.sizeDelta, bounds, avoid);
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = at; // the layer fills the canvas from its top-left corner
    marker.SetActive(true);
    // Rounds to whole metres, so 11.6 reads "12 m"; without a text the marker still shows.
    if (engine::Text* text = distances[index].get())
        text->text =
            std::to_string(static_cast<int>(std::lround(distanceFrom(eye, zombie)))) + " m";
}
