/*
 * Connects UI events to component operations looked up by name. wire() checks the name while the
 * listener is built; click() later runs the listeners in order, each through invoke(), which
 * resolves the target afresh and logs an error when it is gone. The class name is stored as text,
 * so name() works even then.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Listener::invoke(const Value& eventValue) const {
    Component* c = target.get();
    if (!c) {
        Log::error("MissingReferenceException: the listener ", name(),
                   " has no target (it was destroyed or never assigned)");
        return;
    }
    // A wired argument wins over the event's value; InputField's new text, for example, arrives
    // only where none was wired.
    const Value& arg = std::holds_alternative<std::monostate>(argument) ? eventValue : argument;
    c->gameObject().world().guard(*c, operation, [&] {
        if (!c->call(operation, arg))
            Log::error("The listener ", name(), " names no operation of ", c->className());
    });
}

Listener Listener::wire(const GameObject& source, Component& target, std::string operation,
                        Value argument) {
    if (!target.typeDesc()->op(operation))
        throw WiringError("the object '" + source.name + "' is wired to " + target.className() +
                          "." + operation + ", but " + target.className() +
                          " has no such operation");
    return {Ref<Component>(target), target.className(), std::move(operation), std::move(argument)};
}

void Button::addListener(Component& target, std::string operation, Value argument) {
    onClick.push_back(
        Listener::wire(gameObject(), target, std::move(operation), std::move(argument)));
}

// Compares names alone, so a listener still counts after its target is destroyed.
bool Button::wiredTo(std::string_view listenerName) const {
    for (const auto& l : onClick)
        if (l.name() == listenerName)
            return true;
    return false;
}

void Button::click() const {
    // Listeners may change the list (a scene load, a rewire): call a copy.
    std::vector<Listener> listeners = onClick;
    for (const auto& l : listeners)
        l.invoke();
}

} // namespace engine
