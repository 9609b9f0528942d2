#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Button;
} // namespace engine

namespace flow_explorer {

/// A player walking the screens at random once a level is left: any button a finger can reach,
/// the back key on every screen and panel, the name entry's typing, including long and odd
/// names. After every frame: a screen always offers a button within a few seconds, the back key
/// never quits the game nor leaves a level's play without its pause, and the stored name keeps
/// the name rules and changes only when the player confirms one.
class MenuWalk {
public:
    /// Runs one script line and writes it to the run's script.
    using Say = std::function<void(const std::string&)>;

    MenuWalk(engine::Engine& engine, Say say, std::uint32_t seed);

    /// Does `count` things on the screens; each one with the one before and where it met the
    /// game goes into `pairs`.
    void walk(int count, std::set<std::string>& pairs);
    /// Looks at the frame that has just run, `seconds` long; the breach it finds, if any.
    std::optional<std::string> afterFrame(double seconds);
    /// Back on the main menu by its buttons; false when none leads there.
    bool toMainMenu();
    /// What the settings pages show, opened on the main menu: every label and toggle.
    std::vector<std::string> settingsShown();

    /// Where the walk stands: the scene and the panel on top.
    std::string phase() const;

private:
    std::vector<engine::Button*> reachableButtons() const;
    bool nameEntryOpen() const;
    /// The level's play runs, with nothing over it: what the back key pauses.
    bool inPlay() const;
    engine::Button* wayBack() const;
    void tapOne();
    void typeName();
    std::optional<std::string> screenAlive(double seconds);
    std::optional<std::string> backInPlay(double seconds);
    std::optional<std::string> nameRules();

    engine::Engine& engine_;
    Say say_;
    std::mt19937 random_;
    std::string previous_ = "the way out";
    std::string lastEvent_;
    std::vector<std::string> lastListeners_; // of the button tapped last
    double deadFor_ = 0;
    double loadingFor_ = 0;
    // The back key pressed in play: how long ago, while the level has not yet held.
    std::optional<double> backInPlayFor_;
    std::optional<std::string> name_;
    bool nameKnown_ = false;
};

} // namespace flow_explorer
