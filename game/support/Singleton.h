#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/support/PerRun.h"

#include <mutex>
#include <string>

/// Find-or-create access to the one live T, for components that any screen may need before
/// a scene has placed them. A T that is ever destroyed finishes the type for the rest of the run.
template <class T>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> Instance();

    void OnDestroy() override;

private:
    struct State {
        engine::Ref<T> _instance;
        bool applicationIsQuitting = false;
    };
    static State& state() { return PerRun<State>::get(); }
    static inline std::mutex _lock;
};

template <class T>
engine::Ref<T> Singleton<T>::Instance() {
    State& s = state();
    const std::string typeName = T::kTypeName;
    if (s.applicationIsQuitting) {
        engine::Log::warning("[Singleton] Instance '", typeName,
                             "' already destroyed on application quit. Won't create again - "
                             "returning null.");
        return {};
    }
    std::lock_guard lock(_lock);
    if (s._instance)
        return s._instance;
    engine::World& world = engine::currentWorld();
    s._instance = world.FindObjectOfType<T>();
    if (world.FindObjectsOfType<T>().size() > 1) {
        engine::Log::error("[Singleton] Something went really wrong  - there should never be more "
                           "than 1 singleton! Reopening the scene might fix it.");
        return s._instance;
    }
    if (!s._instance) {
        engine::GameObject& object = world.create("(singleton) " + typeName);
        s._instance = object.AddComponent<T>();
        world.DontDestroyOnLoad(object);
        engine::Log::info("[Singleton] An instance of ", typeName, " is needed in the scene, so '",
                          object.name, " (GameObject)' was created with DontDestroyOnLoad.");
    } else {
        engine::Log::info("[Singleton] Using instance already created: ",
                          s._instance->gameObject().name);
    }
    return s._instance;
}

template <class T>
void Singleton<T>::OnDestroy() {
    State& s = state();
    // A copy that never became the instance (a duplicate removing itself) leaves the type alone.
    T* self = static_cast<T*>(this);
    if (!s._instance || s._instance == self)
        s.applicationIsQuitting = true;
}
