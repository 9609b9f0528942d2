/*
 * Turns the difference between this frame and the remembered state into event-log lines and tally
 * counts. `observe` is the per-frame entry: it settles the scene first, because a new or reloaded
 * scene clears the kill count and play start that the panel and kill steps compare against. The
 * later steps read the game through the screen reader, compare with their own remembered fields
 * and update those as they report, so a lasting change is logged once. Nothing here writes to the
 * game.
 */
#include "app/autopilot/ProgressWatch.h"

#include "app/autopilot/EventLog.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/zombie/EnemyHandler.h"

#include <cmath>
#include <cstdio>

namespace app::autopilot {

namespace {

constexpr const char* kPlayScene = "PlayScene";

/// "1:05" for 65 seconds.
std::string minutes(double seconds) {
    // Adding a half rounds to the nearest second before the split, so 59.6 becomes 60 and prints
    // "1:00", never "0:60".
    int whole = static_cast<int>(seconds + 0.5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

// `%g` drops trailing zeros: 1 prints as "1" and 0.5 as "0.5", where `std::to_string` would give
// six decimals.
std::string scaleText(float scale) {
    char text[24];
    std::snprintf(text, sizeof text, "%g", scale);
    return text;
}

} // namespace

void ProgressWatch::observe(Screen screen) {
    double now = engine_.time().realtime;
    scene(now);
    // An ad leaves `screen_` alone, so the panel that was up before it is not logged a second time
    // when the ad closes.
    if (screen != Screen::Advert) {
        panels(screen, now);
        screen_ = screen;
    }
    kills(now);
    record(now);
    timeScale(now);
}

void ProgressWatch::scene(double now) {
    const std::string& active = engine_.scenes().activeScene();
    // Restart and next level load the level scene over itself.
    EnemyHandler* counter = engine_.world().FindObjectOfType<EnemyHandler>();
    // The scene name stays the same across a restart, so a different counter object is the sign of
    // a reload. With no counter found, the old one is kept and only a changed name counts.
    bool reloaded = counter && counter != counter_.get();
    if (counter)
        counter_ = counter;
    if (active == scene_ && !reloaded)
        return;
    scene_ = active;
    // Cleared so that kills climb from zero again and the next `Playing` screen is logged as a
    // level start, not as a return to play.
    kills_ = 0;
    playStartedAt_ = -1;
    std::string text = active;
    if (active == kPlayScene)
        text += ": level " + std::to_string(reader_.level());
    log_.event(now, "scene", text);
}

void ProgressWatch::panels(Screen screen, double now) {
    if (screen == screen_ || !inLevel(screen))
        return;
    // Only the first `Playing` after a scene load starts the clock. Coming back from pause or the
    // time offer finds `playStartedAt_` set and is logged as an ordinary panel, so the level's
    // time includes those stops.
    if (screen == Screen::Playing && playStartedAt_ < 0) {
        playStartedAt_ = now;
        log_.event(now, "level",
                   "level " + std::to_string(reader_.level()) + " starts: " +
                       std::to_string(reader_.killTotal()) + " zombies to put down, " +
                       (reader_.weaponInHand().empty() ? "no weapon" : reader_.weaponInHand()) +
                       " in hand");
        return;
    }
    log_.event(now, "panel", screenName(screen));
    if (screen == Screen::LevelWon || screen == Screen::LevelLost)
        result(screen, now);
}

void ProgressWatch::result(Screen screen, double now) {
    lastResultAt_ = now;
    int level = reader_.level();
    // Left empty when the level ended without ever reaching play, since there is no start to
    // measure from.
    std::string time = playStartedAt_ >= 0 ? " after " + minutes(now - playStartedAt_) : "";
    std::string down = std::to_string(kills_) + " of " + std::to_string(reader_.killTotal()) +
                       " zombies down, " + reader_.clock() + " on the clock";
    if (screen == Screen::LevelWon) {
        log_.count([](RunTally& t) { ++t.won; });
        log_.event(now, "result", "level " + std::to_string(level) + " won" + time + ", " + down);
        return;
    }
    std::optional<float> left = reader_.secondsLeft();
    // A loss counts as running out of time only when a timer exists and reads zero or less. With
    // 12.5 seconds left, or no timer at all, it goes to `diedIn`.
    bool died = !(left && *left <= 0);
    log_.count([&](RunTally& t) { ++(died ? t.diedIn : t.timedOut); });
    log_.event(now, "result",
               "level " + std::to_string(level) + " lost" + time +
                   (died ? ", killed" : ", out of time") + ", " + down);
}

void ProgressWatch::kills(double now) {
    if (scene_ != kPlayScene)
        return;
    int count = reader_.kills();
    // Only a rise matters: the reader gives 0 when it finds no counter, and that must not undo the
    // count.
    if (count <= kills_)
        return;
    int more = count - kills_;
    kills_ = count;
    // Several kills in one frame share one line: going from 3 to 5 adds 2 to the tally. The tally
    // is raised before the line is built, so the run's total includes them.
    log_.count([&](RunTally& t) { t.kills += more; });
    log_.event(now, "kill",
               std::to_string(count) + " / " + std::to_string(reader_.killTotal()) + ", " +
                   std::to_string(log_.tally().kills) + " in the run");
}

void ProgressWatch::record(double now) {
    // The record is read from the store on the first frame.
    const GameData* data = reader_.progress();
    if (!data || engine_.time().frameCount == 0)
        return;
    std::vector<bool> owned;
    for (engine::Flag f : data->CheckUnlockWeapon)
        owned.push_back(bool(f));
    // The first record seen is only a baseline; without it, coins and weapons from earlier runs
    // would be tallied as earned and bought now.
    if (!haveRecord_) {
        haveRecord_ = true;
        coins_ = data->Coins;
        completed_ = data->LevelCompleted;
        owned_ = owned;
        log_.event(now, "progress",
                   "levels completed: " + std::to_string(completed_) + ", coins " +
                       std::to_string(coins_));
        return;
    }
    if (data->Coins != coins_) {
        int change = data->Coins - coins_;
        coins_ = data->Coins;
        // The sign picks the tally and the size is added: from 500 to 350 adds 150 to `coinsSpent`
        // and logs "-150, balance 350". A gain needs its plus sign put in by hand.
        log_.count(
            [&](RunTally& t) { (change > 0 ? t.coinsEarned : t.coinsSpent) += std::abs(change); });
        std::string text = std::to_string(change);
        if (change > 0)
            text.insert(text.begin(), '+');
        log_.event(now, "coins", text + ", balance " + std::to_string(coins_));
    }
    // An index past the end of the earlier list counts as not owned before, so a list that grows
    // still reports its new weapons.
    for (std::size_t i = 0; i < owned.size(); ++i)
        if (owned[i] && (i >= owned_.size() || !owned_[i])) {
            std::string name = "weapon " + std::to_string(i);
            // The name can be read only while the shelf is available; otherwise the log and tally
            // keep the numbered name, such as "weapon 2".
            if (std::optional<WeaponShelf> shelf = reader_.weaponShelf();
                shelf && i < shelf->weapons.size())
                name = shelf->weapons[i].name;
            log_.count([&](RunTally& t) { t.weaponsBought.push_back(name); });
            log_.event(now, "weapon", name + " bought");
        }
    owned_ = owned;
    if (data->LevelCompleted != completed_) {
        completed_ = data->LevelCompleted;
        log_.event(now, "progress", "levels completed: " + std::to_string(completed_));
    }
}

void ProgressWatch::timeScale(double now) {
    // Logged once it holds for a frame, so an easing back from slow motion is one line.
    float scale = engine_.time().timeScale;
    // With frames at 1, 0.3, 0.3, 0.6, 1, 1 this logs 0.3 and then 1; the 0.6 is passed over
    // because no two frames in a row share it.
    if (scale == lastScale_ && scale != shownScale_) {
        shownScale_ = scale;
        log_.event(now, "time", "time scale " + scaleText(scale));
    }
    lastScale_ = scale;
}

} // namespace app::autopilot
