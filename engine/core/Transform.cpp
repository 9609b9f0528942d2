/*
 * Turns local position, rotation and scale into world values and back by recursing through the
 * parents. World values are not cached, so a change to a parent shows in its children at the next
 * read. Parent and child links are kept in both directions and must stay free of cycles, since the
 * walks upward end at a null parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject& Transform::GetChild(int index) const {
    return *at(children_, index);
}

GameObject* Transform::Find(std::string_view childName) const {
    for (GameObject* child : children_)
        if (child->name == childName)
            return child;
    return nullptr;
}

GameObject& Transform::root() const {
    GameObject* o = &owner_;
    while (o->transform().parent_)
        o = o->transform().parent_;
    return *o;
}

// Drops the link on both sides but keeps the local values and does not notify World.
void Transform::detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    // The world pose is read before detach, because it is computed through the old parent.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 lossy = lossyScale();
    detach();
    parent_ = newParent;
    if (newParent)
        newParent->transform().children_.push_back(&owner_);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 3 gives a local 2; a zero parent scale leaves
        // the world value undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)};
    }
    // Comes last because it may run activation hooks, which then see the final place.
    owner_.world().onReparented(owner_);
}

Vec3 Transform::position() const {
    if (!parent_)
        return localPosition;
    return parent_->transform().TransformPoint(localPosition);
}

void Transform::setPosition(Vec3 world) {
    localPosition = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() * localRotation : localRotation;
}

void Transform::setRotation(Quat world) {
    localRotation =
        parent_ ? (parent_->transform().rotation().inverse() * world).normalized() : world;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? engine::scale(parent_->transform().lossyScale(), localScale) : localScale;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition, localRotation, localScale);
    return parent_ ? parent_->transform().localToWorld() * local : local;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scales, rotates, then moves: with no rotation, scale 2 and position 1, x = 3 becomes 7.
    Vec3 p = localPosition + localRotation * engine::scale(localScale, local);
    return parent_ ? parent_->transform().TransformPoint(p) : p;
}

// Undoes TransformPoint, outermost parent first: x = 7 gives 7 - 1 = 6, then 6 / 2 = 3. An axis
// with zero scale yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
    Vec3 q = localRotation.inverse() * (p - localPosition);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(q.x, localScale.x), div(q.y, localScale.y), div(q.z, localScale.z)};
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - position();
    // Closer than about 1e-6 there is no usable direction, so the rotation stays as it was.
    if (dir.sqrLength() > 1e-12f)
        setRotation(Quat::lookRotation(dir, worldUp));
}

} // namespace engine
