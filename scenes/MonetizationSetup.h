#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

/// Puts the ad mediation manager and the remote-configuration component, with this game's ad
/// account values, on the start-up scene's long-lived object.
void addMonetization(engine::GameObject& managerObject);

/// The remote ad configuration's address. By default the bundled document; the command line's
/// --config-url replaces it, set before the start-up scene is built.
void setConfigUrl(std::string url);
std::string configUrl();
/// The bundled document as a file:// address, in the game's data folder: share/games/zedfall
/// under the program's own prefix, or the build tree's copy for a program run from there.
std::string bundledConfigUrl();

} // namespace scenes
