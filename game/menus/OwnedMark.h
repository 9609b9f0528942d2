#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// Shows a weapon's price while it is locked and an OWNED mark once bought: it follows the
/// weapon's lock, which the armoury hides when the weapon is unlocked.
class OwnedMark : public engine::Component {
public:
    static constexpr const char* kTypeName = "OwnedMark";
    static void reflect(engine::TypeBuilder<OwnedMark>& t);

    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::GameObject> price;
    engine::Ref<engine::GameObject> owned;

    void Update() override;
};
