/*
 * Works out rectangles from anchors, pivot, offset and size, first in the parent's unscaled space
 * and then on the canvas. Nothing is cached: each query climbs the parents again, so a changed
 * field shows in the next call. The climb ends at an object with a Canvas, whose rectangle is its
 * reference resolution whatever its own anchors say. The safe area enters only through the parent
 * rectangle, for elements hung directly on a screen layer.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::place(Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = {0.5f, 0.5f};
    anchoredPosition = offset;
    sizeDelta = size;
}

void RectTransform::stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    // The size is added to the anchored span, so the margin counts twice: 10 in a 200-wide parent
    // gives 180, from 10 to 190.
    sizeDelta = {-2 * margin, -2 * margin};
}

void RectTransform::anchor(Vec2 anchorPoint, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorPoint;
    anchoredPosition = offset;
    sizeDelta = size;
}

// The pivot is not compared: with no offset and no extra size it cancels out of the rectangle.
bool RectTransform::fillsParent() const {
    return anchorMin == Vec2{0, 0} && anchorMax == Vec2{1, 1} && sizeDelta == Vec2{} &&
           anchoredPosition == Vec2{};
}

bool RectTransform::isScreenLayer() const {
    if (gameObject().GetComponent<Canvas>())
        return true;
    GameObject* parent = transform().parent();
    const RectTransform* p = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return p && fillsParent() && p->isScreenLayer();
}

Rect RectTransform::parentRect() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>())
        return {{0, 0}, canvas->referenceResolution};
    GameObject* parent = transform().parent();
    const RectTransform* p = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!p)
        return {{0, 0}, Canvas::kReferenceResolution};
    Rect rect = p->localRect();
    // A layer that fills its parent gets the whole rectangle, so backdrops reach the screen's
    // edges and only what hangs on them is inset.
    const Canvas* canvas =
        p->isScreenLayer() && !fillsParent() ? parent->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas)
        return rect;
    // What is anchored to an edge keeps inside the safe area along that axis; what is centred
    // stays centred on the whole screen, as the 3D view and the backdrops are.
    bool centredX = anchorMin.x == 0.5f && anchorMax.x == 0.5f;
    bool centredY = anchorMin.y == 0.5f && anchorMax.y == 0.5f;
    if (!centredX) {
        rect.min.x = canvas->safeMin().x;
        rect.max.x = canvas->safeMax().x;
    }
    if (!centredY) {
        rect.min.y = canvas->safeMin().y;
        rect.max.y = canvas->safeMax().y;
    }
    return rect;
}

Rect RectTransform::localRect() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>())
        return {{0, 0}, canvas->referenceResolution};
    Rect pr = parentRect();
    Vec2 ps = pr.size();
    // In a parent spanning 0 to 1280, anchors and pivot at 1, offset -20 and size 100 put the
    // pivot at 1260 and the element from 1160 to 1260.
    Vec2 aMin = pr.min + Vec2{anchorMin.x * ps.x, anchorMin.y * ps.y};
    Vec2 aMax = pr.min + Vec2{anchorMax.x * ps.x, anchorMax.y * ps.y};
    Vec2 size = aMax - aMin + sizeDelta;
    Vec2 pivotPos =
        aMin + Vec2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y} + anchoredPosition;
    Vec2 min = pivotPos - Vec2{size.x * pivot.x, size.y * pivot.y};
    return {min, min + size};
}

RectTransform::Affine RectTransform::toCanvas() const {
    GameObject* parent = transform().parent();
    const RectTransform* p = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // A canvas starts from the identity, so scales above it do not count.
    Affine up = (p && !gameObject().GetComponent<Canvas>()) ? p->toCanvas() : Affine{};
    Rect r = localRect();
    Vec2 pivotPos = r.min + Vec2{r.size().x * pivot.x, r.size().y * pivot.y};
    float s = transform().localScale().x;
    // Scale about the pivot, then the parents' mapping.
    Affine local{s, pivotPos - pivotPos * s};
    return {up.scale * local.scale, up.apply(local.offset)};
}

Rect RectTransform::canvasRect() const {
    Affine a = toCanvas();
    Rect r = localRect();
    // A negative scale swaps the corners, so they are sorted again to keep min below max.
    Vec2 p0 = a.apply(r.min), p1 = a.apply(r.max);
    return {{std::min(p0.x, p1.x), std::min(p0.y, p1.y)},
            {std::max(p0.x, p1.x), std::max(p0.y, p1.y)}};
}

float RectTransform::canvasScale() const {
    return toCanvas().scale;
}

} // namespace engine
