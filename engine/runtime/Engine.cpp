#include "engine/runtime/Engine.h"

#include "engine/log/Journal.h"

#include <cassert>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
} // namespace

Engine::Engine(EngineOptions options)
    : product_(std::move(options.product)), seed_(options.seed), scheduler_(time_), ui_(world_),
      scenes_(world_, time_), application_(world_, options.dataDir), store_(options.dataDir),
      previous_(currentEngine) {
    currentEngine = this;
    Log::setClock([this] { return time_.realtime; });
    Journal::setClock([this] { return time_.realtime; });
    world_.onComponentStopped = [this](Component& c) { scheduler_.stopAll(c); };
}

Engine::~Engine() {
    scheduler_.clear();
    tweens_.clear();
    world_.destroyAll();
    systems_.clear();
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

void Engine::forEachSystem(const std::function<void(EngineSystem&)>& f) {
    // By index: a system may be made during another's step (a trigger spawning an agent).
    for (std::size_t i = 0; i < systems_.size(); ++i)
        f(*systems_[i]);
}

void Engine::fixedPhase() {
    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    while (time_.timeScale > 0 && time_.fixedAccumulator >= time_.fixedDeltaTime &&
           steps < kMaxFixedStepsPerFrame) {
        world_.fixedUpdate();
        forEachSystem([&](EngineSystem& s) { s.fixedStep(time_.fixedDeltaTime); });
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame)
        time_.fixedAccumulator = 0; // a long frame does not snowball into the next ones
}

void Engine::step(double realSeconds, const std::function<void()>& draw) {
    time_.beginFrame(realSeconds);
    input_.beginFrame(time_.unscaledDeltaTime);
    if (input_.pointerDown())
        ui_.pointerDown(input_.pointerPosition());
    if (input_.pointerUp())
        ui_.pointerUp(input_.pointerPosition());
    world_.runStarts();
    fixedPhase();
    world_.runStarts();
    forEachSystem([&](EngineSystem& s) { s.preUpdate(time_.deltaTime); });
    world_.update();
    scheduler_.tickFrame();
    forEachSystem([&](EngineSystem& s) { s.postUpdate(time_.deltaTime); });
    world_.lateUpdate();
    tweens_.update(time_.deltaTime, time_.unscaledDeltaTime);
    audio_.advance(time_.unscaledDeltaTime);
    if (draw)
        draw();
    scheduler_.tickEndOfFrame();
    world_.flushDestroys();
    if (scenes_.loadPending()) {
        forEachSystem([](EngineSystem& s) { s.sceneUnloading(); });
        scenes_.applyPendingLoad();
    }
}

} // namespace engine
