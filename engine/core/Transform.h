#pragma once

#include "engine/math/Vec.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Position, rotation and scale of an object relative to its parent. The world position,
/// rotation and scale are kept once worked out, until this object's or an ancestor's local
/// values change: a horde's figures are read many times a frame by many systems.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 local) {
        localPosition_ = local;
        if (keepsAnything())
            forget(kPosition, kPosition);
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(Quat local) {
        localRotation_ = local;
        if (keepsAnything())
            forget(kRotation, kRotation | kPosition);
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(Vec3 local) {
        localScale_ = local;
        if (keepsAnything())
            forget(kScale, kScale | kPosition);
    }

    GameObject& gameObject() const { return owner_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The index-th child; an index outside the children is a guarded error.
    GameObject& GetChild(int index) const;
    /// A direct child by name, active or not; null when there is none.
    GameObject* Find(std::string_view name) const;
    GameObject& root() const;

    /// Reparents; with worldPositionStays the object keeps its place in the world.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    Mat4 localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    void Translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes by euler angles in degrees.
    void Rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::euler(eulerDegrees)); }
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());

private:
    friend class World;
    // Which world values are kept. One is kept only while the same is kept for every ancestor
    // but the top one, so forgetting it below an object stops where it is already forgotten.
    enum Kept : unsigned char { kPosition = 1, kRotation = 2, kScale = 4, kAll = 7 };
    void detach();
    /// Whether anything here or below may be kept: below an object that keeps nothing, nothing
    /// is kept, but below a top object positions are.
    bool keepsAnything() const { return kept_ != 0 || !parent_; }
    /// Forgets `own` here and `below` in every descendant.
    void forget(unsigned char own, unsigned char below);
    void forgetTree(unsigned char what);

    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    mutable Vec3 position_;
    mutable Quat rotation_;
    mutable Vec3 lossyScale_;
    mutable unsigned char kept_ = 0;
};

} // namespace engine
