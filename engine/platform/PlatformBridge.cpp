#include "engine/platform/PlatformBridge.h"

#include "engine/runtime/Engine.h"

namespace engine {

PlatformBridge::PlatformBridge(Engine& engine)
    : platform_(std::make_unique<DesktopPlatform>(engine.product().activity)) {}

Platform& PlatformBridge::current() {
    return of(Engine::current()).platform();
}

PlatformBridge& PlatformBridge::of(Engine& engine) {
    return engine.system<PlatformBridge>();
}

} // namespace engine
