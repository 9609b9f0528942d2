#include "app/autopilot/MenuPlayer.h"

#include "app/autopilot/EventLog.h"
#include "app/autopilot/Hands.h"

#include <algorithm>

namespace app::autopilot {

namespace {

constexpr const char* kPlay = "MainMenuHandler.PlayButtonClick";
constexpr const char* kWeaponSlot = "WeaponSelectionHandler.ToggleLeft";
constexpr const char* kUnlock = "WeaponSelectionHandler.Unlock";
constexpr const char* kConfirm = "WeaponSelectionHandler.Confirm";
constexpr const char* kLevelCard = "LevelSelectionHandler.LevelButtonPressed";
constexpr const char* kObjectiveOk = "UIManager.ObjectPannelOKBtnClick";
constexpr const char* kSkip = "UIManager.Skip";
constexpr const char* kResume = "UIManager.OnGameResume";
constexpr const char* kNextLevel = "UIManager.OnNextLevel";
constexpr const char* kRestart = "UIManager.OnRestartLevel";
constexpr const char* kWatch = "WatchVideoHandler.WatchVideo";
constexpr const char* kNoThanks = "WatchVideoHandler.NoThanksBtnClicked";

// A player's pauses: a glance before a press, a read of the objective card.
constexpr double kGlanceShortest = 0.4, kGlanceLongest = 1.0;
constexpr double kReadShortest = 1.5, kReadLongest = 3.0;
// A screen that stays after its plan is done gets a new plan then (a video that gave no
// reward, a press that changed nothing).
constexpr double kReplanAfter = 20;
// A button that does not come up in this time is given up on.
constexpr double kGiveUpAfter = 10;
// Videos asked for on one time's-up offer before declining it.
constexpr int kMostVideos = 2;

std::string joinNames(const WeaponShelf& shelf) {
    std::string out;
    for (const WeaponShelf::Weapon& w : shelf.weapons)
        if (w.owned)
            out += (out.empty() ? "" : ", ") + w.name;
    return out;
}

std::string levelRange(const std::vector<int>& levels) {
    if (levels.size() == 1)
        return "level " + std::to_string(levels.front());
    return "levels " + std::to_string(levels.front()) + "-" + std::to_string(levels.back());
}

} // namespace

void MenuPlayer::act(Screen screen, double now) {
    // A full-screen ad ends by itself; the screen behind it carries on with its plan.
    if (screen == Screen::Advert)
        return;
    if (screen != screen_)
        enter(screen, now);
    else if (!planDue_ && steps_.empty() && now - plannedAt_ >= kReplanAfter)
        planDue_ = true;
    if (screen == Screen::Objective && !objectiveRead_) {
        std::string text = reader_.objective();
        if (!text.empty()) {
            objectiveRead_ = true;
            log_.event(now, "objective", text);
        }
    }
    if (now < readyAt_)
        return;
    if (planDue_) {
        // Planned once the screen has settled and been looked at.
        steps_ = planFor(screen, now);
        planDue_ = false;
        plannedAt_ = now;
    }
    if (!steps_.empty())
        pressNext(now);
}

void MenuPlayer::enter(Screen screen, double now) {
    screen_ = screen;
    steps_.clear();
    planDue_ = true;
    blockedSince_ = -1;
    videos_ = 0;
    objectiveRead_ = false;
    bool reading = screen == Screen::Objective;
    readyAt_ = now + (reading ? pause(kReadShortest, kReadLongest)
                              : pause(kGlanceShortest, kGlanceLongest));
}

std::deque<MenuPlayer::Press> MenuPlayer::planFor(Screen screen, double now) {
    switch (screen) {
    case Screen::MainMenu:
        return {{{kPlay, {}, "PLAY"}}};
    case Screen::WeaponSelection:
        return weaponPlan(now);
    case Screen::LevelSelection:
        return levelPlan(now);
    case Screen::Objective:
        // The card's button shows once its text is out; the intro's skip is there all along.
        return {{{kObjectiveOk, {}, "I'M READY"}, {kSkip, {}, "SKIP"}}};
    case Screen::Paused:
        return {{{kResume, {}, "RESUME"}}};
    case Screen::TimeOffer:
        return offerPlan();
    case Screen::LevelWon:
        return {{{kNextLevel, {}, "NEXT LEVEL"}}};
    case Screen::LevelLost:
        return {{{kRestart, {}, "TRY AGAIN"}}};
    default:
        return {};
    }
}

std::deque<MenuPlayer::Press> MenuPlayer::weaponPlan(double now) {
    std::optional<WeaponShelf> shelf = reader_.weaponShelf();
    if (!shelf || shelf->weapons.empty()) {
        log_.event(now, "weapons", "the shelf shows no weapons; taking the one shown");
        return {{{kConfirm, {}, "SELECT"}}};
    }
    const auto& w = shelf->weapons;
    // The best gun owned, and the best one the coins buy that beats it.
    int best = 0;
    for (int i = 0; i < int(w.size()); ++i)
        if (w[i].owned && w[i].price >= w[best].price)
            best = i;
    std::optional<int> buy;
    for (int i = 0; i < int(w.size()); ++i)
        if (!w[i].owned && w[i].price <= shelf->coins && w[i].price > w[best].price &&
            (!buy || w[i].price > w[*buy].price))
            buy = i;
    std::string note = std::to_string(shelf->coins) + " coins, own " + joinNames(*shelf);
    if (buy) {
        note += "; buying the " + w[*buy].name + " for " + std::to_string(w[*buy].price);
    } else {
        auto next = std::find_if(w.begin(), w.end(), [](const auto& x) { return !x.owned; });
        if (next != w.end())
            note += "; the " + next->name + " costs " + std::to_string(next->price);
    }
    log_.event(now, "weapons", note);
    int pick = buy.value_or(best);
    std::deque<Press> steps;
    if (pick != shelf->shown)
        steps.push_back(
            {{kWeaponSlot, pick, std::to_string(pick + 1) + " (" + w[pick].name + ")"}});
    if (buy)
        steps.push_back({{kUnlock, {}, "UNLOCK " + w[pick].name}});
    steps.push_back({{kConfirm, {}, "SELECT " + w[pick].name}});
    return steps;
}

std::deque<MenuPlayer::Press> MenuPlayer::levelPlan(double now) {
    std::vector<int> open = hands_.choices(kLevelCard);
    if (open.empty()) {
        log_.event(now, "levels", "no level is open");
        return {};
    }
    log_.event(now, "levels",
               levelRange(open) + " open; playing level " + std::to_string(open.back()));
    return {{{kLevelCard, open.back(), "LEVEL " + std::to_string(open.back())}}};
}

std::deque<MenuPlayer::Press> MenuPlayer::offerPlan() {
    if (videos_ >= kMostVideos)
        return {{{kNoThanks, {}, "NO THANKS"}}};
    ++videos_;
    return {{{kWatch, {}, "WATCH VIDEO"}}};
}

void MenuPlayer::pressNext(double now) {
    const Press& next = steps_.front();
    for (const Choice& choice : next) {
        if (!hands_.canPress(choice.listener, choice.argument))
            continue;
        // Logged first: what the press sets off is logged as it happens.
        log_.event(now, "press", choice.caption);
        hands_.press(choice.listener, choice.argument);
        steps_.pop_front();
        blockedSince_ = -1;
        readyAt_ = now + pause(kGlanceShortest, kGlanceLongest);
        return;
    }
    if (blockedSince_ < 0)
        blockedSince_ = now;
    if (now - blockedSince_ >= kGiveUpAfter) {
        log_.event(now, "press", "no " + next.front().caption + " button came up; giving up");
        steps_.pop_front();
        blockedSince_ = -1;
    }
}

double MenuPlayer::pause(double shortest, double longest) {
    return std::uniform_real_distribution<double>(shortest, longest)(random_);
}

} // namespace app::autopilot
