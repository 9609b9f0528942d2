#pragma once

#include "app/autopilot/ScreenReader.h"

#include <deque>
#include <optional>
#include <random>
#include <string>

namespace app::autopilot {

class EventLog;
class Hands;

/// The autopilot on the screens with buttons: the menus, the level's objective card, its
/// result panels and the time's-up offer. On each screen it makes a plan of presses and carries
/// it out one press at a time, each after a player's pause to look.
class MenuPlayer {
public:
    MenuPlayer(Hands& hands, const ScreenReader& reader, EventLog& log, std::mt19937& random)
        : hands_(hands), reader_(reader), log_(log), random_(random) {}

    /// One frame on `screen`, at `now` seconds of real time.
    void act(Screen screen, double now);

private:
    struct Press {
        std::string listener;
        std::optional<int> argument;
        std::string caption;  // what the button says, for the log
        std::string fallback; // pressed instead when the first is not on screen
    };

    void enter(Screen screen, double now);
    std::deque<Press> planFor(Screen screen, double now);
    std::deque<Press> mainMenuPlan();
    std::deque<Press> weaponPlan(double now);
    std::deque<Press> levelPlan(double now);
    std::deque<Press> offerPlan();
    void pressNext(double now);
    double pause(double shortest, double longest);

    Hands& hands_;
    const ScreenReader& reader_;
    EventLog& log_;
    std::mt19937& random_;
    Screen screen_ = Screen::None;
    std::deque<Press> steps_;
    bool planDue_ = false;     // the screen has been looked at: a plan is made at `readyAt_`
    double readyAt_ = 0;       // the plan or the next press waits until then
    double plannedAt_ = 0;     // when the plan was made: a screen that stays gets a new one
    double blockedSince_ = -1; // the next press's button has not been on screen since then
    int offers_ = 0;           // watch presses on this time's-up offer
    bool objectiveRead_ = false;
};

} // namespace app::autopilot
