#pragma once

namespace engine {
class ScriptDriver;
}

namespace scenes::levels {

/// Adds `aim-nearest-enemy` to a scenario driver: it turns the player's view to the chest of
/// the nearest living zombie. It fails when there is no player; with no zombie left alive it
/// logs so and leaves the view, so a script may aim more often than there are zombies. Adds
/// `enemy-spacing`: it fails when a living zombie's centre lies inside the player's capsule or
/// two living zombies stand closer than a zombie's radius, and logs the closest distances.
void registerCombatCommands(engine::ScriptDriver& driver);

} // namespace scenes::levels
