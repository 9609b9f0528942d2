/*
 * Drives the game's screens through script lines handed to say_, picking each line from the
 * buttons, panels and ads the engine shows at that moment. walk() draws the events and records
 * which followed which, while afterFrame() looks at one finished frame and returns the first
 * breach. Nothing here calls afterFrame(), so whoever runs the frames has to. The two sides meet
 * in shared state: the events leave behind their name, the tapped button's listeners and a pending
 * back key, and the checks judge the next frames by them. toMainMenu() and settingsShown() are the
 * orderly end of a run, and the second switches the name check off.
 */
#include "MenuWalk.h"

#include "engine/ads/AdSystem.h"
#include "engine/application/Application.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerName.h"
#include "game/level/UIManager.h"
#include "game/menus/ChangeNameHandler.h"
#include "game/menus/ControlSettingsHandler.h"
#include "game/menus/MainMenuHandler.h"
#include "game/player/FPSPlayer.h"

#include <algorithm>
#include <cstdio>

namespace flow_explorer {

namespace {

// Buttons the walk leaves alone: the exit's yes ends the run, and the share draws the screen
// into a picture, which a run without a window does through a window of its own.
const std::set<std::string> kLeftAlone = {"ExitPanel.Yes", "MainMenuHandler.OnClickExitYes",
                                          "MainMenuHandler.ShareButtonClick"};
// The music and effects switches hold for the run only: every start has them on.
const std::set<std::string> kRunOnly = {"MainMenuHandler.MusicEnable",
                                        "MainMenuHandler.EffectsEnable"};
// The one listener that may change the stored name: nameRules() accepts a change only while it is
// among the listeners of the button tapped last.
constexpr const char* kConfirmName = "ChangeNameHandler.SetNamePannel";
// A screen may show no button while a panel animates, never longer.
constexpr double kLongestAnimation = 3.0;
// Seconds. screenAlive() counts a loading screen as alive, so without a limit of its own a load
// that hangs would go unnoticed.
constexpr double kLongestLoading = 30.0;
// The pause opens its panel on real time, at once.
constexpr double kPauseAnswer = 1.0;
constexpr int kPauseLook = 75; // frames, a little over kPauseAnswer
// The screens' own ways back, the first that can be pressed first.
const std::vector<const char*> kWaysBack = {"ControlSettingsHandler.CloseControls",
                                            "PauseSettings.CloseSettings",
                                            "WeaponSelectionHandler.Ok",
                                            "WeaponSelectionHandler.BackButtonClick",
                                            "LevelSelectionHandler.BackButtonClick",
                                            "UIManager.OnMainMenuButtonClick",
                                            "WatchVideoHandler.NoThanksBtnClicked",
                                            "UIManager.Skip",
                                            "UIManager.ObjectPannelOKBtnClick",
                                            "UIManager.PauseButton"};
// The buttons that lead on to a level, tapped more often than the others so that the walk
// reaches the level screens and the pause too.
const std::vector<const char*> kOnward = {
    "MainMenuHandler.PlayButtonClick", "WeaponSelectionHandler.Confirm",
    "LevelSelectionHandler.LevelButtonPressed", "LevelSelectionHandler.HordeButtonPressed"};
// The chance that a tap is drawn from the onward buttons alone; otherwise they still take part
// with the rest. One onward button among four is tapped with 0.3 + 0.7 / 4 = 0.475.
constexpr double kOnwardShare = 0.3;
constexpr int kLoadingWaits = 300; // steps of kWayStep frames: the loading check ends it sooner
constexpr int kWayStep = 10;       // frames between the attempts to reach the main menu
// With kWayStep frames each, 300 attempts wait 3000 frames at most.
constexpr int kWayAttempts = 300;
constexpr int kSettle = 60; // frames for the settings pages to open

/// Names a player might type: long, glued by joiners, stacked with accents, other scripts,
/// blanks, emoji, an escaped quote.
const std::vector<std::string> kNames = {
    "Ann",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "W\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW"
    "\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW\u200dW",
    "e\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"
    "\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301"
    "\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301",
    "\u0645\u062d\u0645\u062f \u0639\u0644\u064a",
    "\u0926\u0947\u0935\u0928\u093e\u0917\u0930\u0940",
    " ",
    "   ",
    "\U0001F9DF\U0001F9DF\u200d\u2640\ufe0f\U0001F44D\U0001F3FD",
    "Zoe \\\"the\\\" \\\\ Slayer",
    "\u202eevil\u202c name",
};

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// A button can carry several listeners, and one match is enough.
bool wiredTo(const engine::Button& button, const std::string& listener) {
    return std::any_of(button.onClick.begin(), button.onClick.end(),
                       [&](const engine::Listener& l) { return l.name() == listener; });
}

// The quotes tell a blank name from no name at all in a breach's text.
std::string describe(const std::optional<std::string>& name) {
    return name ? "\"" + *name + "\"" : std::string("none");
}

} // namespace

// The engine gives the same numbers for a seed everywhere, but the standard leaves the
// distributions' methods open, so another standard library may turn a seed into another walk.
MenuWalk::MenuWalk(engine::Engine& engine, Say say, std::uint32_t seed)
    : engine_(engine), say_(std::move(say)), random_(seed) {}

// The pointers belong to the world. Callers take what they need from a button before the next
// script line, since the frames it runs may close the screen.
std::vector<engine::Button*> MenuWalk::reachableButtons() const {
    std::vector<engine::Button*> out;
    for (engine::Button* b : engine_.world().FindObjectsOfType<engine::Button>())
        if (b->interactable && engine::UiSystem::visible(b->gameObject()) &&
            engine_.ui().reachable(*b))
            out.push_back(b);
    return out;
}

// Asked again before each typed character, as the panel can close in between. screenAlive() also
// takes an open entry as something the player can do when no button is in reach.
bool MenuWalk::nameEntryOpen() const {
    auto* handler = engine_.world().FindObjectOfType<ChangeNameHandler>();
    return handler && handler->input && handler->input->isActiveAndEnabled() &&
           handler->input->interactable && handler->ChangeNamePannel->activeInHierarchy();
}

std::string MenuWalk::phase() const {
    std::string scene = engine::SceneManager::activeScene();
    const engine::Canvas* canvas = engine_.ui().screenCanvas();
    if (!canvas)
        return scene;
    // The hit may lie deep: from a label in a button in a panel the climb takes two steps and ends
    // at the panel.
    engine::GameObject* over =
        engine_.ui().topmostAt(engine::UiSystem::centreOf(canvas->gameObject()));
    // The panel is the canvas's child that holds what lies at the centre of the screen.
    while (over && over->transform().parent() &&
           over->transform().parent() != &canvas->gameObject())
        over = over->transform().parent();
    return scene + " " + (over ? over->name : std::string("bare"));
}

void MenuWalk::walk(int count, std::set<std::string>& pairs) {
    // The baseline for nameRules(), taken before the first event so that a name stored earlier
    // does not count as a change.
    name_ = GameManager::Instance->Gdata->PlayerName;
    nameKnown_ = true;
    for (int i = 0; i < count; ++i) {
        // The uneven gap lets events meet panels that are still opening as well as settled ones.
        say_("frames " + std::to_string(std::uniform_int_distribution<int>(1, 40)(random_)));
        // Events wait for the level to load, up to 300 * 10 = 3000 frames.
        for (int wait = 0; engine::SceneManager::activeScene() == "Loading" && wait < kLoadingWaits;
             ++wait)
            say_("frames " + std::to_string(kWayStep));
        // The walk only stops here; reporting the quit is left to afterFrame().
        if (engine_.application().quitRequested())
            return;
        bool adShowing = engine::ads::AdSystem::current().fullScreen().has_value();
        int kind = std::uniform_int_distribution<int>(0, 9)(random_);
        // An ad on screen overrides the draw. With the name entry open, kinds 0 to 4 type, 5 and 6
        // tap and 7 to 9 press back: 50, 20 and 30 percent. Otherwise it is 70 percent taps and 30
        // percent back keys.
        std::string event = adShowing                     ? "ad close"
                            : nameEntryOpen() && kind < 5 ? "name typed"
                            : kind < 7                    ? "tap"
                                                          : "back key";
        // Recorded before the event acts, so that phase() names the screen it met and not the one
        // it led to. previous_ outlives the call, so a second walk goes on from the last event of
        // the first.
        pairs.insert(previous_ + " > " + event + " @ " + phase());
        previous_ = event;
        lastEvent_ = event;
        // A confirm excuses a new name only until the next event; a stale one would hide a change
        // made by something else.
        lastListeners_.clear();
        if (event == "ad close")
            say_("ad close");
        else if (event == "tap")
            tapOne();
        else if (event == "back key") {
            // Must be read before the key goes out: once the pause has opened, inPlay() is false.
            bool playing = inPlay();
            say_("key escape");
            // Zero starts the clock that backInPlay() advances, and a press already being timed
            // keeps its own. The frames that follow must outlast kPauseAnswer, or the next random
            // event could disturb the answer: at 60 frames a second, 75 frames are 1.25 s.
            if (playing && !backInPlayFor_) {
                // The player looks for the pause before doing anything else.
                backInPlayFor_ = 0;
                say_("frames " + std::to_string(kPauseLook));
            }
        } else
            typeName();
    }
}

void MenuWalk::tapOne() {
    std::vector<engine::Button*> buttons = reachableButtons();
    std::erase_if(buttons, [](const engine::Button* b) {
        return std::any_of(b->onClick.begin(), b->onClick.end(),
                           [](const engine::Listener& l) { return kLeftAlone.contains(l.name()); });
    });
    // The event still counts as a tap in the pairs, though no script line is written.
    if (buttons.empty())
        return;
    std::vector<engine::Button*> onward = buttons;
    std::erase_if(onward, [](const engine::Button* b) {
        return std::none_of(kOnward.begin(), kOnward.end(),
                            [&](const char* way) { return wiredTo(*b, way); });
    });
    // With no onward button in reach the draw is skipped altogether, so how many random numbers a
    // tap uses depends on the screen.
    if (!onward.empty() && std::bernoulli_distribution(kOnwardShare)(random_))
        buttons = onward;
    engine::Button* b =
        buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
    // Stored before the tap goes out, because the name can change in the tap's own frames and
    // nameRules() then looks here.
    for (const engine::Listener& l : b->onClick)
        lastListeners_.push_back(l.name());
    engine::Vec2 at = engine::UiSystem::centreOf(b->gameObject());
    // Names the target in the script, where the tap itself is only a pair of coordinates.
    say_("# " + (lastListeners_.empty() ? b->gameObject().name : lastListeners_.front()));
    say_("tap " + number(at.x) + " " + number(at.y));
}

// One character a frame, as a keyboard types, while the field is there to take it.
void MenuWalk::typeName() {
    const std::string& name =
        kNames[std::uniform_int_distribution<std::size_t>(0, kNames.size() - 1)(random_)];
    // i counts bytes and moves on by one whole character at a time. If the entry closes midway the
    // rest is dropped, which leaves a half typed name as a case of its own.
    for (std::size_t i = 0; i < name.size() && nameEntryOpen();) {
        std::size_t length = i + 1;
        bool escape = name[i] == '\\';
        if (escape)
            ++length; // the script's \" or \\ stands for one character
        // Bytes of the form 10xxxxxx continue a UTF-8 character: U+0301 is CC 81, and 81 & C0 =
        // 80, so both bytes go out together. Joiners and accents are characters of their own and
        // take a line each.
        while (!escape && length < name.size() && (name[length] & 0xC0) == 0x80)
            ++length;
        say_("type ChangeNameHandler.input \"" + name.substr(i, length - i) + "\"");
        i = length;
    }
}

bool MenuWalk::inPlay() const {
    const UIManager* level = UIManager::Instance.get();
    if (!level || !level->isActiveAndEnabled() || engine::Time::timeScale() <= 0.01f ||
        GameManager::Instance->GamePaused || !engine_.application().focused())
        return false;
    // An unset panel counts as hidden: without a timer there is no play, while a missing result
    // panel does not stand in its way.
    auto shown = [](const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeSelf();
    };
    const auto* player = engine_.world().FindObjectOfType<FPSPlayer>();
    // The level's clock runs and nothing lies over play: no offer, no result.
    return shown(level->TimerObject) && !shown(level->WatchVideoPannel) &&
           !shown(level->LevelFailedPannel) && !shown(level->LevelCompletePannel) &&
           !shown(level->PauseSettingsPannel) && player && player->hitPoints >= 1;
}

// The first breach ends the look at this frame, so the checks after it neither advance their
// clocks nor move their baseline. Any quit is a breach, since the walk never taps the exit's yes.
std::optional<std::string> MenuWalk::afterFrame(double seconds) {
    if (engine_.application().quitRequested())
        return "the game quit after " + lastEvent_ + " on " + phase();
    if (auto breach = screenAlive(seconds))
        return breach;
    if (auto breach = backInPlay(seconds))
        return breach;
    return nameRules();
}

std::optional<std::string> MenuWalk::screenAlive(double seconds) {
    bool loading = engine::SceneManager::activeScene() == "Loading";
    // Only an unbroken stay adds up; one frame on another scene sets it back to zero.
    loadingFor_ = loading ? loadingFor_ + seconds : 0;
    if (loadingFor_ > kLongestLoading)
        return "the loading screen stayed for " +
               std::to_string(static_cast<int>(kLongestLoading)) + " s";
    bool alive = loading || engine::ads::AdSystem::current().fullScreen().has_value() ||
                 !reachableButtons().empty() || nameEntryOpen();
    // One live frame clears the count: two dead stretches of 2 s with a button between them pass,
    // while a single one of 3.5 s does not.
    deadFor_ = alive ? 0 : deadFor_ + seconds;
    if (deadFor_ > kLongestAnimation)
        return "no button a finger can reach for " +
               std::to_string(static_cast<int>(kLongestAnimation)) + " s on " + phase() +
               " after " + lastEvent_;
    return std::nullopt;
}

// Follows one back key pressed in play until it is settled, and each outcome clears the clock so
// that it is reported once. The level is looked at first: if it is gone, a pause flag does not
// excuse that.
std::optional<std::string> MenuWalk::backInPlay(double seconds) {
    if (!backInPlayFor_)
        return std::nullopt;
    auto* level = UIManager::Instance.get();
    if (!level || !level->isActiveAndEnabled()) {
        backInPlayFor_.reset();
        return "the back key in play left the level without its pause";
    }
    // A lost focus settles the press as well, just as inPlay() does not count a level without
    // focus as played.
    if (GameManager::Instance->GamePaused || !engine_.application().focused()) {
        backInPlayFor_.reset();
        return std::nullopt;
    }
    *backInPlayFor_ += seconds;
    // With frames of 0.25 s the first four are waited for, and the fifth, at 1.25 s, is the
    // breach.
    if (*backInPlayFor_ <= kPauseAnswer)
        return std::nullopt;
    backInPlayFor_.reset();
    return "the back key in play did not pause the level within " +
           number(static_cast<float>(kPauseAnswer)) + " s";
}

std::optional<std::string> MenuWalk::nameRules() {
    if (!nameKnown_)
        return std::nullopt;
    const std::optional<std::string>& name = GameManager::Instance->Gdata->PlayerName;
    // A stored name must already be in its cleaned form, so cleaning it again may change nothing.
    // This holds for a confirmed name too.
    if (name && player_name::clean(*name) != *name)
        return "the stored name " + describe(name) + " breaks the name rules";
    if (name != name_ && std::find(lastListeners_.begin(), lastListeners_.end(), kConfirmName) ==
                             lastListeners_.end())
        return "the name changed from " + describe(name_) + " to " + describe(name) +
               " without a confirm, after " + lastEvent_;
    // An accepted name becomes the baseline, so one confirm is not asked for again on later
    // frames.
    name_ = name;
    return std::nullopt;
}

// The order of kWaysBack decides, not that of the buttons: an open settings page is closed before
// the pause under it is left.
engine::Button* MenuWalk::wayBack() const {
    std::vector<engine::Button*> buttons = reachableButtons();
    for (const char* way : kWaysBack)
        for (engine::Button* b : buttons)
            if (wiredTo(*b, way))
                return b;
    return nullptr;
}

bool MenuWalk::toMainMenu() {
    for (int i = 0; i < kWayAttempts; ++i) {
        if (engine::SceneManager::activeScene() == "MainMenu")
            return true;
        if (engine::ads::AdSystem::current().fullScreen()) {
            say_("ad close");
            continue;
        }
        // With no way back in reach the attempt just waits, which gives an animation or a loading
        // screen time to end.
        if (engine::Button* b = wayBack()) {
            // wayBack() matched a listener on this button, so front() exists.
            lastListeners_ = {b->onClick.front().name()};
            engine::Vec2 at = engine::UiSystem::centreOf(b->gameObject());
            say_("tap " + number(at.x) + " " + number(at.y));
        }
        say_("frames " + std::to_string(kWayStep));
    }
    return false;
}

// Has to run on the main menu, and gives its lines in a fixed page order, labels before buttons,
// so that two lists can be compared.
std::vector<std::string> MenuWalk::settingsShown() {
    nameKnown_ = false; // the pages are opened by the explorer, not the player
    say_("call MainMenuHandler.OnGameSettingPannelShow");
    say_("call ControlSettingsHandler.OpenControls");
    say_("frames " + std::to_string(kSettle));
    std::vector<std::string> shown;
    auto* menu = MainMenuHandler::Instance.get();
    auto* controls = engine_.world().FindObjectOfType<ControlSettingsHandler>();
    // A page that is not there adds no lines.
    for (engine::GameObject* page : {menu ? menu->SettingPanel.get() : nullptr,
                                     controls ? controls->ControlsPanel.get() : nullptr}) {
        if (!page)
            continue;
        for (engine::Text* t : page->GetComponentsInChildren<engine::Text>(true))
            shown.push_back(t->gameObject().name + ": " + t->text);
        for (engine::Button* b : page->GetComponentsInChildren<engine::Button>(true))
            if (!kRunOnly.contains(b->onClick.empty() ? "" : b->onClick.front().name()))
                shown.push_back(b->gameObject().name +
                                (b->gameObject().activeSelf() ? " shown" : " hidden"));
    }
    return shown;
}

} // namespace flow_explorer
