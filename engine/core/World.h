#pragma once

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// Owns every live object, runs the lifecycle hooks in frame order and guards each call into
/// game code.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// Removes the object (with its children) or component at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    bool isPersistent(const GameObject& object) const;

    /// Objects made inside a build scope get their Awake and OnEnable when the outermost scope
    /// closes, so a builder can wire references first.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Finding sees active objects only. Finds by type are kept until the world next changes:
    // the renderer and the UI ask for the cameras and canvases every frame.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// Every component on a live object, active or not, in creation order of their objects.
    void forEachComponent(const std::function<void(Component&)>& f) const;

    /// Runs a call into game code; an error is logged naming the component and its object.
    template <class F>
    void guard(const Component& component, std::string_view hook, F&& f) const;
    static void reportError(const Component& component, std::string_view hook, const char* what);
    /// Calls into game code so far, in any world, through guard() or noted by whatever else
    /// runs game code: while the count stands still, no game code has moved anything.
    static uint64_t gameCalls() { return gameCalls_; }
    static void noteGameCall() { ++gameCalls_; }
    /// Objects destroyed so far, in any world: while the count stands still, every object
    /// still referred to is alive.
    static uint64_t objectsDestroyed() { return objectsDestroyed_; }

    // Frame phases, called by the engine.
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    void flushDestroys();
    /// Destroys every object that is not kept across loads, at once.
    void unloadScene();
    void destroyAll();

    // Called by objects and components.
    void onComponentAdded(Component& component);
    void onComponentEnabledChanged(Component& component);
    void refreshActive(GameObject& object);
    void onReparented(GameObject& object);

    /// Called when an object becomes inactive or is destroyed, so its routines end.
    std::function<void(Component&)> onComponentStopped;

private:
    /// What a find of a type sees, each entry the component already cast to the type.
    struct FoundOfType {
        uint64_t generation = 0;
        std::vector<void*> found;
    };
    using CastTo = void* (*)(Component&);
    const std::vector<void*>& foundOfType(std::type_index type, CastTo cast) const;
    /// Anything that changes what a find sees: a component added, enabled or disabled, an
    /// object activated or deactivated, destroyed or gone.
    void changed() { ++generation_; }

    void awakeAndEnable(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void propagateActive(GameObject& object, bool parentActive);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    void removeFromHooks(Component& c);
    void runHook(std::vector<Component*>& list, void (Component::*fn)(), const char* name);
    void compact(std::vector<Component*>& list);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> fixedList_, updateList_, lateList_;
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Component*> deferred_; // built inside a scope, waiting for Awake
    int buildDepth_ = 0;
    bool hooksDirty_ = false;
    bool tearingDown_ = false; // destroyAll: the hook lists are cleared whole at its end
    uint64_t generation_ = 1;
    mutable std::unordered_map<std::type_index, FoundOfType> found_;
    inline static uint64_t gameCalls_ = 0;
    inline static uint64_t objectsDestroyed_ = 0;
};

template <class T>
T* World::FindObjectOfType() const {
    const std::vector<void*>& found =
        foundOfType(typeid(T), [](Component& c) -> void* { return dynamic_cast<T*>(&c); });
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    const std::vector<void*>& found =
        foundOfType(typeid(T), [](Component& c) -> void* { return dynamic_cast<T*>(&c); });
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* t : found)
        out.push_back(static_cast<T*>(t));
    return out;
}

template <class F>
void World::guard(const Component& component, std::string_view hook, F&& f) const {
    noteGameCall();
    try {
        f();
    } catch (const std::exception& e) {
        reportError(component, hook, e.what());
    }
}

/// The running engine's world. Defined with the engine, in engine/runtime/.
World& currentWorld();

} // namespace engine
