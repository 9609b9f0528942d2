#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

class WeaponSelectionHandler;

/// The armoury's numbered slots show each weapon's state at a glance: the one in view lit, the
/// one chosen for the next level starred, the ones still to buy dimmed under a lock.
class WeaponSlotStates : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponSlotStates";
    static void reflect(engine::TypeBuilder<WeaponSlotStates>& t);

    engine::Ref<WeaponSelectionHandler> handler;
    /// One per weapon, in order: the slot, its lock mark and its chosen mark.
    std::vector<engine::Ref<engine::GameObject>> slots;
    std::vector<engine::Ref<engine::GameObject>> locks;
    std::vector<engine::Ref<engine::GameObject>> chosen;

    void Update() override;
};
