/*
 * Runs one level from a fresh start of the game to its result and measures it frame by frame. It
 * waits for the game's manager, writes the ads settings and the player's record, changes to the
 * play scene, skips the intro and then steps the engine until the screen shows an end. Failing to
 * reach play, or a level that outlasts its clock by far, gives no outcome, which callers record as
 * a failed run.
 */
#include "app/balance/LevelRun.h"

#include "app/GameSetup.h"
#include "app/ScreenFit.h"
#include "app/autopilot/Hands.h"
#include "app/autopilot/ScreenReader.h"
#include "app/balance/SimulatedPlayer.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/player/FPSPlayer.h"

#include <algorithm>

namespace app::balance {

namespace {

using autopilot::Screen;

constexpr const char* kPlayScene = "PlayScene";
constexpr const char* kSkipIntro = "UIManager.Skip";
constexpr const char* kDeclineTime = "WatchVideoHandler.NoThanksBtnClicked";
constexpr double kStartWithin = 20;   // seconds for the game to get to the level's intro
constexpr double kResultRead = 0.5;   // seconds the result panel shows before its coins count
constexpr double kPastTheClock = 120; // a level still running this long after its clock is stuck
constexpr double kIdleLimit = 120;    // seconds a player stands still waiting for a blow

AppOptions optionsFor(const std::filesystem::path& dataDir, std::uint32_t seed) {
    AppOptions o;
    o.mode = RunMode::Balance;
    o.dataDir = dataDir;
    o.fps = LevelRun::kFps;
    o.seed = seed;
    o.logLevel = engine::LogLevel::Error;
    return o;
}

void switchOffAds(MonetizationData& ads) {
    ads.PlayButtonInterstitial = false;
    ads.LevelButtonInterstitial = false;
    ads.LevelCompleteInterstitial = false;
    ads.LevelFailInterstitial = false;
    ads.PauseButtonInterstitial = false;
    ads.MenuButtonInterstitial = false;
    ads.RewardedVideo = false;
}

/// The record a player with these weapons and coins has on reaching the level.
void prepare(GameManager& game, const RunStart& start) {
    GameData& record = *game.Gdata;
    // Raised but never lowered: to start level 5, at least 4 levels must count as completed.
    record.LevelCompleted = std::max(record.LevelCompleted, start.level - 1);
    // The first weapon and the chosen one are unlocked whatever the owned list says, so the list
    // may be empty or shorter than the record's.
    for (std::size_t i = 0; i < record.CheckUnlockWeapon.size(); ++i)
        record.CheckUnlockWeapon[i] =
            i == 0 || (i < start.owned.size() && start.owned[i]) || int(i) == start.weapon;
    record.WeaponSelected = start.weapon;
    record.Coins = start.coins;
    game.SelectedLevel = start.level;
    game.SelectedWeapon = start.weapon;
}

} // namespace

std::optional<RunOutcome> LevelRun::play(const RunStart& start) {
    const AppOptions options = optionsFor(dataDir_, start.seed);
    GameSetup game(options);
    engine::Engine& engine = game.engine();
    engine.system<ScreenFit>().use(options);
    engine::VirtualClock clock(kFps);
    autopilot::ScreenReader reader(engine);
    autopilot::Hands hands(engine);
    auto step = [&] { engine.step(clock.nextFrame()); };
    auto now = [&] { return engine.time().realtime; };

    game.loadStartupScene();
    // The manager and both its data objects are needed below, so frames are stepped until all
    // three exist. The time limit runs from the engine's start, not from each wait, so the three
    // waits before play share its 20 seconds.
    while (!(GameManager::Instance && GameManager::Instance->Gdata && GameManager::Instance->MData))
        if (step(); now() > kStartWithin)
            return std::nullopt;
    GameManager& manager = *GameManager::Instance.get();
    // The settings and the record are written before the change of scene, so that the play scene
    // starts with them in place.
    switchOffAds(*manager.MData);
    prepare(manager, start);
    manager.ChangeScene(kPlayScene);
    // The press is tried once a frame until it succeeds, which also tells that the intro has come
    // up.
    while (!hands.press(kSkipIntro))
        if (step(); now() > kStartWithin)
            return std::nullopt;
    while (reader.read() != Screen::Playing)
        if (step(); now() > kStartWithin)
            return std::nullopt;

    const FPSPlayer* player = engine.world().FindObjectOfType<FPSPlayer>();
    // The clock is read on the first frame of play, when it is still full. It is the divisor for
    // timeUsed, so a missing or zero reading ends the run.
    const float clockLength = reader.secondsLeft().value_or(0);
    if (!player || clockLength <= 0)
        return std::nullopt;
    std::optional<SimulatedPlayer> person;
    // Mixes the level into the seed so that a person's chance differs from level to level: seed 2
    // on level 3 gives 15841, on level 4 15842.
    if (profile_)
        person.emplace(engine, *profile_, start.seed * 7919u + start.level);
    RunOutcome out;
    out.killTotal = reader.killTotal();
    const float fullHealth = player->hitPoints;
    out.minHealth = fullHealth;
    const double started = now();
    const int coinsBefore = manager.Gdata->Coins;
    Screen screen = Screen::Playing;
    while (screen == Screen::Playing || screen == Screen::Paused) {
        // The person acts before the step, on the screen the last frame left.
        if (person)
            person->play();
        step();
        screen = reader.read();
        out.minHealth = std::min(out.minHealth, player->hitPoints);
        if (!out.firstBlow && player->hitPoints < fullHealth)
            out.firstBlow = now() - started;
        // The stand-still run ends at its first blow, or without one after the idle limit; the
        // other results stay as they are then.
        if (!profile_ && (out.firstBlow || now() - started > kIdleLimit))
            return out;
        // With a clock of 180 seconds, a level still going after 300 is given up.
        if (now() - started > clockLength + kPastTheClock)
            return std::nullopt;
    }
    if (person)
        person->standDown();
    out.won = screen == Screen::LevelWon;
    out.killed = !out.won && player->hitPoints <= 0;
    float left = std::clamp(reader.secondsLeft().value_or(0), 0.0f, clockLength);
    // With 30 of 120 seconds left the share is 0.75. A loss to the clock has used all of it,
    // whatever the reader shows.
    out.timeUsed = out.won || out.killed ? 1 - left / clockLength : 1;
    // The player declines the video for more time, and reads the result panel.
    const double ending = now();
    // Waits for a result screen and also for the minimum time, as coins are counted only after
    // this loop. If the result never shows, the wait ends after 20 seconds and the outcome is
    // kept.
    while (now() - ending < kResultRead ||
           (screen != Screen::LevelWon && screen != Screen::LevelLost)) {
        if (screen == Screen::TimeOffer)
            hands.press(kDeclineTime);
        step();
        screen = reader.read();
        if (now() - ending > kStartWithin)
            break;
    }
    out.coinsEarned = manager.Gdata->Coins - coinsBefore;
    return out;
}

} // namespace app::balance
