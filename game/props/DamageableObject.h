#pragma once

#include "engine/core/Component.h"

/// A level object with hit points that shots wear down. When they are spent it is marked
/// broken and gives way in its own manner, once; later damage does nothing.
class DamageableObject : public engine::Component {
public:
    static constexpr const char* kTypeName = "DamageableObject";
    static void reflect(engine::TypeBuilder<DamageableObject>& t);

    float hitPoints;
    bool broken = false;

    void ApplyDamage(float damage);

protected:
    explicit DamageableObject(float startHitPoints) : hitPoints(startHitPoints) {}
    /// What giving way does beyond being marked broken.
    virtual void Break() {}
};
