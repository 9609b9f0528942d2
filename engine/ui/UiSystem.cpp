/*
 * Lists the UI objects back to front and answers pointer questions by reading that list from its
 * end. A press is resolved in two steps: the topmost graphic at the point, then the nearest button
 * or field on it or among its parents. A click needs a pointerDown and a later pointerUp that
 * resolve to the same object. The pressed object and the focused field are carried between those
 * calls; the list is built afresh for each query.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

bool takesRay(const GameObject& o) {
    if (const Image* image = o.GetComponent<Image>();
        image && image->enabled() && image->raycastTarget)
        return true;
    if (const Text* text = o.GetComponent<Text>(); text && text->enabled() && text->raycastTarget)
        return true;
    // Buttons and fields count even when disabled or without a raycast graphic, so a disabled
    // button still blocks what lies under it.
    return o.GetComponent<Button>() || o.GetComponent<InputField>();
}

} // namespace

bool UiSystem::visible(const GameObject& object) {
    if (!object.activeInHierarchy())
        return false;
    // Being active already takes the parents into account, but scale does not, so each parent's is
    // checked here.
    for (const GameObject* o = &object; o; o = o->transform().parent())
        if (o->transform().localScale().x == 0 || o->transform().localScale().y == 0)
            return false;
    return true;
}

// Lists a parent before its children, which therefore draw over it. An inactive or zero-width
// object drops its whole subtree, while one without a RectTransform is left out but its children
// are still visited.
void UiSystem::collect(GameObject& object, std::vector<GameObject*>& out) const {
    if (!object.activeSelf() || object.transform().localScale().x == 0)
        return;
    if (object.GetComponent<RectTransform>())
        out.push_back(&object);
    for (GameObject* child : object.transform().children())
        collect(*child, out);
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
    std::vector<Canvas*> canvases = world_.FindObjectsOfType<Canvas>();
    // The stable sort keeps canvases of equal order as the world returned them, so ties do not
    // reshuffle here.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    // A canvas nested in another is reached by collect through its parents; kept here, its objects
    // would be listed twice.
    std::erase_if(canvases, [](const Canvas* canvas) {
        const GameObject* parent = canvas->gameObject().transform().parent();
        return parent && parent->GetComponentInParent<Canvas>();
    });
    return canvases;
}

std::vector<GameObject*> UiSystem::drawList() const {
    std::vector<GameObject*> out;
    for (Canvas* canvas : rootCanvases())
        collect(canvas->gameObject(), out);
    return out;
}

const Canvas* UiSystem::screenCanvas() const {
    std::vector<Canvas*> roots = rootCanvases();
    return roots.empty() ? nullptr : roots.front();
}

GameObject* UiSystem::topmostAt(Vec2 p) const {
    std::vector<GameObject*> list = drawList();
    // The RectTransform needs no null check because collect lists only objects that have one.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (takesRay(**it) && (*it)->GetComponent<RectTransform>()->canvasRect().contains(p))
            return *it;
    return nullptr;
}

GameObject* UiSystem::hitTest(Vec2 p) const {
    // The topmost graphic takes the press; it reaches a button or field at or above it.
    for (GameObject* up = topmostAt(p); up; up = up->transform().parent()) {
        // The first button or field met ends the climb even if it takes no input: a disabled
        // button inside a larger one yields null, not the outer button.
        if (auto* b = up->GetComponent<Button>())
            return b->enabled() && b->interactable ? up : nullptr;
        if (auto* f = up->GetComponent<InputField>())
            return f->enabled() && f->interactable ? up : nullptr;
    }
    return nullptr;
}

Vec2 UiSystem::centreOf(const GameObject& element) {
    return element.GetComponent<RectTransform>()->canvasRect().center();
}

bool UiSystem::reachable(const Button& button) const {
    // A label on the button may be the topmost graphic; hitTest climbs from it to the button, so
    // that still counts as reachable.
    return hitTest(centreOf(button.gameObject())) == &button.gameObject();
}

void UiSystem::tap(Vec2 p) {
    pointerDown(p);
    pointerUp(p);
}

std::vector<Button*> UiSystem::buttonsWiredTo(std::string_view listenerName) const {
    std::vector<Button*> out;
    for (GameObject* o : drawList())
        if (Button* b = o->GetComponent<Button>();
            b && b->enabled() && b->interactable && b->wiredTo(listenerName) && visible(*o))
            out.push_back(b);
    return out;
}

void UiSystem::pointerDown(Vec2 p) {
    GameObject* hit = hitTest(p);
    pressed_ = hit;
    if (hit)
        if (auto* b = hit->GetComponent<Button>())
            b->pressed = true;
    InputField* field = hit ? hit->GetComponent<InputField>() : nullptr;
    // Pressing anything but the focused field, empty space included, takes its focus away;
    // pressing it again keeps it.
    if (InputField* old = focused_.get(); old && old != field)
        old->focused = false;
    focused_ = field;
    if (field)
        field->focused = true;
}

void UiSystem::pointerUp(Vec2 p) {
    GameObject* released = hitTest(p);
    GameObject* pressed = pressed_.get();
    // Cleared before the click, so whatever the click calls finds no press pending.
    pressed_ = nullptr;
    if (!pressed)
        return;
    Button* b = pressed->GetComponent<Button>();
    if (!b)
        return;
    // The button is let go even when the finger slid off it; pressing one button and releasing on
    // another clicks neither.
    b->pressed = false;
    if (released == pressed)
        b->click();
}

InputField* UiSystem::focusedField() const {
    InputField* field = focused_.get();
    // An inactive field is hidden from callers but not forgotten: it is returned again if it
    // becomes active while still holding the focus.
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void UiSystem::focus(InputField& field) {
    if (InputField* old = focused_.get(); old && old != &field)
        old->focused = false;
    focused_ = &field;
    field.focused = true;
}

void UiSystem::clearFocus() {
    if (InputField* field = focused_.get())
        field->focused = false;
    focused_ = nullptr;
    // The pending press goes too, so a pointerUp that follows clicks nothing.
    pressed_ = nullptr;
}

} // namespace engine
