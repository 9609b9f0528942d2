#include "engine/ui/LayoutCheck.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>

namespace engine {

namespace {

struct Element {
    GameObject* object;
    Rect rect;
    bool taps;
    const Canvas* canvas;
};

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

bool inside(const Rect& inner, const Rect& outer, float tolerance) {
    return inner.min.x >= outer.min.x - tolerance && inner.min.y >= outer.min.y - tolerance &&
           inner.max.x <= outer.max.x + tolerance && inner.max.y <= outer.max.y + tolerance;
}

bool overlap(const Rect& a, const Rect& b, float tolerance) {
    return a.min.x + tolerance < b.max.x && b.min.x + tolerance < a.max.x &&
           a.min.y + tolerance < b.max.y && b.min.y + tolerance < a.max.y;
}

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

/// Text and tap elements a player can see, in drawing order.
std::vector<Element> seenElements(const UiSystem& ui) {
    std::vector<GameObject*> list = ui.drawList();
    std::vector<Element> out;
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* o = list[i];
        bool taps = takesTaps(*o);
        if ((!taps && !shownText(*o)) || !UiSystem::visible(*o))
            continue;
        Rect rect = o->GetComponent<RectTransform>()->canvasRect();
        bool covered = false;
        for (size_t j = i + 1; j < list.size() && !covered; ++j)
            covered = blocks(*list[j]) && !isAncestor(*list[j], *o) &&
                      inside(rect, list[j]->GetComponent<RectTransform>()->canvasRect(), 0);
        if (!covered)
            out.push_back({o, rect, taps, o->GetComponentInParent<Canvas>()});
    }
    return out;
}

void checkText(const Element& e, const Text& text, const LayoutCheck::TextSize& textSize,
               std::vector<std::string>& out) {
    float scale = e.object->GetComponent<RectTransform>()->canvasScale();
    if (scale <= 0)
        return;
    std::optional<float> size = textSize(text, e.rect.size() * (1 / scale));
    if (!size) {
        out.push_back(named(e) + " cannot fit its text \"" + text.text + "\"");
        return;
    }
    if (*size * scale < Text::kMinReadableSize - LayoutCheck::kSizeTolerance) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, " draws its text %.1f units tall (at least %.1f): \"",
                      *size * scale, Text::kMinReadableSize);
        out.push_back(named(e) + buffer + text.text + "\"");
    }
}

} // namespace

std::vector<std::string> LayoutCheck::faults(const UiSystem& ui, const TextSize& textSize) {
    std::vector<std::string> out;
    std::vector<Element> seen = seenElements(ui);
    for (size_t i = 0; i < seen.size(); ++i) {
        const Element& a = seen[i];
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Element& b = seen[j];
            if (overlap(a.rect, b.rect, kTolerance) && !inside(a.rect, b.rect, kTolerance) &&
                !inside(b.rect, a.rect, kTolerance))
                out.push_back(named(a) + " overlaps " + named(b));
        }
        if (a.taps && a.canvas) {
            Rect safe{a.canvas->safeMin(), a.canvas->safeMax()};
            if (!inside(a.rect, safe, kTolerance))
                out.push_back(named(a) + " takes taps outside the safe area " + describe(safe));
        }
        if (const Text* text = shownText(*a.object); text && textSize)
            checkText(a, *text, textSize, out);
    }
    return out;
}

} // namespace engine
