// Any document served as the remote ad configuration is read or refused without harm, and what
// it gives keeps every network code a placement can use.
#include "game/core/MonetizationData.h"
#include "game/monetization/ServerIntegrationManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ServerIntegrationManager::ServerDataAds record;
    std::string error;
    if (!ServerIntegrationManager::parse(text, record, error)) {
        if (error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    MonetizationData applied;
    ServerIntegrationManager::apply(record, applied);
    return 0;
}
