#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The panel's body: its first child.
inline engine::GameObject& bodyOf(const engine::Ref<engine::GameObject>& panel) {
    return panel->transform().GetChild(0);
}
