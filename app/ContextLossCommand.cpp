/*
 * Hands scenario scripts a command that calls back into whoever owns the renderer, so no graphics
 * code is needed here.
 */
#include "app/ContextLossCommand.h"

#include "engine/log/Log.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptError.h"

namespace app {

namespace {
constexpr const char* kCommand = "context-loss";
}

void registerContextLoss(engine::ScriptDriver& driver, std::function<void()> lose) {
    driver.addCommand(
        kCommand,
        [lose = std::move(lose)](engine::ScriptDriver&, std::span<const engine::ScriptToken> args) {
            if (!args.empty())
                throw engine::ScriptError(std::string(kCommand) + " takes no arguments");
            // An empty std::function throws std::bad_function_call when called, so it is tested
            // first.
            if (!lose) {
                engine::Log::info(kCommand, ": no renderer, nothing to lose");
                return;
            }
            lose();
        });
}

} // namespace app
