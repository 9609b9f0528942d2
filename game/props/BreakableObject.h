#pragma once

#include "game/props/DamageableObject.h"

/// A crate or board that breaks apart once its hit points are spent.
class BreakableObject : public DamageableObject {
public:
    static constexpr const char* kTypeName = "BreakableObject";
    static void reflect(engine::TypeBuilder<BreakableObject>& t);

    BreakableObject() : DamageableObject(40) {}

protected:
    void Break() override;
};
