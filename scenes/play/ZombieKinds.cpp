#include "scenes/play/ZombieKinds.h"

#include "game/zombie/EnemyScript.h"

namespace scenes::levels {

namespace {
constexpr KindTraits kWalker{1, 1, 1, EnemyScript::kBlowDamage, 1};
// Fast and frail: it closes the distance before the player settles the aim.
constexpr KindTraits kRunner{0.6f, 1.6f, 1.45f, 8, 0.97f};
// Slow and very tough, and a blow that takes nearly a third of the health the player starts
// with: a pack of them is the hard part of a level.
constexpr KindTraits kBrute{6, 0.75f, 0.9f, 30, 1.25f};
} // namespace

const KindTraits& traitsOf(ZombieKind kind) {
    switch (kind) {
    case ZombieKind::Runner:
        return kRunner;
    case ZombieKind::Brute:
        return kBrute;
    case ZombieKind::Walker:
        break;
    }
    return kWalker;
}

content::ZombieLook lookOf(ZombieKind kind, int index) {
    switch (kind) {
    case ZombieKind::Runner:
        return content::ZombieLook::runner(index);
    case ZombieKind::Brute:
        return content::ZombieLook::brute(index);
    case ZombieKind::Walker:
        break;
    }
    return content::ZombieLook::variant(index);
}

} // namespace scenes::levels
