#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEvents.h"

#include <functional>

/// The endless horde in the arena: waves that grow until the player falls. Dormant unless the
/// game asked for a horde run. While it runs it takes the combat side's reports over from the
/// level controller, so no kill total wins and no clock runs out; the player's death ends the
/// run with the kills as the score, the best score kept in the store and the level's coins paid.
class HordeMode : public engine::Component, public LevelEvents {
public:
    static constexpr const char* kTypeName = "HordeMode";
    static void reflect(engine::TypeBuilder<HordeMode>& t);

    static constexpr const char* kBestKey = "HordeBest";
    static constexpr int kMaxAlive = 400;
    static constexpr int kWaveGrowth = 12;
    static constexpr int kSpawnsPerFrame = 3;
    /// Newcomers enter from the arena's edge, this far in, and never this close to the player.
    static constexpr float kEdgeInset = 3;
    static constexpr float kMinSpawnDistance = 18;
    /// Horde zombies know where the player is from anywhere in the arena.
    static constexpr float kChaseRadius = 1000;

    /// Builds one zombie at a place, with the look numbered `look`, under the arena's horde.
    using Spawner = std::function<engine::GameObject&(engine::Vec3 position, int look)>;
    Spawner spawn;
    /// The arena's own zombies: the first wave.
    engine::Ref<engine::GameObject> firstWave;
    /// The arena's playable square runs from -arenaHalfSize to +arenaHalfSize on x and z.
    float arenaHalfSize = 0;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> TimerObject;
    /// The level's kill total beside the kill count: the horde has none.
    engine::Ref<engine::Text> killTotal;
    engine::Ref<engine::GameObject> waveBanner;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Text> killsText;
    engine::Ref<engine::Text> bestText;
    engine::Ref<engine::Text> coinText;

    int wave = 0;
    int waveSize = 0;
    /// Zombies the run has put in the arena, the first wave included.
    int spawned = 0;
    int best = 0;

    void Start() override;
    void Update() override;

    void DelayLevelComplete() override {}
    void OnLevelCompletePannelShow() override {}
    void OnLevelFailedPannelShow() override;
    void OnPlayerDied() override;

private:
    int kills() const;
    void joinHorde(engine::GameObject& zombie) const;
    void nextWave();
    void spawnOne();
    engine::Vec3 edgePoint();
    /// Scores the run, keeps the best and pays its coins, saving both: at the killing blow, so
    /// a run quit before its result panel appears is not lost.
    void settle();

    bool running_ = false;
    bool over_ = false;
    bool resultShown_ = false;
    int score_ = 0;
    int waveEnd_ = 0; // the spawn count at which the current wave is whole
    int spawnCursor_ = 0;
};
