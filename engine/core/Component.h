#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Routine;

using RoutineId = std::uint64_t;

/// A behaviour attached to a scene object. The engine calls its hooks in frame order; every
/// call runs inside a guard, so an error in one hook is logged and the frame carries on.
class Component : public Object {
public:
    static constexpr const char* kTypeName = "Component";
    static void reflect(TypeBuilder<Component>&) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    /// True when the app goes to the background (it may be killed there), false on its return.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    /// Runs the routine up to its first wait now, then over the following frames.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    /// Calls an operation of this component's class by name after `delay` seconds of game time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float interval);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    /// This component's own class table, and its address as that class.
    const TypeDesc* typeDesc() const { return type_; }
    const void* selfAddress() const { return self_; }
    void* selfAddress() { return self_; }
    const std::string& className() const { return type_->name; }
    /// Calls an operation of this component's class by name; false when it has none.
    bool call(std::string_view operation, const Value& argument = {});

private:
    friend class World;
    friend class GameObject;
    enum Hook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    GameObject* owner_ = nullptr;
    const TypeDesc* type_ = nullptr;
    void* self_ = nullptr;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
};

} // namespace engine
