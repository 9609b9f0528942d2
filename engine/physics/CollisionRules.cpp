/*
 * Stores which layers and which single collider pairs must not collide, as one bit row per layer
 * and a set of pointer pairs. Rules are written so that both argument orders give the same answer.
 */
#include "engine/physics/CollisionRules.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void CollisionRules::ignoreLayers(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("IgnoreLayerCollision: layers must be 0 to 31; got ", a, " and ", b);
        return;
    }
    auto set = [ignore](std::uint32_t& row, int bit) {
        if (ignore)
            row |= 1u << bit;
        else
            row &= ~(1u << bit);
    };
    set(ignoredLayers_[a], b);
    set(ignoredLayers_[b], a);
}

bool CollisionRules::layersIgnored(int a, int b) const {
    if (!validLayer(a) || !validLayer(b))
        return false;
    return (ignoredLayers_[a] >> b) & 1u;
}

CollisionRules::Pair CollisionRules::ordered(const Collider& a, const Collider& b) {
    // Puts the lower address first, so (a, b) and (b, a) are one key.
    return std::minmax(&a, &b);
}

void CollisionRules::ignorePair(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        ignoredPairs_.insert(ordered(a, b));
    else
        ignoredPairs_.erase(ordered(a, b));
}

bool CollisionRules::pairIgnored(const Collider& a, const Collider& b) const {
    return !ignoredPairs_.empty() && ignoredPairs_.count(ordered(a, b)) > 0;
}

// Keys are bare addresses, so a collider's pairs must go before its memory is reused.
void CollisionRules::forget(const Collider& c) {
    std::erase_if(ignoredPairs_, [&](const Pair& p) { return p.first == &c || p.second == &c; });
}

} // namespace engine
