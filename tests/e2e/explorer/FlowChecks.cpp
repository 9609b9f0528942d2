/*
 * Judges a running game after each frame and returns the first broken rule as a sentence, or
 * nothing when the frame kept them. An attempt lasts as long as the same UIManager stays active; a
 * different one resets the counts, while the best level and the horde's best carry over between
 * attempts. Several checks compare the frame's end with a snapshot of clock, rounds, zombies and
 * kills, which hold() renews once it has compared them. The others add up how long something has
 * been stuck and report it past a limit.
 */
#include "FlowChecks.h"

#include "engine/ads/AdSystem.h"
#include "engine/application/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/level/HordeMode.h"
#include "game/level/LevelCoins.h"
#include "game/level/TimerScript.h"
#include "game/menus/PauseSettings.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/EnemyHandler.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>
#include <cmath>

namespace flow_explorer {

namespace {

// Zombies at a time scale of 0.0001 creep by far less than this in a frame; one walking at
// full speed covers fifty times as much.
constexpr float kStandingStill = 1e-3f;
// A tenth of a percent above the paused scale, so that float rounding does not make a held frame
// look as if it ran.
constexpr float kHeldTimeScale = GameManager::kPausedTimeScale * 1.001f;

/// How far apart two points lie over the ground: the navigation mesh settles a standing
/// zombie's height by millimetres as it crosses from one polygon to the next.
float across(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A panel that was never set counts as not shown, and so does an active one under an inactive
// parent.
bool shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

// Null when the world has no PlayerWeapons or nothing is in hand, so callers test the result.
const WeaponBehavior* inHand(engine::World& world) {
    const PlayerWeapons* weapons = world.FindObjectOfType<PlayerWeapons>();
    return weapons ? weapons->current() : nullptr;
}

} // namespace

FlowChecks::FlowChecks(engine::Engine& engine) : engine_(engine) {}

// The order matters: results() needs the kill count from the last frame's end, which hold()
// replaces. A breach ends the pass, so the later checks neither run nor update their state for
// that frame.
std::optional<std::string> FlowChecks::afterFrame(double seconds) {
    UIManager* controller = UIManager::Instance.get();
    // With no active controller there is no attempt to judge. Forgetting it makes the next active
    // one start a new attempt, even if it is the same object; stored progress is still checked in
    // between.
    if (!controller || !controller->isActiveAndEnabled()) {
        controller_ = nullptr;
        top_ = nullptr;
        blockedFor_ = 0;
        return progress();
    }
    if (controller_.get() != controller)
        startAttempt(*controller);
    if (auto breach = results(*controller))
        return breach;
    if (auto breach = progress())
        return breach;
    if (auto breach = hold())
        return breach;
    if (auto breach = weapon())
        return breach;
    if (auto breach = stopped(seconds))
        return breach;
    if (auto breach = lively(seconds))
        return breach;
    return panels(seconds);
}

// Needs GameManager and its Gdata to exist, since the present balance becomes the base that
// results() measures payments from.
void FlowChecks::startAttempt(const UIManager& controller) {
    controller_ = engine::Ref<UIManager>(const_cast<UIManager*>(&controller));
    wonShown_ = failedShown_ = false;
    resultsShown_ = coinRises_ = 0;
    coins_ = GameManager::Instance->Gdata->Coins;
    blockedFor_ = reloadingFor_ = stoppedFor_ = stillFor_ = 0;
    // No count of seconds played is -1, so lively() takes the clock's first reading as a change
    // and starts from there.
    secondsPlayed_ = -1;
    // Takes this frame's end as its start too, so hold() in the same pass compares the state with
    // itself and finds no movement left over from the previous attempt.
    frameStarts();
    kills_ = countedKills();
}

// Returns -1 for no weapon, which hold() tells apart from an empty one at 0.
int FlowChecks::roundsInHand() const {
    const WeaponBehavior* w = inHand(engine_.world());
    return w ? w->bulletsLeft : -1;
}

std::optional<std::string> FlowChecks::weapon() {
    const WeaponBehavior* w = inHand(engine_.world());
    const FPSPlayer* player = engine_.world().FindObjectOfType<FPSPlayer>();
    // A dead player or a held game cannot finish a reload, so either one clears the count instead
    // of letting it grow.
    bool playing = player && player->hitPoints >= 1 && !holding();
    if (!w || !w->reloading || !playing) {
        reloadingFor_ = 0;
        return std::nullopt;
    }
    // Counted in game time, as reloadTime is compared with it: slow motion stretches both alike.
    reloadingFor_ += engine::Time::deltaTime();
    if (reloadingFor_ > w->reloadTime + kWeaponAnswer)
        return "the weapon in hand (" + w->weaponId + ") has been reloading for " +
               std::to_string(reloadingFor_) + " s of game time";
    return std::nullopt;
}

std::optional<std::string> FlowChecks::stopped(double seconds) {
    bool watching = engine_.application().focused() &&
                    !engine::ads::AdSystem::current().fullScreen().has_value();
    // Paused time runs far below 0.01, so this catches a level left at the paused scale after its
    // panel has gone. With a panel on top the halt is expected, and panels() takes over.
    if (!watching || engine::Time::timeScale() > 0.01f || topPanel()) {
        stoppedFor_ = 0;
        return std::nullopt;
    }
    stoppedFor_ += seconds;
    if (stoppedFor_ > kLongestAnimation)
        return "the level has stood at time scale " + std::to_string(engine::Time::timeScale()) +
               " for " + std::to_string(kLongestAnimation) + " s with no panel on top";
    return std::nullopt;
}

std::optional<std::string> FlowChecks::lively(double seconds) {
    const TimerScript* clock = controller_->TimerObject && controller_->TimerObject->activeSelf()
                                   ? controller_->TimerObject->GetComponent<TimerScript>()
                                   : nullptr;
    const FPSPlayer* player = engine_.world().FindObjectOfType<FPSPlayer>();
    // Each condition rules out a proper reason for the clock to stand: the level is over, the
    // player is dead, time is held, or an ad or panel covers play.
    bool running = clock && !clock->LevelCompleteOrFailed && clock->timeLeft > 0 && player &&
                   player->hitPoints >= 1 && engine_.application().focused() &&
                   !GameManager::Instance->holdsTime() && engine::Time::timeScale() > 0 &&
                   !engine::ads::AdSystem::current().fullScreen().has_value() && !topPanel();
    // The reading is kept even while play is not running, so the wait begins afresh once it
    // resumes.
    if (!running || clock->secondsPlayed != secondsPlayed_) {
        stillFor_ = 0;
        secondsPlayed_ = clock ? clock->secondsPlayed : -1;
        return std::nullopt;
    }
    stillFor_ += seconds;
    if (stillFor_ > kSignOfLife)
        return "the level's clock has stood for " + std::to_string(kSignOfLife) +
               " s while play runs";
    return std::nullopt;
}

std::optional<std::string> FlowChecks::results(const UIManager& controller) {
    bool won = shown(controller.LevelCompletePannel), failed = shown(controller.LevelFailedPannel);
    // Adds one for each panel's first opening. The same panel closing and opening again is not
    // counted, but a win followed by a failure makes 2 and is a breach.
    resultsShown_ += (won && !wonShown_) + (failed && !failedShown_);
    wonShown_ = wonShown_ || won;
    failedShown_ = failedShown_ || failed;
    if (resultsShown_ > 1)
        return "a second result panel opened in the same attempt";
    int coins = GameManager::Instance->Gdata->Coins;
    if (coins < coins_)
        return "the coins fell from " + std::to_string(coins_) + " to " + std::to_string(coins);
    // The counter moves only when the balance rises, so the first payment passes and the second in
    // the same attempt is reported.
    if (coins > coins_ && ++coinRises_ > 1)
        return "the coins were paid a second time in one attempt (" + std::to_string(coins_) +
               " to " + std::to_string(coins) + ")";
    if (coins > coins_) {
        // The result pays for the kills counted when it opens, up to the balance's cap; a kill
        // later in the same frame is not paid.
        auto owed = [&](long long kills) {
            // Limits the sum to the room left under the cap: at 50 coins a kill, 3 kills owe 150,
            // but only 120 if the balance is 120 short of the cap.
            return std::min<long long>(level_coins::kCoinsPerKill * kills,
                                       GameData::kMaxCoins - coins_);
        };
        long long paid = coins - coins_, now = countedKills();
        bool whole = paid % level_coins::kCoinsPerKill == 0 || paid == owed(now);
        // With 7 kills at the last frame's end and 8 now, 350 and 400 both pass; 375 fails as no
        // whole number of kills. A sum cut by the cap need not be a multiple, if it is exactly
        // what is owed.
        if (!whole || paid < owed(kills_) || paid > owed(now))
            return "the result paid " + std::to_string(paid) + " coins for " +
                   std::to_string(kills_) + " to " + std::to_string(now) + " kills counted";
    }
    coins_ = coins;
    return std::nullopt;
}

// Both records may stay or grow but never fall. They are not reset with an attempt, so a loss
// between levels or in a menu is caught too.
std::optional<std::string> FlowChecks::progress() {
    if (!GameManager::Instance || !GameManager::Instance->Gdata)
        return std::nullopt;
    int best = GameManager::Instance->Gdata->LevelCompleted;
    if (best < bestLevel_)
        return "LevelCompleted fell from " + std::to_string(bestLevel_) + " to " +
               std::to_string(best);
    bestLevel_ = best;
    int hordeBest = engine::PlayerPrefs::GetInt(HordeMode::kBestKey, 0);
    if (hordeBest < hordeBest_)
        return "the horde's best fell from " + std::to_string(hordeBest_) + " to " +
               std::to_string(hordeBest);
    hordeBest_ = hordeBest;
    return std::nullopt;
}

bool FlowChecks::holding() const {
    return GameManager::Instance->GamePaused || !engine_.application().focused();
}

// Reads 0 without a timer, so a level that has none shows no countdown in hold().
float FlowChecks::levelClock() const {
    const TimerScript* timer = controller_ && controller_->TimerObject
                                   ? controller_->TimerObject->GetComponent<TimerScript>()
                                   : nullptr;
    return timer ? timer->timeLeft : 0;
}

void FlowChecks::frameStarts() {
    if (!GameManager::Instance)
        return;
    heldAtStart_ = holding();
    // Also says "unfocused" when nothing holds the game; hold() uses the word only if a hold was
    // in force at the start.
    why_ = GameManager::Instance->GamePaused ? "paused" : "unfocused";
    timeLeft_ = levelClock();
    rounds_ = roundsInHand();
    rememberZombies();
}

int FlowChecks::countedKills() const {
    return EnemyHandler::instance ? EnemyHandler::instance->enemykiled : 0;
}

std::optional<std::string> FlowChecks::hold() {
    std::optional<std::string> breach;
    // A hold in force from the frame's start to its end; an ad that closes as the frame begins
    // gives the focus back before anything moves.
    bool heldThrough = heldAtStart_ && holding();
    // This rule looks at the frame's end alone, while the ones after it need a hold at both ends,
    // because a hold that begins mid-frame may follow real movement.
    if (holding() && engine::Time::timeScale() > kHeldTimeScale)
        breach = "the time scale is " + std::to_string(engine::Time::timeScale()) + " while " +
                 (GameManager::Instance->GamePaused ? "paused" : "unfocused");
    else if (heldThrough && levelClock() < timeLeft_)
        // A reward's minute may land while held; only a tick counts down.
        breach = "the level's clock ran while " + why_;
    else if (heldThrough && rounds_ >= 0 && roundsInHand() < rounds_)
        breach = "the weapon in hand fired while " + why_;
    else if (heldThrough)
        for (auto& [zombie, at] : zombies_)
            if (zombie && across(zombie->transform().position(), at) > kStandingStill)
                breach = "a zombie walked while " + why_;
    // Must come after the comparisons: it overwrites the clock, rounds and positions they read.
    frameStarts();
    // Counted at the frame's end only: commands in the next frame may count kills after a
    // result has been paid.
    kills_ = countedKills();
    return breach;
}

// Keeps a reference beside each position, so hold() can skip a zombie that has gone since. One
// that appears later has no earlier position and is first compared in the next frame.
void FlowChecks::rememberZombies() {
    zombies_.clear();
    for (EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>())
        zombies_.emplace_back(engine::Ref<engine::GameObject>(&zombie->gameObject()),
                              zombie->transform().position());
}

// Dereferences controller_, so it may be called only during an attempt; afterFrame returns before
// the checks that use it when there is no controller.
engine::GameObject* FlowChecks::topPanel() const {
    const UIManager& c = *controller_;
    std::vector<engine::GameObject*> open;
    for (const engine::Ref<engine::GameObject>* panel :
         {&c.ObjectivePannel, &c.PausePannel, &c.PauseSettingsPannel, &c.WatchVideoPannel,
          &c.LevelFailedPannel, &c.LevelCompletePannel})
        if (shown(*panel))
            open.push_back(panel->get());
    if (const HordeMode* horde = engine_.world().FindObjectOfType<HordeMode>();
        horde && shown(horde->resultPanel))
        open.push_back(horde->resultPanel.get());
    // The pause's settings open their controls page over themselves.
    if (const PauseSettings* settings = engine_.world().FindObjectOfType<PauseSettings>();
        settings && shown(settings->ControlsPanel))
        open.push_back(settings->ControlsPanel.get());
    if (open.empty())
        return nullptr;
    std::vector<engine::GameObject*> drawn = engine_.ui().drawList();
    // A later place in the draw list means drawn over the others: with the pause panel at 4 and
    // its settings at 9, the settings are on top.
    auto rank = [&](engine::GameObject* panel) {
        return std::find(drawn.begin(), drawn.end(), panel) - drawn.begin();
    };
    return *std::max_element(open.begin(), open.end(),
                             [&](auto* a, auto* b) { return rank(a) < rank(b); });
}

// One button is enough, but it must be both visible and reachable, so a button covered by
// something else does not count.
bool FlowChecks::offersAButton(const engine::GameObject& panel) const {
    for (engine::Button* button : panel.GetComponentsInChildren<engine::Button>())
        if (engine::UiSystem::visible(button->gameObject()) && engine_.ui().reachable(*button))
            return true;
    return false;
}

std::string FlowChecks::phase() const {
    if (!top_)
        return "play";
    // A panel's frame grows in 0.25 s and its buttons pop in within the next second.
    double open = engine_.time().realtime - topSince_;
    // Measured in real time from when panels() first saw this panel on top: 0.1 s gives "opening",
    // 0.6 s "popping in" and 2 s "open".
    return top_->name + (open < 0.25 ? " opening" : open < 1.25 ? " popping in" : " open");
}

std::optional<std::string> FlowChecks::panels(double seconds) {
    // Time counts only while the player can see and touch the screen.
    bool watching = engine_.application().focused() &&
                    !engine::ads::AdSystem::current().fullScreen().has_value();
    engine::GameObject* top = topPanel();
    // A new top panel restarts the phase clock but not blockedFor_, so a chain of panels without a
    // usable button adds up to one wait.
    if (top != top_.get()) {
        top_ = top;
        topSince_ = engine_.time().realtime;
    }
    if (!top || !watching || offersAButton(*top)) {
        // Behind an ad or without focus the count is kept, neither growing nor cleared: 3 s
        // blocked before an ad goes on from 3 s after it.
        if (!top || offersAButton(*top))
            blockedFor_ = 0;
        return std::nullopt;
    }
    blockedFor_ += seconds;
    if (blockedFor_ > kLongestAnimation)
        return top->name + " has been on top for " + std::to_string(kLongestAnimation) +
               " s with no button a finger can reach";
    return std::nullopt;
}

} // namespace flow_explorer
