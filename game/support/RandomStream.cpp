#include "game/support/RandomStream.h"

#include "engine/runtime/Engine.h"
#include "game/support/PerRun.h"

#include <unordered_map>

namespace {

struct Streams {
    std::unordered_map<unsigned, RandomStream> bySalt;
};

/// A run without a seed keeps each kind's own sequence; a seed moves every kind's.
unsigned mix(std::uint32_t runSeed, unsigned salt) {
    constexpr std::uint32_t kGolden = 0x9e3779b9u;
    return salt + runSeed * kGolden;
}

} // namespace

RandomStream& RunStream::stream() const {
    auto& streams = PerRun<Streams>::get().bySalt;
    auto it = streams.find(salt_);
    if (it == streams.end())
        it = streams.emplace(salt_, RandomStream(mix(engine::Engine::current().seed(), salt_)))
                 .first;
    return it->second;
}
