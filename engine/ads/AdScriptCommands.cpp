#include "engine/ads/AdScriptCommands.h"

#include "engine/ads/AdSystem.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptError.h"

#include <string>

namespace engine::ads {

namespace {

constexpr const char* kUsage = "ad needs one of: close, skip, finish";

bool act(AdSystem& ads, const std::string& action) {
    if (action == "close")
        return ads.close();
    if (action == "skip")
        return ads.skip();
    if (action == "finish")
        return ads.finish();
    // Matching is exact, so "Close" with a capital ends here too.
    throw ScriptError(kUsage);
}

} // namespace

void registerAdCommands(ScriptDriver& driver) {
    driver.addCommand("ad", [](ScriptDriver&, std::span<const ScriptToken> args) {
        if (args.size() != 1)
            throw ScriptError(kUsage);
        if (!act(AdSystem::current(), args[0].text))
            throw ScriptError("ad " + args[0].text + ": no full-screen ad is showing");
    });
}

} // namespace engine::ads
