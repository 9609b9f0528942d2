#pragma once

/// The two effects the level's panels and buttons share: the button click and the global pause
/// of the game's sound.
namespace level_feedback {

/// The shared click clip through the sound manager.
void click();
/// Holds (true) or releases (false) every playing game sound.
void audioPause(bool paused);

} // namespace level_feedback
