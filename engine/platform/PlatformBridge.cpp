/*
 * Starts the bridge on a desktop platform given the product's activity; the static accessors find
 * the bridge among the current engine's systems.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/platform/Product.h"

namespace engine {

PlatformBridge::PlatformBridge()
    : platform_(std::make_unique<DesktopPlatform>(currentProduct().activity)) {}

Platform& PlatformBridge::current() {
    return currentBridge().platform();
}

PlatformBridge& PlatformBridge::currentBridge() {
    return currentSystem<PlatformBridge>();
}

} // namespace engine
