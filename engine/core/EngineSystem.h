#pragma once

#include <memory>
#include <typeindex>

namespace engine {

/// A subsystem that runs inside the frame: physics, navigation, animation.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After FixedUpdate, once per fixed step of game time.
    virtual void fixedStep(float) {}
    /// Before Update.
    virtual void preUpdate(float) {}
    /// After Update and the timed sequences, before LateUpdate.
    virtual void postUpdate(float) {}
    /// Before the objects of a scene are destroyed for the next one.
    virtual void sceneUnloading() {}
};

using MakeSystem = std::unique_ptr<EngineSystem> (*)();

/// The running engine's instance of the subsystem `type`, made by `make` on first use.
/// Defined with the engine, in engine/runtime/.
EngineSystem& currentSystem(std::type_index type, MakeSystem make);

template <class S>
S& currentSystem() {
    return static_cast<S&>(currentSystem(
        typeid(S), []() -> std::unique_ptr<EngineSystem> { return std::make_unique<S>(); }));
}

} // namespace engine
