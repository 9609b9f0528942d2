#pragma once

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

#include <string>
#include <type_traits>

// What the scene or the run must have provided. A missing one is a missing-reference error,
// which the engine's guard logs naming the caller.

/// The component of type T on an object that the scene must have given it.
template <class T>
T& required(const engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    if (!found)
        throw engine::MissingReferenceError(T::kTypeName);
    return *found;
}

/// The same on an object that may itself be absent: either way the T is missing.
template <class T>
T& required(const engine::GameObject* object) {
    if (!object)
        throw engine::MissingReferenceError(T::kTypeName);
    return required<T>(*object);
}

/// What a pointer (raw, shared or unique) refers to; an empty one is an error naming `what`.
template <class Pointer>
auto& required(const Pointer& pointer, const std::string& what) {
    if (!pointer)
        throw engine::MissingReferenceError(what);
    return *pointer;
}

/// The same, named by the type it points to.
template <class Pointer>
auto& required(const Pointer& pointer) {
    return required(pointer, std::remove_cvref_t<decltype(*pointer)>::kTypeName);
}
