#include "FlowRun.h"

#include "FlowChecks.h"
#include "MenuWalk.h"
#include "StopAndRestart.h"
#include "app/ScriptSession.h"
#include "engine/ads/AdSystem.h"
#include "engine/application/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptError.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/level/HordeMode.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyHandler.h"

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

namespace flow_explorer {

namespace {

constexpr int kLevels = 10;
constexpr int kFps = 60;
// Every line the run writes also goes to the script, so a breach replays line for line.
constexpr const char* kHeader = "# Found by the flow explorer; run with --seed ";
// The way back to the menu must be found within this much real time once the events end.
constexpr double kWayOutSeconds = 30;
constexpr int kWayOutStep = 10; // frames between the player's attempts to leave
// One run in this many plays the endless horde instead of a level's attempt.
constexpr double kHordeShare = 0.2;
// How often a second event lands in the same frame as the one before it.
constexpr double kSameFrameShare = 0.125;
// One run in this many stops the game at one of its events, in a child process replaying the
// run, and checks the store after a restart. Drawn from a stream of its own, so that the events
// stay those of the seed.
constexpr double kStopShare = 0.125;
constexpr std::uint32_t kStopStream = 0x5709u;
// Once out of the level, the player walks the screens this many times, on a stream of its own.
constexpr int kMenuEvents = 20;
constexpr std::uint32_t kWalkStream = 0x3e4u;
// How long a fresh start may take to reach the main menu.
constexpr double kStartSeconds = 30;

/// The level's live state, read as a player would see it.
class Level {
public:
    explicit Level(engine::Engine& engine) : engine_(engine) {}

    /// A finger reaches the button: the game has the screen and nothing lies over the button.
    bool canPress(const std::string& listener) const {
        if (!engine_.application().focused())
            return false;
        for (engine::Button* button : engine_.ui().buttonsWiredTo(listener))
            if (engine_.ui().reachable(*button))
                return true;
        return false;
    }
    UIManager* controller() const {
        UIManager* c = UIManager::Instance.get();
        return c && c->isActiveAndEnabled() ? c : nullptr;
    }
    bool inLevel() const { return controller() != nullptr; }
    /// The level runs and the player can act in it.
    bool running() const {
        return inLevel() && engine::Time::timeScale() > 0.01f && engine_.application().focused();
    }
    bool zombieAlive() const { return engine_.world().FindObjectOfType<CharacterDamage>(); }
    FPSPlayer* player() const { return engine_.world().FindObjectOfType<FPSPlayer>(); }
    bool playerAlive() const { return player() && player()->hitPoints >= 1; }
    TimerScript* timer() const {
        UIManager* c = controller();
        if (!c || !c->TimerObject || !c->TimerObject->activeSelf())
            return nullptr;
        return c->TimerObject->GetComponent<TimerScript>();
    }
    bool controlsOn() const {
        UIManager* c = controller();
        auto* input = c && c->fpsMain ? c->fpsMain->GetComponent<InputControl>() : nullptr;
        return input && input->isActiveAndEnabled();
    }
    int killTotal() const {
        return EnemyHandler::instance->totalFor(GameManager::Instance->SelectedLevel);
    }
    bool adShowing() const { return engine::ads::AdSystem::current().fullScreen().has_value(); }
    /// A weapon is in hand and live, so a script can reach it.
    bool weaponDrawn() const {
        auto* weapons = engine_.world().FindObjectOfType<PlayerWeapons>();
        return weapons && weapons->current() && weapons->current()->isActiveAndEnabled();
    }
    /// The slot of the weapon in hand, -1 before one is drawn.
    int weaponInHand() const {
        auto* weapons = engine_.world().FindObjectOfType<PlayerWeapons>();
        return weapons && weapons->current() ? weapons->currentWeapon : -1;
    }

private:
    engine::Engine& engine_;
};

/// One thing a player or the platform does, when it can be done, as script lines.
struct Event {
    const char* name;
    int weight;
    std::function<bool(const Level&)> possible;
    std::function<std::vector<std::string>(const Level&)> lines;
};

std::vector<std::string> one(std::string line) {
    return {std::move(line)};
}

std::function<std::vector<std::string>(const Level&)> say(std::string line) {
    return [line](const Level&) { return one(line); };
}

std::function<bool(const Level&)> pressable(std::string listener) {
    return [listener](const Level& l) { return l.canPress(listener); };
}

/// The events, with the window's focus kept by the run (the platform's half of focus).
std::vector<Event> events(const bool& windowFocused) {
    auto withZombie = [](const Level& l) { return l.running() && l.zombieAlive(); };
    return {
        {"kill", 6, withZombie, say("call CharacterDamage.Die")},
        {"counted kill", 3, withZombie, say("call CharacterDamage.EnemyDie 1")},
        {"last kill", 2, withZombie,
         [](const Level& l) {
             int before = std::max(EnemyHandler::instance->enemykill, l.killTotal() - 1);
             return std::vector<std::string>{"set EnemyHandler.enemykill " + std::to_string(before),
                                             "call CharacterDamage.Die"};
         }},
        {"last counted kill", 2, withZombie,
         [](const Level& l) {
             int before = std::max(EnemyHandler::instance->enemykiled, l.killTotal() - 1);
             return std::vector<std::string>{"set EnemyHandler.enemykiled " +
                                                 std::to_string(before),
                                             "call CharacterDamage.EnemyDie 1"};
         }},
        {"death", 2, [](const Level& l) { return l.running() && l.playerAlive(); },
         say("call FPSPlayer.ApplyDamage 1000")},
        {"time-out", 2,
         [](const Level& l) { return l.running() && l.timer() && l.timer()->timeLeft > 1; },
         say("set TimerScript.timeLeft 1")},
        {"bullet time on", 1, [](const Level& l) { return l.player(); },
         say("set FPSPlayer.bulletTimeActive true")},
        {"bullet time off", 1, [](const Level& l) { return l.player(); },
         say("set FPSPlayer.bulletTimeActive false")},
        {"pause button", 4, pressable("UIManager.PauseButton"), say("press UIManager.PauseButton")},
        {"pause control", 2, [](const Level& l) { return l.controlsOn(); },
         [](const Level&) {
             return std::vector<std::string>{"down Pause", "frames 1", "up Pause"};
         }},
        {"back key", 3, [](const Level& l) { return l.inLevel(); }, say("key escape")},
        {"resume", 4, pressable("UIManager.OnGameResume"), say("press UIManager.OnGameResume")},
        {"focus lost", 2, [&windowFocused](const Level&) { return windowFocused; },
         say("focus lost")},
        {"focus gained", 3, [&windowFocused](const Level&) { return !windowFocused; },
         say("focus gained")},
        {"interstitial", 1, [](const Level& l) { return l.inLevel() && !l.adShowing(); },
         say("call AdPlacements.PauseBtnAd")},
        {"ad close", 2, [](const Level& l) { return l.adShowing(); }, say("ad close")},
        {"ad finish", 2, [](const Level& l) { return l.adShowing(); }, say("ad finish")},
        {"ad skip", 1, [](const Level& l) { return l.adShowing(); }, say("ad skip")},
        {"watch video", 3, pressable("WatchVideoHandler.WatchVideo"),
         say("press WatchVideoHandler.WatchVideo")},
        {"no thanks", 2, pressable("WatchVideoHandler.NoThanksBtnClicked"),
         say("press WatchVideoHandler.NoThanksBtnClicked")},
        {"skip intro", 3, pressable("UIManager.Skip"), say("press UIManager.Skip")},
        {"objective ok", 3, pressable("UIManager.ObjectPannelOKBtnClick"),
         say("press UIManager.ObjectPannelOKBtnClick")},
        {"next", 1, pressable("UIManager.OnNextLevel"), say("press UIManager.OnNextLevel")},
        {"restart", 1, pressable("UIManager.OnRestartLevel"),
         say("press UIManager.OnRestartLevel")},
        {"menu", 1, pressable("UIManager.OnMainMenuButtonClick"),
         say("press UIManager.OnMainMenuButtonClick")},
        // The player's hands, at any moment: over a panel, in a switch's put-away, paused.
        {"weapon key", 3, [](const Level& l) { return l.player(); },
         [](const Level& l) {
             return one(std::string("hold \"Select Weapon ") + (l.weaponInHand() == 0 ? "2" : "1") +
                        "\" 0.05");
         }},
        {"reload", 2, [](const Level& l) { return l.player(); }, say("hold Reload 0.05")},
        {"melee", 1, [](const Level& l) { return l.player(); }, say("hold \"Melee Attack\" 0.05")},
        {"fire", 3, [](const Level& l) { return l.player(); }, say("hold Fire 0.3")},
        {"last round", 2, [](const Level& l) { return l.weaponDrawn(); },
         [](const Level&) {
             return std::vector<std::string>{"set WeaponBehavior.bulletsLeft 1", "down Fire",
                                             "frames 1", "up Fire"};
         }},
        // Fire held on the last round while a weapon key is pressed: the reload starts in the
        // switch's put-away.
        {"switch on the last round", 2, [](const Level& l) { return l.weaponDrawn(); },
         [](const Level& l) {
             return std::vector<std::string>{"set WeaponBehavior.bulletsLeft 1", "down Fire",
                                             "frames 1",
                                             std::string("hold \"Select Weapon ") +
                                                 (l.weaponInHand() == 0 ? "2" : "1") + "\" 0.05",
                                             "up Fire"};
         }},
    };
}

/// A pause between events: mostly short, so that events land in every phase of a panel's
/// animation, sometimes long enough for a panel or a tick to finish.
int gapFrames(std::mt19937& random) {
    int kind = std::uniform_int_distribution<int>(0, 19)(random);
    if (kind < 10)
        return std::uniform_int_distribution<int>(1, 15)(random);
    if (kind < 17)
        return std::uniform_int_distribution<int>(16, 60)(random);
    return std::uniform_int_distribution<int>(61, 200)(random);
}

/// The run: a session of the game, its checks on every frame, and the script it writes.
class Exploration {
public:
    Exploration(std::uint32_t seed, const std::filesystem::path& dataDir)
        : seed_(seed), dataDir_(dataDir), session_(options(seed, dataDir), output_),
          engine_(session_.game().engine()), checks_(engine_), level_(engine_), random_(seed),
          walk_(
              engine_, [this](const std::string& line) { say(line); }, seed ^ kWalkStream),
          errorSink_(engine::Log::addSink([this](const engine::LogLine& line) {
              if (line.level == engine::LogLevel::Error && !result_.breach)
                  result_.breach = "an error was logged: " + line.text;
          })) {
        result_.script = kHeader + std::to_string(seed) + "\n";
        session_.driver().setFrameObserver([this] { checkFrame(); });
    }
    ~Exploration() { engine::Log::removeSink(errorSink_); }
    Exploration(const Exploration&) = delete;
    Exploration& operator=(const Exploration&) = delete;

    FlowRunResult run(int count) {
        start();
        std::vector<Event> table = events(windowFocused_);
        std::mt19937 stopRandom(seed_ ^ kStopStream);
        int stopAt = std::bernoulli_distribution(kStopShare)(stopRandom)
                         ? std::uniform_int_distribution<int>(0, count - 1)(stopRandom)
                         : -1;
        auto how = static_cast<Stop>(std::uniform_int_distribution<int>(0, 2)(stopRandom));
        for (int i = 0; i < count && !result_.breach && level_.inLevel(); ++i) {
            say("frames " + std::to_string(gapFrames(random_)));
            if (result_.breach || !level_.inLevel())
                break;
            act(table, " > ");
            if (!result_.breach && level_.inLevel() &&
                std::bernoulli_distribution(kSameFrameShare)(random_))
                act(table, " + ");
            if (i == stopAt && !result_.breach)
                stopHere(how);
        }
        if (!result_.breach)
            findTheWayOut();
        if (!result_.breach)
            walkTheScreens();
        return std::move(result_);
    }

    /// What the settings pages show after the run, read on the main menu; empty after a
    /// breach.
    const std::vector<std::string>& settings() const { return settings_; }

    /// A fresh start on the run's folder: the settings pages must show what they showed.
    std::optional<std::string> restartWith(const std::vector<std::string>& before) {
        say("frames 1");
        for (double waited = 0; engine::SceneManager::activeScene() != "MainMenu";
             waited += double(kWayOutStep) / kFps) {
            if (waited > kStartSeconds || result_.breach)
                return result_.breach ? *result_.breach : "a restart did not reach the main menu";
            say("frames " + std::to_string(kWayOutStep));
        }
        std::vector<std::string> after = walk_.settingsShown();
        if (after == before)
            return std::nullopt;
        auto [b, a] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
        return "after a restart the settings show '" + (a == after.end() ? "nothing" : *a) +
               "' where they showed '" + (b == before.end() ? "nothing" : *b) + "'";
    }

private:
    static app::AppOptions options(std::uint32_t seed, const std::filesystem::path& dataDir) {
        app::AppOptions o;
        o.mode = app::RunMode::Script;
        o.dataDir = dataDir;
        o.fps = kFps;
        o.seed = seed;
        o.logLevel = engine::LogLevel::Warning;
        return o;
    }

    void start() {
        say("frames 1");
        // Every full-screen placement on or off, whatever the bundled configuration says.
        const char* ads = std::bernoulli_distribution(0.5)(random_) ? " true" : " false";
        for (const char* placement :
             {"PauseButtonInterstitial", "LevelCompleteInterstitial", "LevelFailInterstitial",
              "MenuButtonInterstitial", "RewardedVideo"})
            say(std::string("set GameManager.MData.") + placement + ads);
        int level = std::uniform_int_distribution<int>(1, kLevels)(random_);
        say("set GameManager.SelectedLevel " + std::to_string(level));
        if (std::bernoulli_distribution(kHordeShare)(random_))
            say("set GameManager.HordeRun true");
        // A second weapon, so that switches meet every phase too.
        say("set GameManager.Gdata.CheckUnlockWeapon[1] true");
        say("call GameManager.ChangeScene \"PlayScene\"");
        say("frames 2");
        say(std::bernoulli_distribution(0.5)(random_) ? "press UIManager.Skip"
                                                      : "press UIManager.ObjectPannelOKBtnClick");
        // A short clock brings the time-out among the other events; the objective's card
        // takes a quarter of a second to close before the clock starts.
        say("frames 20");
        if (std::bernoulli_distribution(0.5)(random_))
            say("set TimerScript.timeLeft " +
                std::to_string(std::uniform_int_distribution<int>(2, 12)(random_)));
    }

    /// Draws one of the events that can happen now and does it; `joint` tells the record
    /// whether it follows the one before after a frame (" > ") or in the same frame (" + ").
    void act(const std::vector<Event>& table, const char* joint) {
        std::vector<const Event*> open;
        std::vector<int> weights;
        for (const Event& e : table)
            if (e.possible(level_)) {
                open.push_back(&e);
                weights.push_back(e.weight);
            }
        if (open.empty())
            return;
        const Event& e =
            *open[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
        ++result_.events;
        result_.pairs.insert(previous_ + joint + e.name + " @ " + checks_.phase());
        previous_ = e.name;
        result_.script += "# " + std::string(e.name) + "\n";
        for (const std::string& line : e.lines(level_))
            say(line);
    }

    /// The game stopped where the run stands, in a child process that replays it; the run
    /// itself goes on.
    void stopHere(Stop how) {
        result_.pairs.insert(previous_ + " > " + stopName(how) + " @ " + checks_.phase());
        if (auto breach = stopAndRestart(result_.script, seed_, how, settled(),
                                         dataDir_.string() + "-stopped"))
            result_.breach = *breach + "\n(the replay script is the run's script up to its " +
                             stopName(how) + ")";
        std::filesystem::remove_all(dataDir_.string() + "-stopped");
    }

    Settled settled() const {
        const GameData& record = *GameManager::Instance->Gdata;
        int best = engine::PlayerPrefs::GetInt(HordeMode::kBestKey, 0);
        if (auto* horde = engine_.world().FindObjectOfType<HordeMode>())
            best = std::max(best, horde->best);
        return {record.Coins, record.LevelCompleted, best};
    }

    /// A player who wants out: back to focus, past any ad, and to the main menu by the
    /// buttons on screen.
    void findTheWayOut() {
        result_.script += "# the way back to the menu\n";
        double deadline = session_.driver().elapsed() + kWayOutSeconds;
        while (!result_.breach && level_.inLevel()) {
            if (session_.driver().elapsed() > deadline) {
                result_.breach = "no way back to the main menu within " +
                                 std::to_string(static_cast<int>(kWayOutSeconds)) + " s";
                return;
            }
            if (!windowFocused_)
                say("focus gained");
            else if (level_.adShowing())
                say("ad close");
            else if (!leaveBy({"UIManager.OnMainMenuButtonClick", "UIManager.PauseButton",
                               "WatchVideoHandler.NoThanksBtnClicked", "UIManager.Skip"}))
                say("frames " + std::to_string(kWayOutStep));
        }
    }

    /// The screens after the level: the walk's events and checks, then back to the main menu
    /// to read the settings.
    void walkTheScreens() {
        result_.script += "# the screens\n";
        // The player is back in the game to walk its screens.
        if (!windowFocused_)
            say("focus gained");
        walking_ = true;
        walk_.walk(kMenuEvents, result_.pairs);
        if (result_.breach || engine_.application().quitRequested())
            return;
        if (!walk_.toMainMenu()) {
            if (!result_.breach)
                result_.breach = "no way back to the main menu from " + walk_.phase();
            return;
        }
        result_.script += "# the settings pages\n";
        settings_ = walk_.settingsShown();
    }

    bool leaveBy(std::initializer_list<const char*> listeners) {
        for (const char* listener : listeners)
            if (level_.canPress(listener)) {
                say(std::string("press ") + listener);
                say("frames " + std::to_string(kWayOutStep));
                return true;
            }
        return false;
    }

    /// Runs one script line and writes it to the script.
    void say(const std::string& line) {
        result_.script += line + "\n";
        if (line == "focus lost" || line == "focus gained")
            windowFocused_ = line == "focus gained";
        output_.str("");
        engine::ScriptResult r = session_.driver().run(line);
        if (r.failed > 0 && !result_.breach)
            result_.breach = "the line '" + line + "' failed: " + output_.str();
        checks_.frameStarts();
    }

    void checkFrame() {
        ++result_.frames;
        if (result_.breach)
            return;
        if (auto breach = checks_.afterFrame(1.0 / kFps))
            result_.breach = *breach;
        else if (walking_)
            result_.breach = walk_.afterFrame(1.0 / kFps);
        if (result_.breach)
            throw engine::ScriptError(*result_.breach);
    }

    std::uint32_t seed_;
    std::filesystem::path dataDir_;
    std::ostringstream output_;
    app::ScriptSession session_;
    engine::Engine& engine_;
    FlowChecks checks_;
    Level level_;
    std::mt19937 random_;
    bool windowFocused_ = true;
    std::string previous_ = "start";
    FlowRunResult result_;
    MenuWalk walk_;
    bool walking_ = false;
    std::vector<std::string> settings_;
    int errorSink_;
};

} // namespace

FlowRunResult exploreSeed(std::uint32_t seed, int events, const std::filesystem::path& dataDir) {
    FlowRunResult result;
    std::vector<std::string> settings;
    {
        Exploration exploration(seed, dataDir);
        result = exploration.run(events);
        settings = exploration.settings();
    }
    if (result.breach || settings.empty())
        return result;
    Exploration restart(seed, dataDir);
    if (auto breach = restart.restartWith(settings)) {
        result.breach = *breach;
        result.script += "# a restart on the same folder, then the settings pages\n";
    }
    return result;
}

} // namespace flow_explorer
