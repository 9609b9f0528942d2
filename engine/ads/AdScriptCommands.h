#pragma once

namespace engine {
class ScriptDriver;
}

namespace engine::ads {

/// Adds `ad close`, `ad skip` and `ad finish` to a scenario driver: they act on the full-screen
/// ad that is showing and fail when there is none.
void registerAdCommands(ScriptDriver& driver);

} // namespace engine::ads
