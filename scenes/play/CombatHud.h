#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class HitMarker;
class PickupBeacons;
class ThreatWarning;
class ZombieFinder;

namespace scenes::levels {

/// The in-level readings the player's components write.
struct CombatHud {
    engine::Image* healthBar = nullptr;     // filled left to right
    engine::Text* healthText = nullptr;     // hit points as a number
    engine::Text* ammoText = nullptr;       // "magazine / reserve"
    HitMarker* hitMarker = nullptr;         // shown briefly when a shot lands
    engine::Image* painFlash = nullptr;     // red at the screen's edges, faded by the player
    engine::Image* hitDirection = nullptr;  // red arc toward the last blow, faded by the player
    engine::Text* killCount = nullptr;      // kills so far ...
    engine::Text* killTotal = nullptr;      // ... followed by "/ " and the level's total
    engine::GameObject* scope = nullptr;    // the scope view, hidden until the player scopes in
    ZombieFinder* zombieFinder = nullptr;   // the markers to the last zombies; needs the camera
    PickupBeacons* pickupBeacons = nullptr; // the marks over rounds lying about; likewise
    ThreatWarning* threatWarning = nullptr; // amber arc toward a zombie closing in unseen; likewise
};

/// Fills `root` (a full-canvas element) with the health bar and number, the ammunition, the
/// crosshair, the hit marker, the pain flash, the scope view, the kill counter, and the
/// markers to the last zombies and over the rounds lying about, which keep off the other
/// readings and each other.
CombatHud buildCombatHud(engine::GameObject& root);

} // namespace scenes::levels
