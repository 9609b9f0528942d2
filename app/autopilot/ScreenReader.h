#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
struct GameData;
class UIManager;

namespace app::autopilot {

/// What fills the screen, as a player would tell it at a glance.
enum class Screen {
    None, // between scenes, or a level whose controller is not up yet
    Loading,
    MainMenu,
    WeaponSelection,
    LevelSelection,
    Objective, // the level's intro with its objective card
    Playing,
    Paused,
    TimeOffer, // the level's time ran out: watch a video for more, or give up
    LevelWon,
    LevelLost,
    Advert, // a full-screen ad covers the game
};

/// A short name for the event log.
const char* screenName(Screen screen);
bool inLevel(Screen screen);

/// The weapon screen as it reads: the coins shown, and each weapon's name, price and lock.
struct WeaponShelf {
    struct Weapon {
        std::string name;
        int price = 0;
        bool owned = false;
    };
    int coins = 0;
    int shown = 0; // the weapon on the turntable
    std::vector<Weapon> weapons;
};

/// Reads the game's state the way a player reads the screen: which scene and panel are up, the
/// objective, the weapon shelf, the level, the clock and the coins. It changes nothing.
class ScreenReader {
public:
    explicit ScreenReader(engine::Engine& engine) : engine_(engine) {}

    Screen read() const;

    /// The objective card's text, once it shows.
    std::string objective() const;
    std::optional<WeaponShelf> weaponShelf() const;
    /// The level being played (1-based), or 0 outside a level.
    int level() const;
    /// The level clock's label ("02:59"), empty before it runs.
    std::string clock() const;
    /// Whole seconds left on the level clock, or nothing outside a level.
    std::optional<float> secondsLeft() const;
    /// The zombies this level counts, and how many are down.
    int killTotal() const;
    int kills() const;
    /// The progress record, once the game has made it.
    const GameData* progress() const;
    /// The weapon in the player's hands, empty outside a level.
    std::string weaponInHand() const;

private:
    Screen levelScreen() const;
    const UIManager* controller() const;

    engine::Engine& engine_;
};

} // namespace app::autopilot
