#pragma once

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The handler component a panel object carries; a panel without one is a missing reference.
template <class Handler>
Handler& handlerOn(const engine::Ref<engine::GameObject>& panel) {
    Handler* handler = panel->GetComponent<Handler>();
    if (!handler)
        throw engine::MissingReferenceError(Handler::kTypeName);
    return *handler;
}

/// The panel's body: its first child.
inline engine::GameObject& bodyOf(const engine::Ref<engine::GameObject>& panel) {
    return panel->transform().GetChild(0);
}
