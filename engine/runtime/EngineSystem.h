#pragma once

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

} // namespace engine
