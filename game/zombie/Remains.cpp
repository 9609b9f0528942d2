/*
 * Caps how many bodies and marks a world holds. Both kinds go through keep(), which drops dead
 * references, appends the new object and destroys from the front, where the oldest sits.
 */
#include "game/zombie/Remains.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

void Remains::reflect(engine::TypeBuilder<Remains>& t) {
    t.extends<engine::Component>();
}

Remains& Remains::in(engine::World& world) {
    if (Remains* found = world.FindObjectOfType<Remains>())
        return *found;
    return *world.create("Remains").AddComponent<Remains>();
}

void Remains::keepBody(engine::GameObject& body) {
    keep(bodies_, body, kBodiesKept);
}

void Remains::keepMark(engine::GameObject& mark) {
    // Counts the marks made, not those left, so markLayer() goes on cycling once the cap is
    // reached: after 17 marks it gives 17 % 16 = 1.
    ++marksMade_;
    keep(marks_, mark, kMarksKept);
}

void Remains::keep(Ring& ring, engine::GameObject& object, std::size_t cap) {
    // Those gone by themselves leave the ring first, so the cap counts only what is shown.
    std::erase_if(ring, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    ring.emplace_back(object);
    while (ring.size() > cap) {
        if (engine::GameObject* oldest = ring.front().get())
            oldest->world().Destroy(*oldest);
        ring.pop_front();
    }
}

// Passes over references whose object has gone since keep() last cleared the ring.
std::size_t Remains::alive(const Ring& ring) {
    return static_cast<std::size_t>(
        std::count_if(ring.begin(), ring.end(), [](const auto& r) { return bool(r); }));
}
