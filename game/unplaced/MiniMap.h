// Kept though no scene places it: the kit's minimap follower; the HUD draws through the one main
// camera, so it has no minimap view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// The minimap camera rig: follows the player over the ground at its own height, unturned.
class MiniMap : public engine::Component {
public:
    static constexpr const char* kTypeName = "MiniMap";
    static void reflect(engine::TypeBuilder<MiniMap>& t);

    engine::Ref<engine::GameObject> player;

    void LateUpdate() override;
};
