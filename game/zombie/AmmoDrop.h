#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

#include <memory>

class CharacterDamage;

/// Leaves a magazine for the player's weapon in hand where its character fell, once.
class AmmoDrop : public engine::Component {
public:
    static constexpr const char* kTypeName = "AmmoDrop";
    static void reflect(engine::TypeBuilder<AmmoDrop>& t);

    /// The dropped rounds' look; it carries an AmmoPickup.
    std::shared_ptr<engine::Prefab> pickup;
    int magazines = 1;
    bool dropped = false;

    void Start() override;
    void Update() override;

private:
    void drop();
    engine::Ref<CharacterDamage> body_; // looked up once: a horde checks it every frame
};
