#pragma once

#include "scenes/content/ZombieMeshes.h"
#include "scenes/play/LevelTable.h"

/// What sets each kind of zombie apart from the walker a level's horde numbers describe.
namespace scenes::levels {

struct KindTraits {
    float hitPoints;  // times a walker's
    float walkSpeed;  // times a walker's
    float runSpeed;   // times a walker's
    float blowDamage; // hit points one blow takes from the player
    float size;       // the figure's scale: its height and reach, times a walker's
};

const KindTraits& traitsOf(ZombieKind kind);
/// The figure of a zombie of that kind; `index` varies it within the kind.
content::ZombieLook lookOf(ZombieKind kind, int index);

} // namespace scenes::levels
