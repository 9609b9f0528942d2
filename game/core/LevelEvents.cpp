/*
 * Keeps one global registration of the level controller and hands it out while its owner lives;
 * registerController only fills a vacancy, while takeOver replaces a live entry.
 */
#include "game/core/LevelEvents.h"

#include "engine/core/Errors.h"

#include <memory>

namespace {
struct Registration {
    // Weak, so registering does not prolong the owner's Life; once that is gone or no longer
    // alive, available() is false.
    std::weak_ptr<engine::Life> owner;
    LevelEvents* events = nullptr;
};
Registration registration;
} // namespace

void LevelEvents::registerController(const engine::Object& owner, LevelEvents& events) {
    if (available())
        return;
    registration = {owner.life(), &events};
}

void LevelEvents::takeOver(const engine::Object& owner, LevelEvents& events) {
    registration = {owner.life(), &events};
}

bool LevelEvents::available() {
    auto life = registration.owner.lock();
    return life && life->alive && registration.events;
}

LevelEvents& LevelEvents::current() {
    if (!available())
        throw engine::MissingReferenceError("UIManager");
    return *registration.events;
}
