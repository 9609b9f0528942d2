/*
 * Owns the engine's parts and drives them through each frame. A step takes input first, then
 * starts, fixed steps, updates, tweens and audio, and after drawing it carries out destroys and a
 * pending scene load. Systems are made on first request, found again by type and called in the
 * order they were made. The running engine is a global pointer that a new engine takes over and
 * hands back when it ends, so nested engines must end in reverse order.
 */
#include "engine/runtime/Engine.h"

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

#include <cassert>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
// Limits the catching up after a slow frame: with a fixed step of 0.02 s, one frame simulates at
// most 0.16 s.
constexpr int kMaxFixedStepsPerFrame = 8;
} // namespace

/// Everything the engine owns, in the order it is made (and the reverse of the order it goes).
struct Engine::Parts {
    // Members are initialised in the order declared below, so time and world must stay above the
    // parts built from them, and store above application.
    explicit Parts(EngineOptions& options)
        : product(std::move(options.product)), seed(options.seed), scheduler(time), ui(world),
          scenes(world, time), store(options.dataDir), application(world, store, options.dataDir) {}

    ProductSettings product;
    std::uint32_t seed;
    TimeState time;
    World world;
    Scheduler scheduler;
    TweenSystem tweens;
    InputState input;
    AudioState audio;
    UiSystem ui;
    SceneState scenes;
    Store store;
    ApplicationState application;
    RenderSettings renderSettings;
    // This vector owns the systems and the index only points at them. Growth moves the pointers
    // but not the objects, so references handed out stay good.
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex;
};

Engine::Engine(EngineOptions options)
    : parts_(std::make_unique<Parts>(options)), previous_(currentEngine) {
    // Set only after the parts exist, so their constructors cannot reach this engine through the
    // current accessors.
    currentEngine = this;
    TimeState& time = parts_->time;
    // Both clocks capture a reference into this engine's parts, so the destructor has to unset
    // them before the parts go.
    Log::setClock([&time] { return time.realtime; });
    Journal::setClock([&time] { return time.realtime; });
    Scheduler& scheduler = parts_->scheduler;
    // Ties scheduled work to its component: when one stops, whatever it has in the scheduler stops
    // too.
    parts_->world.onComponentStopped = [&scheduler](Component& c) { scheduler.stopAll(c); };
}

Engine::~Engine() {
    // Pending work and tweens go first, so none is left to refer to destroyed objects. The world
    // goes before the systems, and the global pointer changes last, so components being destroyed
    // can still reach both.
    parts_->scheduler.clear();
    parts_->tweens.clear();
    parts_->world.destroyAll();
    parts_->systems.clear();
    Log::setClock({});
    Journal::setClock({});
    currentEngine = previous_;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

World& Engine::world() {
    return parts_->world;
}
TimeState& Engine::time() {
    return parts_->time;
}
Scheduler& Engine::scheduler() {
    return parts_->scheduler;
}
TweenSystem& Engine::tweens() {
    return parts_->tweens;
}
InputState& Engine::input() {
    return parts_->input;
}
AudioState& Engine::audio() {
    return parts_->audio;
}
UiSystem& Engine::ui() {
    return parts_->ui;
}
SceneState& Engine::scenes() {
    return parts_->scenes;
}
ApplicationState& Engine::application() {
    return parts_->application;
}
Store& Engine::store() {
    return parts_->store;
}
RenderSettings& Engine::renderSettings() {
    return parts_->renderSettings;
}
const ProductSettings& Engine::product() const {
    return parts_->product;
}
std::uint32_t Engine::seed() const {
    return parts_->seed;
}

EngineSystem& Engine::system(std::type_index type, MakeSystem make) {
    auto it = parts_->systemIndex.find(type);
    if (it != parts_->systemIndex.end())
        return *it->second;
    // The type is indexed only once `make` returns, so a system's constructor must not ask for its
    // own type.
    std::unique_ptr<EngineSystem> s = make();
    EngineSystem& ref = *s;
    parts_->systemIndex[type] = s.get();
    parts_->systems.push_back(std::move(s));
    return ref;
}

void Engine::forEachSystem(const std::function<void(EngineSystem&)>& f) {
    // By index: a system may be made during another's step (a trigger spawning an agent).
    for (std::size_t i = 0; i < parts_->systems.size(); ++i)
        f(*parts_->systems[i]);
}

void Engine::fixedPhase() {
    // Unused time carries over: with a fixed step of 0.02 s, a frame of 0.05 s runs two steps and
    // leaves 0.01 s. At a time scale of zero no step runs, whatever is left over.
    parts_->time.fixedAccumulator += parts_->time.deltaTime;
    int steps = 0;
    while (parts_->time.timeScale > 0 &&
           parts_->time.fixedAccumulator >= parts_->time.fixedDeltaTime &&
           steps < kMaxFixedStepsPerFrame) {
        parts_->world.fixedUpdate();
        forEachSystem([&](EngineSystem& s) { s.fixedStep(parts_->time.fixedDeltaTime); });
        parts_->time.fixedAccumulator -= parts_->time.fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame)
        parts_->time.fixedAccumulator = 0; // a long frame does not snowball into the next ones
}

void Engine::step(double realSeconds, const std::function<void()>& draw) {
    parts_->time.beginFrame(realSeconds);
    parts_->input.beginFrame(parts_->time.unscaledDeltaTime);
    // The UI hears of the pointer before any component updates in this frame.
    if (parts_->input.pointerDown())
        parts_->ui.pointerDown(parts_->input.pointerPosition());
    if (parts_->input.pointerUp())
        parts_->ui.pointerUp(parts_->input.pointerPosition());
    parts_->world.runStarts();
    fixedPhase();
    // The second pass starts components that the fixed steps created, so they are ready before
    // their first update.
    parts_->world.runStarts();
    forEachSystem([&](EngineSystem& s) { s.preUpdate(parts_->time.deltaTime); });
    parts_->world.update();
    parts_->scheduler.tickFrame();
    forEachSystem([&](EngineSystem& s) { s.postUpdate(parts_->time.deltaTime); });
    parts_->world.lateUpdate();
    parts_->tweens.update(parts_->time.deltaTime, parts_->time.unscaledDeltaTime);
    // Audio advances by unscaled time, so slowing the game's clock does not slow it.
    parts_->audio.advance(parts_->time.unscaledDeltaTime);
    // An empty function is allowed, and the step then runs without drawing.
    if (draw)
        draw();
    parts_->scheduler.tickEndOfFrame();
    // Destroys wait until after drawing, so objects marked during the updates remain in place for
    // the rest of the frame.
    parts_->world.flushDestroys();
    // Loading last keeps a scene from being swapped under a running update. Systems are told
    // first, while the old scene's objects still exist.
    if (parts_->scenes.loadPending()) {
        forEachSystem([](EngineSystem& s) { s.sceneUnloading(); });
        parts_->scenes.applyPendingLoad();
    }
}

} // namespace engine
