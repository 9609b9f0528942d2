/*
 * Forwards a component's calls to whoever holds the state: its owner for transform, name and
 * activity, the world for enable changes, the current scheduler for coroutines and timed calls. A
 * call by name goes through the class table instead. The owner and table pointers are followed
 * without a null check, so they must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the world is told, so isActiveAndEnabled already uses the new flag during the
    // notification.
    enabled_ = enabled;
    owner_->world().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
    return currentScheduler().start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    currentScheduler().stop(id);
}

void Component::StopAllCoroutines() {
    currentScheduler().stopAll(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    currentScheduler().invoke(*this, operation, delay, -1);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval) {
    currentScheduler().invoke(*this, operation, delay, interval);
}

void Component::CancelInvoke(std::string_view operation) {
    currentScheduler().cancelInvoke(*this, operation);
}

void Component::CancelInvoke() {
    currentScheduler().cancelInvoke(*this, {});
}

bool Component::IsInvoking(std::string_view operation) const {
    return currentScheduler().isInvoking(*this, operation);
}

bool Component::call(std::string_view operation, const Value& argument) {
    const OpDesc* op = type_->op(operation);
    if (!op)
        return false;
    // The operation casts a bare void pointer to its class, so it gets self_ rather than this.
    op->call(self_, argument);
    return true;
}

} // namespace engine
