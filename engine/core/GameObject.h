/*
 * Ties a transform, an identity and owned components into one scene object and answers typed
 * component queries. AddComponent builds the component, works out which frame hooks its class
 * overrides and passes it to attach, from where World starts its lifecycle. Queries match by
 * dynamic_cast, so asking for a base class finds derived components, and they skip components
 * queued for destruction. World is a friend and maintains much of the private state during
 * activation and removal.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class World;

/// A scene object: a transform, a name, a tag, a layer and its components.
class GameObject : public Object {
public:
    static constexpr const char* kTypeName = "GameObject";
    static void reflect(TypeBuilder<GameObject>& t) {
        t.field("name", &GameObject::name).field("tag", &GameObject::tag);
    }

    GameObject(World& world, std::string objectName);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    int layer() const { return layer_; }
    /// Layers are 0 to 31; others are clamped with an error.
    void setLayer(int layer);
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object's T, else its descendants' in depth-first order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Unlike the typed queries, this includes components queued for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Calls the named operation on every component whose class has it; logs when none has.
    void SendMessage(std::string_view operation, const Value& argument = {});

private:
    friend class World;
    void attach(std::unique_ptr<Component> component, const TypeDesc* type, void* self,
                std::uint8_t hooks);
    template <class T, class F>
    void visit(bool includeInactive, F&& f) const;

    World& world_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached combination of activeSelf_ and the parent's state, kept current by
    // World::propagateActive.
    bool activeInHierarchy_ = true;
    // Read on the root only, so it speaks for the whole tree.
    bool persistent_ = false;
    bool destroyQueued_ = false;
    // Slot in World's objects_, so removal needs no search; it must change whenever the object
    // moves there.
    std::size_t index_ = 0;
};

namespace detail {

// When T, or a class between it and Component, declares a hook, the member pointer's type names
// that class and so differs from Component's. Overriding just Update and LateUpdate gives 2 | 4 =
// 6. World tests these bits through Component's hook constants, so the two must agree.
template <class T>
std::uint8_t hookMask() {
    std::uint8_t mask = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= 1;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        mask |= 2;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= 4;
    return mask;
}

} // namespace detail

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>();
    // Taken before the move empties component. The void* must come from a T*, because reflected
    // operations cast it back to one.
    T* raw = component.get();
    attach(std::move(component), typeOf<T>(), static_cast<void*>(raw), detail::hookMask<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_)
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_)
            out.push_back(t);
    return out;
}

// Goes depth-first, an object before its children. When f returns false, the rest of this object
// and its subtree are skipped, but the caller's loop still goes on to the siblings.
template <class T, class F>
void GameObject::visit(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_)
            if (!f(t))
                return;
    for (GameObject* child : transform_.children())
        child->visit<T>(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visit<T>(includeInactive, [&](T* t) {
        // Sibling subtrees are still visited after a match, so only the first one is kept.
        if (!found)
            found = t;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visit<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object and ignores active state.
    for (const GameObject* o = this; o; o = o->transform_.parent())
        if (T* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

} // namespace engine
