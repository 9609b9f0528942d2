#pragma once

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

/// The component of type T on an object that the scene must have given it; a missing one is a
/// missing-reference error, which the engine logs naming the caller.
template <class T>
T& required(const engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    if (!found)
        throw engine::MissingReferenceError(T::kTypeName);
    return *found;
}
