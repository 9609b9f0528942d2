#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

/// For a long-lived manager's Awake: the first one becomes `instance` and survives scene loads;
/// a later copy, made when its scene is loaded again, removes its object at once.
template <class T>
void keepFirstInstance(T& self, engine::Ref<T>& instance) {
    engine::GameObject& object = self.gameObject();
    if (instance) {
        object.SetActive(false);
        object.world().Destroy(object);
        return;
    }
    instance = &self;
    object.world().DontDestroyOnLoad(object);
}
