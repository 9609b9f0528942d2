#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEvents.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyHandler.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"

#include <memory>

namespace combat_test {

using namespace engine;

/// Stands in for the level controller and records what the combat side told it.
class LevelRecorder : public Component, public LevelEvents {
public:
    static constexpr const char* kTypeName = "LevelRecorder";
    static void reflect(TypeBuilder<LevelRecorder>& t) { t.extends<Component>(); }
    int delayed = 0, completed = 0, failed = 0;
    double failedAt = -1;
    void Awake() override { LevelEvents::registerController(*this, *this); }
    void DelayLevelComplete() override { ++delayed; }
    void OnLevelCompletePannelShow() override { ++completed; }
    void OnLevelFailedPannelShow() override {
        ++failed;
        failedAt = Time::time();
    }
};

/// A level without its scene: the game manager on level 1, a stand-in level controller, the
/// kill counter with the totals 3, 10 and 12, and the registry of shared clips.
class CombatTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        World::BuildScope scope(world());
        auto* gm = world().create("GameManager").AddComponent<GameManager>();
        gm->Gdata = std::make_shared<GameData>();
        gm->SelectedLevel = 1;
        recorder = world().create("UIManager").AddComponent<LevelRecorder>();
        GameObject& h = world().create("EnemyHandler");
        handler = h.AddComponent<EnemyHandler>();
        handler->enemies = {3, 10, 12};
        handler->total = world().create("total", &h).AddComponent<Text>();
        scenes::addClipRegistry(world());
    }
    /// The player, placed on its first frame at `spawnAt` (level 1's spawn point).
    FPSPlayer& makePlayer(Vec3 spawnAt = {4, 0, 2}) {
        World::BuildScope scope(world());
        GameObject& spawn = world().create("spawn");
        spawn.transform().setLocalPosition(spawnAt);
        GameObject& level = world().create("level1");
        level.SetActive(false);
        GameObject& p = world().create("Player");
        auto* player = p.AddComponent<FPSPlayer>();
        player->playerSpawnPos = {&spawn};
        player->levels = {&level};
        player->HealthBarImage = world().create("bar").AddComponent<Image>();
        return *player;
    }
    /// An 80 m square of flat ground with its top at 0, the navigation mesh baked on it.
    GameObject& makeBakedGround() {
        GameObject* ground = nullptr;
        {
            World::BuildScope scope(world());
            ground = &world().create("Ground");
            auto* slab = ground->AddComponent<BoxCollider>();
            slab->size = {80, 1, 80};
            slab->center = {0, -0.5f, 0};
        }
        EXPECT_TRUE(engine().system<NavigationSystem>().bake(*ground));
        return *ground;
    }
    /// A damageable character of layer 13 tagged "Enemy", without a mind.
    CharacterDamage& makeZombie(Text* counter = nullptr) {
        World::BuildScope scope(world());
        GameObject& z = world().create("zombie");
        z.setLayer(13);
        z.tag = "Enemy";
        auto* d = z.AddComponent<CharacterDamage>();
        d->EnemyLifeBar = world().create("life").AddComponent<Image>();
        d->enemyCount = counter;
        d->bloodPartical = std::make_shared<Prefab>(Prefab{"blood", [](GameObject&) {}});
        return *d;
    }
    int countNamed(std::string_view prefix) const {
        int n = 0;
        for (const auto& o : engine_->world().objects())
            n += o->name.starts_with(prefix);
        return n;
    }
    LevelRecorder* recorder = nullptr;
    EnemyHandler* handler = nullptr;
};

} // namespace combat_test
