// The accessors each engine module declares for the running engine, defined here so that no
// module below the runtime has to see the whole engine.
#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Product.h"
#include "engine/render/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Engine::current() asserts that an engine is running, so this accessor and the others that call
// it unguarded are for use only during an engine's life.
World& currentWorld() {
    return Engine::current().world();
}

Scheduler& currentScheduler() {
    return Engine::current().scheduler();
}

// `make` is called only on the first request for a type; later requests get the same object.
EngineSystem& currentSystem(std::type_index type, MakeSystem make) {
    return Engine::current().system(type, make);
}

TimeState& currentTime() {
    return Engine::current().time();
}

// Unlike its neighbours it checks first, so it can be called with no engine and then returns null.
TimeState* runningTime() {
    return Engine::exists() ? &Engine::current().time() : nullptr;
}

TweenSystem& currentTweens() {
    return Engine::current().tweens();
}

InputState& currentInput() {
    return Engine::current().input();
}

AudioState& currentAudio() {
    return Engine::current().audio();
}

UiSystem& currentUi() {
    return Engine::current().ui();
}

SceneState& currentScenes() {
    return Engine::current().scenes();
}

ApplicationState& currentApplication() {
    return Engine::current().application();
}

// A system may keep this reference, as DisplaySettings does, because the engine destroys its
// systems before the store.
Store& currentStore() {
    return Engine::current().store();
}

RenderSettings& currentRenderSettings() {
    return Engine::current().renderSettings();
}

const ProductSettings& currentProduct() {
    return Engine::current().product();
}

} // namespace engine
