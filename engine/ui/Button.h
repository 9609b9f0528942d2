#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {

/// A named operation that a UI event calls: "Class.Operation" on a wired component.
struct Listener {
    Ref<Component> target;
    std::string className;
    std::string operation;
    Value argument;
    std::string name() const { return className + "." + operation; }
    /// A listener on `target`'s operation, checked against its class's table of operations so
    /// that a misspelt name fails while the scene is built: a WiringError naming `source` (the
    /// object whose event it is) and the operation.
    static Listener wire(const GameObject& source, Component& target, std::string operation,
                         Value argument = {});
    /// Calls the operation, guarded; a missing target is logged as an error.
    void invoke(const Value& eventValue = {}) const;
};

class Button : public Component {
public:
    static constexpr const char* kTypeName = "Button";
    static void reflect(TypeBuilder<Button>& t) {
        t.extends<Component>().field("interactable", &Button::interactable);
    }

    bool interactable = true;
    bool pressed = false; // held down by a pointer right now: the pressed look
    std::vector<Listener> onClick;

    /// Wires `target`'s operation (by name) to this button's click; an operation the target's
    /// class lacks is a WiringError.
    void addListener(Component& target, std::string operation, Value argument = {});
    bool wiredTo(std::string_view listenerName) const;
    /// What a click does: every listener in order.
    void click() const;
};

} // namespace engine
