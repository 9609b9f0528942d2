/*
 * Builds small UI trees for the front-end tests. A test makes a canvas, hangs elements or buttons
 * on it at canvas coordinates, and reads the counter to see how many clicks got through. The
 * objects belong to the world, so the references returned are valid only while their objects live.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace frontend_test {

/// Counts the clicks of the buttons wired to it.
class ClickCounter : public engine::Component {
public:
    static constexpr const char* kTypeName = "ClickCounter";
    static void reflect(engine::TypeBuilder<ClickCounter>& t) {
        // Buttons call their listeners by operation name, so "Hit" must stay the same here and in
        // button().
        t.extends<engine::Component>().op("Hit", &ClickCounter::Hit);
    }
    int clicks = 0;
    void Hit() { ++clicks; }
};

inline engine::GameObject& canvas(engine::World& world) {
    engine::GameObject& root = world.create("Canvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::RectTransform>();
    return root;
}

/// An element at a canvas rectangle (top left and size) under `parent`, which fills the canvas.
inline engine::GameObject& element(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                   engine::Vec2 size) {
    engine::GameObject& o = parent.world().create(name, &parent);
    // Anchored to the parent's top left corner, so `at` is an offset from there, also for nested
    // elements.
    o.AddComponent<engine::RectTransform>()->anchor({0, 0}, at, size);
    return o;
}

inline engine::Button& button(engine::GameObject& parent, ClickCounter& counter, engine::Vec2 at,
                              engine::Vec2 size) {
    engine::GameObject& o = element(parent, "Button", at, size);
    o.AddComponent<engine::Image>();
    auto* b = o.AddComponent<engine::Button>();
    b->addListener(counter, "Hit");
    return *b;
}

} // namespace frontend_test
