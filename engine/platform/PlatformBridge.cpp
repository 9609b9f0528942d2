#include "engine/platform/PlatformBridge.h"

#include "engine/runtime/Engine.h"

namespace engine {

Platform& PlatformBridge::current() {
    return of(Engine::current()).platform();
}

PlatformBridge& PlatformBridge::of(Engine& engine) {
    return engine.system<PlatformBridge>();
}

} // namespace engine
