#pragma once

#include "engine/core/Errors.h"

#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared between an object and every reference to it; cleared when the object goes.
struct Life {
    Object* object;
    bool alive = true;
};

/// Base of everything a scene holds and references point at.
class Object {
public:
    Object() : life_(std::make_shared<Life>(Life{this})) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Life>& life() const { return life_; }
    bool alive() const { return life_->alive; }

private:
    friend class World;
    void markDead() { life_->alive = false; }
    std::shared_ptr<Life> life_;
};

/// A safe handle to an object or component. It tells when its target is gone, and using an
/// empty or dead handle raises a MissingReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? target->life() : nullptr) {}
    Ref(T& target) : life_(target.life()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : life_(other.lifeToken()) {}

    T* get() const {
        return life_ && life_->alive ? static_cast<T*>(static_cast<Object*>(life_->object))
                                     : nullptr;
    }
    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    const std::shared_ptr<Life>& lifeToken() const { return life_; }

private:
    T& checked() const {
        T* target = get();
        if (!target)
            throw MissingReferenceError(T::kTypeName);
        return *target;
    }
    std::shared_ptr<Life> life_;
};

} // namespace engine
