#pragma once

#include "app/autopilot/ScreenReader.h"

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app::autopilot {

class EventLog;
class Hands;

/// The autopilot on the screens with buttons: the menus, the level's objective card, its
/// result panels and the time's-up offer. On each screen it looks first, then makes a plan of
/// presses and carries it out one press at a time, with a player's pause before each.
class MenuPlayer {
public:
    MenuPlayer(Hands& hands, const ScreenReader& reader, EventLog& log, std::mt19937& random)
        : hands_(hands), reader_(reader), log_(log), random_(random) {}

    /// One frame on `screen`, at `now` seconds of real time.
    void act(Screen screen, double now);

private:
    struct Choice {
        std::string listener; // "Class.Operation" the button is wired to
        std::optional<int> argument;
        std::string caption; // what the button says, for the log
    };
    /// One press: the first of its choices that is on screen.
    using Press = std::vector<Choice>;

    void enter(Screen screen, double now);
    std::deque<Press> planFor(Screen screen, double now);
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
    bool planDue_ = false;     // the screen is being looked at: a plan is made at `readyAt_`
    double readyAt_ = 0;       // the plan or the next press waits until then
    double plannedAt_ = 0;     // when the plan was made: a screen that stays gets a new one
    double blockedSince_ = -1; // the next press's button has not been on screen since then
    int videos_ = 0;           // watch presses on this time's-up offer
    bool objectiveRead_ = false;
};

} // namespace app::autopilot
