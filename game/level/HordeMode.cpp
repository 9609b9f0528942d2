/*
 * Runs the horde as a comparison of two running totals: zombies put in the arena and kills counted
 * by EnemyHandler. Start adopts the zombies already standing there as wave 1, and Update opens a
 * new wave once the kills catch up, then feeds newcomers in a few per frame. The player's death
 * closes the run: the score is settled at once, UIManager is told, and the result panel waits for
 * OnLevelFailedPannelShow. Three flags keep the order: running_ lets Update work, over_ stops it,
 * and resultShown_ lets the panel fill once.
 */
#include "game/level/HordeMode.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/level/LevelCoins.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/support/Required.h"
#include "game/zombie/EnemyHandler.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float kGoldenFraction = 0.618034f;
} // namespace

void HordeMode::reflect(engine::TypeBuilder<HordeMode>& t) {
    t.extends<engine::Component>()
        .field("firstWave", &HordeMode::firstWave)
        .field("arenaHalfSize", &HordeMode::arenaHalfSize)
        .field("player", &HordeMode::player)
        .field("TimerObject", &HordeMode::TimerObject)
        .field("killTotal", &HordeMode::killTotal)
        .field("waveBanner", &HordeMode::waveBanner)
        .field("waveText", &HordeMode::waveText)
        .field("resultPanel", &HordeMode::resultPanel)
        .field("killsText", &HordeMode::killsText)
        .field("bestText", &HordeMode::bestText)
        .field("coinText", &HordeMode::coinText)
        .field("wave", &HordeMode::wave)
        .field("waveSize", &HordeMode::waveSize)
        .field("spawned", &HordeMode::spawned)
        .field("best", &HordeMode::best);
}

void HordeMode::Start() {
    // Returning here leaves running_ false, which also keeps Update idle for the whole level.
    if (!GameManager::Instance || !GameManager::Instance->HordeRun)
        return;
    running_ = true;
    LevelEvents::takeOver(*this, *this);
    best = engine::PlayerPrefs::GetInt(kBestKey, 0);
    // The level's clock never runs here: the run ends only with the player.
    TimerScript& timer = required<TimerScript>(*TimerObject);
    timer.LevelCompleteOrFailed = true;
    // Its card shows the wave instead.
    timer.text->gameObject().SetActive(false);
    waveBanner->SetActive(true);
    if (killTotal)
        killTotal->gameObject().SetActive(false);
    engine::Transform& horde = firstWave->transform();
    for (int i = 0; i < horde.childCount(); ++i)
        joinHorde(horde.GetChild(i));
    wave = 1;
    // The first wave is already in place, so the spawn count starts at its end and Update adds
    // nobody until all of them are killed.
    waveSize = spawned = waveEnd_ = horde.childCount();
    waveText->text = "WAVE 1";
    // A death in the scene's first frame reached the level controller before the horde took
    // its reports over: it still ends the run, or no result would ever show.
    if (const auto* body = player->GetComponent<FPSPlayer>(); body && body->hitPoints < 1)
        OnPlayerDied();
}

void HordeMode::Update() {
    if (!running_ || over_)
        return;
    // Neither total restarts with a wave. If wave 1 has 20 zombies, the 20th kill raises waveSize
    // to 32 and waveEnd_ to 52, and wave 3 opens at 52 kills.
    if (spawned >= waveEnd_ && kills() >= spawned)
        nextWave();
    // The difference between spawned and kills is the number alive. At most three enter per frame,
    // so a wave of 32 takes 11 frames; at 400 alive the rest wait for kills.
    for (int i = 0; i < kSpawnsPerFrame && spawned < waveEnd_ && spawned - kills() < kMaxAlive; ++i)
        spawnOne();
}

int HordeMode::kills() const {
    return EnemyHandler::instance ? EnemyHandler::instance->enemykiled : 0;
}

void HordeMode::joinHorde(engine::GameObject& zombie) const {
    if (auto* mind = zombie.GetComponent<EnemyScript>())
        mind->AreaToChase = kChaseRadius;
}

void HordeMode::nextWave() {
    ++wave;
    waveSize += kWaveGrowth;
    waveEnd_ = spawned + waveSize;
    waveText->text = "WAVE " + std::to_string(wave);
    engine::Log::info("Horde wave ", wave, ": ", waveSize, " zombies");
}

void HordeMode::spawnOne() {
    // The count before the increment serves as the look number, so newcomers continue from the
    // first wave's size without repeating one.
    joinHorde(spawn(edgePoint(), spawned));
    ++spawned;
}

engine::Vec3 HordeMode::edgePoint() {
    // Points spread evenly round the edge; one too near the player is taken from the far side.
    const float side = 2 * (arenaHalfSize - kEdgeInset);
    // Walks the square's outline by golden-ratio steps, so successive points land far apart. With
    // arenaHalfSize 53, side is 100 and the first step gives about 247.2: edge 2, offset -2.8,
    // hence the point (2.8, 0, 50). arenaHalfSize must exceed kEdgeInset, or side is not positive.
    float along = std::fmod(static_cast<float>(++spawnCursor_) * kGoldenFraction, 1.0f) * 4 * side;
    const int edge = static_cast<int>(along / side);
    const float offset = along - static_cast<float>(edge) * side - side / 2;
    const float rim = side / 2;
    engine::Vec3 at = edge == 0   ? engine::Vec3{offset, 0, -rim}
                      : edge == 1 ? engine::Vec3{rim, 0, offset}
                      : edge == 2 ? engine::Vec3{-offset, 0, rim}
                                  : engine::Vec3{-rim, 0, -offset};
    engine::Vec3 from = player->transform().position();
    engine::Vec3 gap{at.x - from.x, 0, at.z - from.z};
    // Mirrors the point through the arena's centre without measuring again. Opposite points are at
    // least 2 * rim apart, so the swap keeps the minimum distance as long as rim is 18 or more.
    if (std::sqrt(gap.x * gap.x + gap.z * gap.z) < kMinSpawnDistance)
        at = {-at.x, 0, -at.z};
    return at;
}

void HordeMode::OnPlayerDied() {
    if (over_)
        return;
    // Set before settling, so a repeated death report cannot pay the coins twice.
    over_ = true;
    settle();
    UIManager::Instance->OnPlayerDied();
}

void HordeMode::settle() {
    // The score is frozen here; kills counted before the panel appears do not change what it
    // shows.
    score_ = kills();
    if (score_ > best) {
        best = score_;
        engine::PlayerPrefs::SetInt(kBestKey, best);
    }
    level_coins::award(coinText);
    engine::Log::info("Horde over: ", score_, " kills, best ", best);
}

void HordeMode::OnLevelFailedPannelShow() {
    // Ignores a failure report that comes before the player's death, and any repeat after the
    // panel is up.
    if (!over_ || resultShown_)
        return;
    resultShown_ = true;
    killsText->text = std::to_string(score_);
    bestText->text = std::to_string(best);
    resultPanel->SetActive(true);
}
