/*
 * Inspects a laid-out UI and returns its layout faults as readable messages. faults() first has
 * shownElements() reduce the draw list to what a player can see, then compares those elements
 * pairwise and checks their safe area, tap size and text. checkOverlays() finally holds the
 * overlays against the same elements and against the cards around them. Rectangles are in canvas
 * units; the millimetre checks run only when the screen's density is known.
 */
#include "engine/ui/LayoutCheck.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace engine {

namespace {

// A snapshot taken while the draw list is read. The pointers are not owned, so it must not outlive
// the UI tree.
struct Element {
    GameObject* object;
    Rect rect;
    bool taps;
    const Canvas* canvas;
};

// A Button decides alone: when it is disabled, an InputField on the same object is not consulted.
bool takesTaps(const GameObject& o) {
    if (const Button* b = o.GetComponent<Button>())
        return b->enabled() && b->interactable;
    if (const InputField* f = o.GetComponent<InputField>())
        return f->enabled() && f->interactable;
    return false;
}

const Text* shownText(const GameObject& o) {
    const Text* text = o.GetComponent<Text>();
    return text && text->enabled() && !text->text.empty() && text->color.a > 0 ? text : nullptr;
}

/// A picture that stops taps: a shade or a panel's card.
bool blocks(const GameObject& o) {
    const Image* image = o.GetComponent<Image>();
    return image && image->enabled() && image->raycastTarget && image->color.a > 0;
}

// The tolerance loosens this test, so `inner` may stick out by that much. Equal rectangles lie
// inside each other.
bool inside(const Rect& inner, const Rect& outer, float tolerance) {
    return inner.min.x >= outer.min.x - tolerance && inner.min.y >= outer.min.y - tolerance &&
           inner.max.x <= outer.max.x + tolerance && inner.max.y <= outer.max.y + tolerance;
}

// The tolerance tightens this test: the rectangles must share more than that on both axes. With a
// tolerance of 1, spans 0 to 10 and 9.5 to 20 do not overlap, while 0 to 10 and 8 to 20 do.
bool overlap(const Rect& a, const Rect& b, float tolerance) {
    return a.min.x + tolerance < b.max.x && b.min.x + tolerance < a.max.x &&
           a.min.y + tolerance < b.max.y && b.min.y + tolerance < a.max.y;
}

// The walk starts at the parent, so an object is not its own ancestor.
bool isAncestor(const GameObject& up, const GameObject& o) {
    for (const GameObject* p = o.transform().parent(); p; p = p->transform().parent())
        if (p == &up)
            return true;
    return false;
}

std::string describe(const Rect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f)-(%.0f,%.0f)", r.min.x, r.min.y, r.max.x,
                  r.max.y);
    return buffer;
}

std::string named(const Element& e) {
    return "'" + e.object->name + "' " + describe(e.rect);
}

/// Whether a later-drawn shade or panel covers the element at `index` of the draw list; its
/// own parents and children do not.
bool coveredAt(const std::vector<GameObject*>& list, size_t index, const Rect& rect,
               bool ownChildren) {
    const GameObject& o = *list[index];
    // Later entries draw on top, so the search starts after the element. One picture must contain
    // the whole rectangle; partial cover, or two pictures that cover it only together, does not
    // count. With `ownChildren` the element's descendants are passed over as well.
    for (size_t j = index + 1; j < list.size(); ++j)
        if (blocks(*list[j]) && !isAncestor(*list[j], o) &&
            !(ownChildren && isAncestor(o, *list[j])) &&
            inside(rect, list[j]->GetComponent<RectTransform>()->canvasRect(), 0))
            return true;
    return false;
}

/// The text and tap elements a player can see, in drawing order, and what overlays must keep
/// off: those, the cards and panels that hold them (pictures that stop taps, short of layers
/// that fill the screen) where nothing covers them, and whatever is marked to be kept clear.
struct Shown {
    std::vector<Element> seen;
    std::vector<Element> keptClear;
};

// Works in two passes, because a card can be judged only after every text and tap element has
// marked its ancestors in `holds`.
Shown shownElements(const UiSystem& ui) {
    std::vector<GameObject*> list = ui.drawList();
    Shown out;
    std::unordered_map<const GameObject*, size_t> indexOf;
    for (size_t i = 0; i < list.size(); ++i)
        indexOf[list[i]] = i;
    std::vector<bool> holds(list.size(), false); // holds a text or tap element
    std::vector<bool> seen(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* o = list[i];
        bool taps = takesTaps(*o);
        if ((!taps && !shownText(*o)) || !UiSystem::visible(*o))
            continue;
        Rect rect = o->GetComponent<RectTransform>()->canvasRect();
        // Here a picture among the element's own descendants does count as cover; for the cards
        // below it does not, since their content lies on top of them by design.
        seen[i] = !coveredAt(list, i, rect, false);
        if (seen[i])
            out.seen.push_back({o, rect, taps, o->GetComponentInParent<Canvas>()});
        // Marks all ancestors, not just the nearest, so nested panels each count as holders. Those
        // absent from the draw list are skipped.
        for (const GameObject* up = o->transform().parent(); up; up = up->transform().parent())
            if (auto it = indexOf.find(up); it != indexOf.end())
                holds[it->second] = true;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* o = list[i];
        const RectTransform* rt = o->GetComponent<RectTransform>();
        bool card = holds[i] && blocks(*o) && !rt->isScreenLayer();
        // An element already in `seen` is left out here, or an overlay on it would be reported
        // twice.
        if ((!card && !rt->keepClearOfOverlays) || seen[i] || !UiSystem::visible(*o))
            continue;
        Rect rect = rt->canvasRect();
        // An element marked to be kept clear is listed even when something covers it; a card must
        // be uncovered.
        if (rt->keepClearOfOverlays || !coveredAt(list, i, rect, true))
            out.keptClear.push_back({o, rect, false, o->GetComponentInParent<Canvas>()});
    }
    return out;
}

/// Overlays cover whatever lies under them: any overlap counts, containment too.
void checkOverlays(const UiSystem& ui, const Shown& shown, std::vector<std::string>& out) {
    const Canvas* canvas = ui.screenCanvas();
    if (!ui.overlays || !canvas)
        return;
    // With a 1280 by 720 canvas and insets of 40 on the left and right, this is (40,0)-(1240,720).
    Rect safe{canvas->safeMin(), canvas->safeMax()};
    std::vector<LayoutCheck::Overlay> overlays = ui.overlays(safe);
    for (size_t i = 0; i < overlays.size(); ++i) {
        const LayoutCheck::Overlay& a = overlays[i];
        std::string name = "'" + a.name + "' " + describe(a.rect);
        if (!inside(a.rect, safe, LayoutCheck::kTolerance))
            out.push_back(name + " takes taps outside the safe area " + describe(safe));
        // Starting at i + 1 reports each pair of overlays once.
        for (size_t j = i + 1; j < overlays.size(); ++j)
            if (overlap(a.rect, overlays[j].rect, LayoutCheck::kTolerance))
                out.push_back(name + " overlaps '" + overlays[j].name + "' " +
                              describe(overlays[j].rect));
        for (const std::vector<Element>* group : {&shown.seen, &shown.keptClear})
            for (const Element& e : *group)
                if (overlap(a.rect, e.rect, LayoutCheck::kTolerance))
                    out.push_back(name + " covers " + named(e));
    }
}

/// What the screen's density lets the check measure in millimetres.
struct Physical {
    float mmPerUnit;
    // Borrowed from the UiSystem; the function it points to may be empty, which turns the capitals
    // check off.
    const LayoutCheck::CapShare* capShare;
};

std::string millimetres(float mm) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f mm", mm);
    return buffer;
}

/// Capitals shorter than the platform's smallest text are too small to read on that screen.
void checkCapHeight(const Element& e, const Text& text, float drawnSize, const Physical& physical,
                    std::vector<std::string>& out) {
    if (!*physical.capShare)
        return;
    // The share turns the text size into the height of its capitals: 20 units with a share of 0.7
    // at 0.15 mm per unit give 2.1 mm.
    float cap = drawnSize * (*physical.capShare)(text)*physical.mmPerUnit;
    // The tolerance is in canvas units and has to be converted before it is taken from a limit in
    // millimetres.
    if (cap < LayoutCheck::kMinCapHeightMm - LayoutCheck::kSizeTolerance * physical.mmPerUnit)
        out.push_back(named(e) + " stands its capitals " + millimetres(cap) + " tall (at least " +
                      millimetres(LayoutCheck::kMinCapHeightMm) + "): \"" + text.text + "\"");
}

/// A tap target narrower than a fingertip on either side is missed or mistaken for its neighbour.
void checkTapSize(const Element& e, const Physical& physical, std::vector<std::string>& out) {
    Vec2 size = e.rect.size();
    // The shorter side decides: 60 by 40 units at 0.15 mm per unit measure 6 mm.
    float shorter = std::min(size.x, size.y) * physical.mmPerUnit;
    if (shorter < LayoutCheck::kMinTapMm - LayoutCheck::kTolerance * physical.mmPerUnit)
        out.push_back(named(e) + " takes taps on " + millimetres(shorter) + " (at least " +
                      millimetres(LayoutCheck::kMinTapMm) + ")");
}

void checkText(const Element& e, const Text& text, const LayoutCheck::TextSize& textSize,
               const std::optional<Physical>& physical, std::vector<std::string>& out) {
    float scale = e.object->GetComponent<RectTransform>()->canvasScale();
    // Stops before the division by `scale` below; an element scaled to nothing has no text size to
    // judge.
    if (scale <= 0)
        return;
    // The text is measured in the element's own unscaled units, and the result is scaled back
    // afterwards. At scale 0.5 a rectangle of 200 by 50 is measured as 400 by 100, and a size of
    // 24 there is drawn 12 units tall.
    std::optional<float> size = textSize(text, e.rect.size() * (1 / scale));
    if (!size) {
        out.push_back(named(e) + " cannot fit its text \"" + text.text + "\"");
        return;
    }
    if (*size * scale < Text::kMinReadableSize - LayoutCheck::kSizeTolerance) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, " draws its text %.1f units tall (at least %.1f): \"",
                      *size * scale, Text::kMinReadableSize);
        // The text is appended outside the fixed buffer, so its length cannot cut the message
        // short.
        out.push_back(named(e) + buffer + text.text + "\"");
    }
    if (physical)
        checkCapHeight(e, text, *size * scale, *physical, out);
}

} // namespace

std::vector<std::string> LayoutCheck::faults(const UiSystem& ui, const TextSize& textSize) {
    std::vector<std::string> out;
    std::optional<Physical> physical;
    // Without a positive density `physical` stays empty, and only the checks in canvas units run.
    if (std::optional<float> mm = ui.millimetresPerUnit(); mm && *mm > 0)
        physical = Physical{*mm, &ui.capShare};
    Shown shown = shownElements(ui);
    const std::vector<Element>& seen = shown.seen;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Element& a = seen[i];
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Element& b = seen[j];
            // Containment is allowed, since a label normally lies within its button:
            // (10,10)-(90,30) in (0,0)-(100,40) passes, but a label reaching to x = 120 is
            // reported.
            if (overlap(a.rect, b.rect, kTolerance) && !inside(a.rect, b.rect, kTolerance) &&
                !inside(b.rect, a.rect, kTolerance))
                out.push_back(named(a) + " overlaps " + named(b));
        }
        // The canvas is null when no parent carries one, and then there is no safe area to compare
        // with.
        if (a.taps && a.canvas) {
            Rect safe{a.canvas->safeMin(), a.canvas->safeMax()};
            if (!inside(a.rect, safe, kTolerance))
                out.push_back(named(a) + " takes taps outside the safe area " + describe(safe));
        }
        if (a.taps && physical)
            checkTapSize(a, *physical, out);
        // Tap elements are tested for text too, as one object can carry both. An empty `textSize`
        // skips the text checks.
        if (const Text* text = shownText(*a.object); text && textSize)
            checkText(a, *text, textSize, physical, out);
    }
    checkOverlays(ui, shown, out);
    return out;
}

} // namespace engine
