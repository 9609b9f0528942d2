#pragma once

#include <functional>

namespace engine {
class ScriptDriver;
}

namespace app {

/// Adds `context-loss` to a scenario driver: it drops the graphics context and has every GPU
/// resource rebuilt, as Android does to an app sent to the background and back. `lose` does the
/// work (it throws ScriptError when it cannot); without it, as in runs that draw nothing, the
/// command only logs that there is no renderer.
void registerContextLoss(engine::ScriptDriver& driver, std::function<void()> lose);

} // namespace app
