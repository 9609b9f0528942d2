/*
 * Handles the changes to a game object that World or the log must hear about: layer, active state,
 * new components and calls by name. The object's own state is stored first, then World runs
 * whatever hooks follow from it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("A game object can only be in one layer. The layer needs to be in the range "
                   "[0...31]; got ",
                   layer, " for '", name, "'");
        // A layer of 40 becomes 31 and -3 becomes 0.
        layer = std::clamp(layer, 0, 31);
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    world_.refreshActive(*this);
}

void GameObject::attach(std::unique_ptr<Component> component, const TypeDesc* type, void* self,
                        std::uint8_t hooks) {
    Component& c = *component;
    // These fields are set, and the component stored, before World is told, because
    // onComponentAdded may run Awake at once.
    c.owner_ = this;
    c.type_ = type;
    c.self_ = self;
    c.hooks_ = hooks;
    components_.push_back(std::move(component));
    world_.onComponentAdded(c);
}

void GameObject::SendMessage(std::string_view operation, const Value& argument) {
    bool received = false;
    // Indexed, because a called operation may add components and reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyQueued_ || !c->typeDesc()->op(operation))
            continue;
        received = true;
        world_.guard(*c, operation, [&] { c->call(operation, argument); });
    }
    if (!received)
        Log::error("SendMessage ", operation, " has no receiver on '", name, "'");
}

} // namespace engine
