/*
 * Turns local position, rotation and scale into world values by walking up the parents, and
 * converts world values back to local ones when they are set. Results are kept in mutable fields,
 * with a bit in kept_ for each valid one. A local change clears the bits here and in the
 * descendants that depend on it, and the next read works the value out again. The hierarchy is
 * stored on both sides, as a parent pointer and a child list, so linking and unlinking must update
 * both.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject& Transform::GetChild(int index) const {
    // at() throws on a bad index; a negative one turns into a huge unsigned value and throws as
    // well.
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

void Transform::detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
    parent_ = nullptr;
    // World values here and below were worked out through the old parent, so none may outlive the
    // link.
    forget(kAll, kAll);
}

void Transform::forgetTree(unsigned char what) {
    if (!(kept_ & what))
        return; // nothing below keeps it either
    kept_ &= static_cast<unsigned char>(~what);
    for (GameObject* child : children_)
        child->transform().forgetTree(what);
}

// The children are visited even if nothing is kept here, because a top object never keeps its
// position while its children may. The two masks differ as a rotation moves the descendants but
// not the object itself.
void Transform::forget(unsigned char own, unsigned char below) {
    kept_ &= static_cast<unsigned char>(~own);
    for (GameObject* child : children_)
        child->transform().forgetTree(below);
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Read before detach(), while the old parent still defines them.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 lossy = lossyScale();
    detach();
    parent_ = newParent;
    // Needed although detach() also forgets: detach() returns early for an object that had no
    // parent.
    forget(kAll, kAll);
    if (newParent)
        newParent->transform().children_.push_back(&owner_);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3::one();
        // Divides axis by axis: world scale 2 under a parent scale of 4 gives local 0.5. A parent
        // axis of 0 can't be divided out, so the world value is used unchanged.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        setLocalScale({div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
    }
    // Comes last because the active state may change with the new parent and run hooks, which
    // should see the finished transform.
    owner_.world().onReparented(owner_);
}

Vec3 Transform::position() const {
    if (kept_ & kPosition)
        return position_;
    if (!parent_)
        return localPosition_;
    const Transform& up = parent_->transform();
    // Kept only below a parent whose own is kept (or a top object's, always at hand), so
    // forgetting below an object can stop where it is already forgotten. A parent just below
    // a top object (a scene's group) is kept at the cost of one step, so its children can be.
    if (up.parent_ && !up.parent_->transform().parent_ && !(up.kept_ & kPosition))
        up.position();
    // In a chain A > B > C > D from the top, reading C first makes B keep its position, then keeps
    // C's. Reading D alone, with nothing kept, returns the value without storing it, as C doesn't
    // keep its own.
    const Vec3 world = up.TransformPoint(localPosition_);
    if (!up.parent_ || (up.kept_ & kPosition)) {
        position_ = world;
        kept_ |= kPosition;
    }
    return world;
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->transform().InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    if (!(kept_ & kRotation)) {
        rotation_ = parent_ ? parent_->transform().rotation() * localRotation_ : localRotation_;
        kept_ |= kRotation;
    }
    return rotation_;
}

// World is parent times local, so local is the parent's inverse times world. Normalizing stops
// rounding from building up in the stored rotation.
void Transform::setRotation(Quat world) {
    setLocalRotation(parent_ ? (parent_->transform().rotation().inverse() * world).normalized()
                             : world);
}

Vec3 Transform::lossyScale() const {
    if (!(kept_ & kScale)) {
        lossyScale_ =
            parent_ ? engine::scale(parent_->transform().lossyScale(), localScale_) : localScale_;
        kept_ |= kScale;
    }
    return lossyScale_;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->transform().localToWorld() * local : local;
}

// Scales, rotates, then moves, and hands the result to the parent. Unrotated at x 1 with scale 2,
// a local x of 3 becomes 7; InverseTransformPoint() undoes the steps in reverse, (7 - 1) / 2 = 3.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_ * engine::scale(localScale_, local);
    return parent_ ? parent_->transform().TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
    Vec3 q = localRotation_.inverse() * (p - localPosition_);
    // A scale of 0 flattens the axis, so the original coordinate can't be recovered and 0 is
    // returned.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // is left alone.
    if (dir.sqrLength() > 1e-12f)
        setRotation(Quat::lookRotation(dir, worldUp));
}

} // namespace engine
