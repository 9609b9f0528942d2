#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class Collider;

/// Which pairs never collide: a symmetric matrix of the 32 layers and single collider pairs.
class CollisionRules {
public:
    static constexpr int kLayers = 32;

    static bool validLayer(int layer) { return layer >= 0 && layer < kLayers; }

    /// Layers outside 0..31 are refused with an error.
    void ignoreLayers(int a, int b, bool ignore);
    bool layersIgnored(int a, int b) const;

    void ignorePair(const Collider& a, const Collider& b, bool ignore);
    bool pairIgnored(const Collider& a, const Collider& b) const;
    void forget(const Collider& c);

private:
    using Pair = std::pair<const Collider*, const Collider*>;
    static Pair ordered(const Collider& a, const Collider& b);
    std::array<std::uint32_t, kLayers> ignoredLayers_{};
    std::set<Pair> ignoredPairs_;
};

} // namespace engine
