/*
 * Each pass of the loop reads the screen, lets the watch record what it shows, checks whether the
 * run should end, then sets the controls and steps the engine by one virtual frame. Input set in a
 * pass is in place before that pass's step, and its effect is read at the top of the next. The
 * EventLog is the shared record: the loop counts level results from its tally, and the exit code
 * and summary are drawn from it too.
 */
#include "app/autopilot/Autopilot.h"

#include "engine/application/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"

#include <cstdio>

namespace app::autopilot {

namespace {

// A result panel is looked at this long (its coins paid, its record saved) before the run ends.
constexpr double kResultRead = 1.5;
// Real seconds without a level result after which the run is given up: longer than the longest
// level with its extra minute, a defeat and the way back through the menus.
constexpr double kStuckAfter = 1200;

// Rounds to whole seconds before splitting, so 59.6 gives "1:00" and not "0:60". Minutes do not
// roll over into hours: 3600 gives "60:00".
std::string clockText(double seconds) {
    int whole = static_cast<int>(seconds + 0.5);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

// Members are built in the order the class declares them, not the order of this list. The random
// source, log, reader and hands must stay declared ahead of the watch, menus and fighter, which
// take references to them.
Autopilot::Autopilot(engine::Engine& engine, Settings settings, EventLog& log)
    : engine_(engine), settings_(settings), clock_(settings.fps), random_(settings.seed), log_(log),
      reader_(engine), hands_(engine), watch_(engine, reader_, log_),
      menus_(hands_, reader_, log_, random_), fighter_(engine, hands_, random_) {}

int Autopilot::run() {
    log_.event(engine_.time().realtime, "autopilot",
               "playing " + plural(settings_.levels, "level result", "level results") + " at " +
                   std::to_string(settings_.fps) + " frames a second, seed " +
                   std::to_string(settings_.seed));
    Outcome outcome = play();
    // Needed for every outcome: a quit or stuck run can leave the loop in mid-fight with controls
    // still held.
    hands_.releaseAll();
    summary(outcome);
    // Warnings do not count here, but a single logged error makes even a complete run return 1.
    return outcome == Outcome::Done && log_.tally().errors == 0 ? 0 : 1;
}

Autopilot::Outcome Autopilot::play() {
    double progressAt = engine_.time().realtime;
    while (true) {
        double now = engine_.time().realtime;
        Screen screen = reader_.read();
        watch_.observe(screen);
        // Until a first result comes, the stuck timer counts from the start of play; each later
        // result restarts it.
        if (watch_.lastResultAt() > progressAt)
            progressAt = watch_.lastResultAt();
        if (engine_.application().quitRequested()) {
            log_.event(now, "autopilot", "the game quit");
            return Outcome::Quit;
        }
        if (now - progressAt > kStuckAfter) {
            log_.event(now, "autopilot",
                       "no level result for " + clockText(kStuckAfter) + "; stuck on the " +
                           screenName(screen));
            return Outcome::Stuck;
        }
        // Frames keep stepping during this wait, so the game can finish its result panel.
        if (log_.tally().results() >= settings_.levels) {
            // The last result is read, not answered.
            fighter_.standDown();
            if (now - watch_.lastResultAt() >= kResultRead)
                return Outcome::Done;
        } else {
            act(screen, now);
        }
        engine_.step(clock_.nextFrame());
    }
}

// The fighter lets go before the menus act on any other screen, so no fight control stays held
// under a panel. The menus get their turn while playing as well.
void Autopilot::act(Screen screen, double now) {
    if (screen == Screen::Playing)
        fighter_.fight();
    else
        fighter_.standDown();
    menus_.act(screen, now);
}

void Autopilot::summary(Outcome outcome) {
    RunTally t = log_.tally();
    // May be null, in which case the balance and the completed levels print as "?".
    const GameData* record = reader_.progress();
    std::string bought;
    for (const std::string& name : t.weaponsBought)
        bought += (bought.empty() ? "" : ", ") + name;
    log_.plain("summary: " + plural(t.results(), "level result", "level results") + " in " +
               clockText(engine_.time().realtime) + " of the virtual clock" +
               (outcome == Outcome::Done ? "" : " (the run did not finish)"));
    log_.plain("  won " + std::to_string(t.won) + ", lost " + std::to_string(t.diedIn) +
               " to the zombies and " + std::to_string(t.timedOut) + " to the clock");
    log_.plain("  zombies down " + std::to_string(t.kills) + "; coins earned " +
               std::to_string(t.coinsEarned) + ", spent " + std::to_string(t.coinsSpent) +
               ", balance " + (record ? std::to_string(record->Coins) : std::string("?")));
    log_.plain("  weapons bought: " + (bought.empty() ? std::string("none") : bought));
    log_.plain("  levels completed: " +
               (record ? std::to_string(record->LevelCompleted) : std::string("?")));
    log_.plain("  ads: " + plural(t.interstitials, "interstitial", "interstitials") + ", " +
               plural(t.rewardedVideos, "rewarded video", "rewarded videos") + ", " +
               plural(t.rewards, "reward", "rewards"));
    log_.plain("  log: " + plural(t.warnings, "warning", "warnings") + ", " +
               plural(t.errors, "error", "errors"));
}

} // namespace app::autopilot
