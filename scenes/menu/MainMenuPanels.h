#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class MainMenuHandler;

/// The main menu's parts: the scene builder lays out the menu itself and calls these for the
/// panels that open over it.
namespace scenes::main_menu {

struct Menu {
    engine::GameObject& canvas;
    MainMenuHandler& handler;
};

/// A full-screen shade that keeps presses from the menu below, hidden until opened.
engine::GameObject& overlay(engine::GameObject& canvas, const std::string& name);
/// A panel's title line at `y` from its card's centre.
engine::Text& heading(engine::GameObject& parent, const std::string& text, float y);

/// The settings' card on `panel`: the sound switches (wired to `sound`'s MusicEnable and
/// EffectsEnable), the display choices and the CONTROLS button with its page over `canvas`.
/// With `popIn` the card and its rows start at scale 0 for a pop-in; without, they stand shown.
struct SettingsCard {
    engine::GameObject& frame;
    engine::GameObject& music;
    engine::GameObject& sound;
    engine::GameObject& display;
    engine::GameObject& pace;
    engine::Button& musicOn;
    engine::Button& musicOff;
    engine::Button& effectsOn;
    engine::Button& effectsOff;
    engine::GameObject& controlsPage;
};
SettingsCard settingsCard(engine::GameObject& canvas, engine::GameObject& panel,
                          engine::Component& sound, bool popIn);
/// Where the buttons under the settings' rows stand, from the card's centre.
float settingsButtonsY();

void settingsPanel(Menu& m);
void infoPanel(Menu& m);
void exitPanel(Menu& m);
void namePanel(Menu& m);
void tutorialPanel(Menu& m);
void leaderboard(Menu& m);
void backKeyDialog(Menu& m);

} // namespace scenes::main_menu
