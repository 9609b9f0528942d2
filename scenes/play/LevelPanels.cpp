// The level's screen: the HUD and touch-control layer hidden until play starts, the timer, the
// intro that teaches the controls around the objective card, and the pause, watch-video, level
// failed and level complete cards, all in the dusk look of the menus.

#include "scenes/play/LevelPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/DisableIntro.h"
#include "game/level/FinishPannelHandler.h"
#include "game/level/GameOverHandler.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/ObjectiveHandler.h"
#include "game/level/PausePannelHandler.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/level/WatchVideoHandler.h"
#include "game/menus/MenuStyle.h"
#include "game/menus/PauseSettings.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/content/WeaponPrices.h"
#include "scenes/menu/MainMenuPanels.h"
#include "scenes/play/LevelObjectives.h"
#include "scenes/play/LevelTable.h"

#include <array>

namespace scenes::level {

namespace {

namespace style = menu_style;
using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kScreen{1280, 720};
constexpr Vec2 kWideButton{380, ui::kTapSide};
constexpr Vec2 kButton{360, ui::kTapSide};
// Wide enough for the caption that says no video can be shown.
constexpr Vec2 kWatchButton{480, ui::kTapSide};
constexpr Vec2 kHalfButton{210, ui::kTapSide};
// The pause's SETTINGS and RESTART side by side, wide enough for their captions beside an icon.
constexpr Vec2 kPausePair{240, ui::kTapSide};
constexpr float kPausePairX = 130;
constexpr float kBesideX = 115; // two half buttons side by side
constexpr Vec2 kHintSize{290, 92};
constexpr int kSubtitleSize = 22;
// Line boxes a little taller than their text, so a heading and the subtitle under it keep apart.
constexpr float kHeadingHeight = 52;
constexpr float kSubtitleHeight = 44;
constexpr int kHintTitleSize = 24;
constexpr int kHintTextSize = 21;
constexpr int kTimerTextSize = 34;
constexpr int kCoinTextSize = 48;
constexpr float kPauseButtonSize = 84;
constexpr float kCoinIconSize = 60;
// Pause, time-up, failed and complete open one card of one size in one place, so the game's
// panels never jump about from one to the next.
constexpr Vec2 kPanelCard{620, 500};
constexpr float kTitleY = -195, kSubtitleY = -140;
// Top left: the small banner takes the top right while playing, the kill count the centre.
constexpr Vec2 kPauseButtonAt{-586, -306};
constexpr Vec2 kTimerAt{-435, -306};
constexpr Vec2 kTopLeft{0, 0};
// The timer's own start value, for a level the settings do not cover.
constexpr int kFallbackSeconds = 180;

struct Scene {
    GameObject& canvas;
    UIManager& controller;
};

/// A bare full-screen layer: it draws nothing and takes no press of its own.
GameObject& layer(GameObject& parent, const std::string& name) {
    return ui::fill(parent, name);
}

/// Holds an element laid out on the reference screen to the screen's corner or edge at
/// `corner` (0 to 1 on each axis), so on a wider or taller screen it stays that far from it.
void pin(GameObject& object, Vec2 corner) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    const Vec2 size = rect.sizeDelta, centre = rect.anchoredPosition;
    const Vec2 shift{(corner.x - 0.5f) * (kScreen.x - size.x),
                     (corner.y - 0.5f) * (kScreen.y - size.y)};
    rect.anchor(corner, centre - shift, size);
}

/// A panel: a full-screen shade that keeps presses from what lies below, hidden until opened.
GameObject& panelRoot(GameObject& canvas, const std::string& name) {
    GameObject& panel = ui::fill(canvas, name, style::kShade);
    panel.SetActive(false);
    return panel;
}

/// A panel's body: the card that grows from nothing when the panel opens.
GameObject& frame(GameObject& panel, Vec2 size) {
    GameObject& card = ui::card(panel, "Frame", {0, 0}, size, style::kCard);
    ui::collapsed(card);
    return card;
}

void heading(GameObject& parent, const std::string& text, float y, Color color) {
    ui::label(parent, "Title", text, {0, y}, {540, kHeadingHeight},
              {.fontSize = style::kHeadingSize, .bold = true, .color = color, .outline = true});
}

void subtitle(GameObject& parent, const std::string& text, float y) {
    ui::label(parent, "Subtitle", text, {0, y}, {520, kSubtitleHeight},
              {.fontSize = kSubtitleSize, .color = style::kTextDim});
}

/// A button wired to the controller, at scale 0 so that its panel's pop-in grows it.
GameObject& panelButton(Scene& s, GameObject& parent, const std::string& name,
                        const std::string& caption, Vec2 offset, Vec2 size, Color color,
                        const std::string& icon, const std::string& operation) {
    Button& button = ui::button(parent, name, caption, offset, size, color, icon);
    button.addListener(s.controller, operation);
    ui::collapsed(button.gameObject());
    return button.gameObject();
}

/// The coin icon with the label that shows the level's coins.
GameObject& coinBadge(GameObject& parent, float y, engine::Ref<engine::Text>& coinText) {
    GameObject& badge = ui::card(parent, "CoinImage", {0, y}, {300, 96}, style::kCardRaised, false);
    ui::icon(badge, "Coin", "coin", {-90, 0}, kCoinIconSize, style::kGlow);
    engine::Text& text = ui::label(badge, "CoinText", "0", {40, 0}, {170, 80},
                                   {.fontSize = kCoinTextSize,
                                    .bold = true,
                                    .color = style::kGlow,
                                    .alignment = engine::TextAnchor::MiddleLeft,
                                    .wrap = false});
    coinText = text;
    ui::collapsed(badge);
    return badge;
}

GameObject& hud(Scene& s) {
    GameObject& root = layer(s.canvas, "hud");
    Button& pause = ui::roundButton(root, "PauseButton", "pause", kPauseButtonAt, kPauseButtonSize,
                                    style::kCardRaised);
    pause.addListener(s.controller, "PauseButton");
    pin(pause.gameObject(), kTopLeft);
    root.SetActive(false);
    return root;
}

GameObject& controlLayer(Scene& s) {
    GameObject& root = layer(s.canvas, "cf");
    struct Control {
        const char* name;
        Vec2 offset;
        Vec2 size;
        Vec2 edge; // what it keeps to on a screen of another shape
    };
    // Thumb reach on a phone held in landscape: the stick bottom-left, the buttons bottom-right
    // over the right half, which is the look area.
    constexpr Vec2 kBottomLeft{0, 1}, kBottomRight{1, 1}, kRight{1, 0.5f};
    constexpr std::array<Control, 8> kControls{{
        {"MoveStick", {-440, 170}, {320, 320}, kBottomLeft},
        {"LookArea", {320, 0}, {640, 720}, kRight},
        {"FireButton", {520, 190}, {140, 140}, kBottomRight},
        {"AimButton", {370, 250}, {100, 100}, kBottomRight},
        {"ReloadButton", {540, 40}, {96, 96}, kBottomRight},
        {"JumpButton", {390, 110}, {96, 96}, kBottomRight},
        {"WeaponButton", {540, -110}, {96, 96}, kBottomRight},
        {"MeleeButton", {390, -30}, {96, 96}, kBottomRight},
    }};
    for (const Control& c : kControls)
        pin(ui::element(root, c.name, c.offset, c.size), c.edge);
    root.SetActive(false);
    return root;
}

/// The icons over the weapon and melee buttons; the weapon's follows the weapon in hand.
engine::Image& controlIcons(GameObject& controls) {
    constexpr float kIconSize = 76;
    constexpr Color kIconColor{1, 1, 1, 0.85f};
    auto place = [&](const char* button, const char* icon) -> GameObject& {
        return ui::icon(*controls.transform().Find(button), "Icon", icon, {0, 0}, kIconSize,
                        kIconColor);
    };
    place("MeleeButton", "melee");
    return *place("WeaponButton", "weapon_ak47").GetComponent<engine::Image>();
}

GameObject& levelTimer(Scene& s) {
    GameObject& timer = ui::card(s.canvas, "LevelTimer", kTimerAt, {190, 64}, style::kCard);
    pin(timer, kTopLeft);
    engine::Text& label =
        ui::label(timer, "Time", "", {0, 0}, {170, 56},
                  {.fontSize = kTimerTextSize, .bold = true, .color = style::kText, .wrap = false});
    TimerScript& script = *timer.AddComponent<TimerScript>();
    script.text = label;
    script.timeLeft = static_cast<float>(kFallbackSeconds);
    timer.SetActive(false);
    return timer;
}

/// The words over a panel's card.
struct Heading {
    const char* title;
    float titleY;
    Color color;
    const char* subtitle;
    float subtitleY;
};

/// A panel whose card opens in the middle of the screen under its heading; the big banner that
/// comes with it keeps to the side. Its handler sits on the
/// panel, with the card as the handler's `panel`; the controller's `slot` gets the panel.
template <class Handler>
Handler& bannerPanel(Scene& s, const std::string& name, Vec2 size, const Heading& words,
                     engine::Ref<GameObject>& slot) {
    GameObject& root = panelRoot(s.canvas, name);
    GameObject& body = frame(root, size);
    heading(body, words.title, words.titleY, words.color);
    subtitle(body, words.subtitle, words.subtitleY);
    auto& handler = *root.AddComponent<Handler>();
    handler.panel = body;
    slot = root;
    return handler;
}

/// A result panel: a banner panel with the level's coins under its heading.
template <class Handler>
Handler& resultPanel(Scene& s, const std::string& name, Vec2 size, const Heading& words,
                     float coinY, engine::Ref<GameObject>& slot) {
    Handler& handler = bannerPanel<Handler>(s, name, size, words, slot);
    handler.CoinImage = coinBadge(*handler.panel, coinY, handler.CoinText);
    return handler;
}

PausePannelHandler& pausePanel(Scene& s) {
    auto& handler = bannerPanel<PausePannelHandler>(
        s, "PausePannel", kPanelCard,
        {"PAUSED", kTitleY, style::kGlow, "The dead can wait.", kSubtitleY},
        s.controller.PausePannel);
    GameObject& body = *handler.panel;
    handler.Resume = panelButton(s, body, "Resume", "RESUME", {0, -50}, kWideButton, style::kAccent,
                                 "play", "OnGameResume");
    handler.Restart = panelButton(s, body, "Restart", "RESTART", {kPausePairX, 50}, kPausePair,
                                  style::kCardRaised, "restart", "OnRestartLevel");
    handler.MainMenu = panelButton(s, body, "MainMenu", "MAIN MENU", {0, 150}, kButton,
                                   style::kCardRaised, "home", "OnMainMenuButtonClick");
    return handler;
}

/// The settings over the pause, as the main menu has them; its SETTINGS button goes on the
/// pause card beside RESTART.
void pauseSettingsPanel(Scene& s, PausePannelHandler& pause) {
    GameObject& panel = panelRoot(s.canvas, "PauseSettingsPannel");
    auto& settings = *panel.AddComponent<PauseSettings>();
    scenes::main_menu::SettingsCard card =
        scenes::main_menu::settingsCard(s.canvas, panel, settings, false);
    settings.SettingPanel = panel;
    settings.ControlsPanel = card.controlsPage;
    settings.MusicButton = &card.musicOn;
    settings.MusicButtonDisable = &card.musicOff;
    settings.EffectsButton = &card.effectsOn;
    settings.EffectButtonDisable = &card.effectsOff;
    ui::button(card.frame, "back", "BACK", {0, scenes::main_menu::settingsButtonsY()},
               {220, ui::kTapSide}, style::kAccent)
        .addListener(settings, "CloseSettings");

    Button& open = ui::button(*pause.panel, "Settings", "SETTINGS", {-kPausePairX, 50}, kPausePair,
                              style::kCardRaised, "gear");
    open.addListener(settings, "OpenSettings");
    ui::collapsed(open.gameObject());
    pause.Settings = open.gameObject();
    s.controller.PauseSettingsPannel = panel;
}

void watchVideoPanel(Scene& s) {
    GameObject& root = panelRoot(s.canvas, "WatchVideoPannel");
    GameObject& body = frame(root, kPanelCard);
    auto& handler = *root.AddComponent<WatchVideoHandler>();
    // The two buttons come first: the controller's open and close chains walk the body's
    // first and second children.
    Button& watch = ui::button(body, "WatchVideoBtn", WatchVideoHandler::kWatchCaption, {0, 70},
                               kWatchButton, style::kAccent, "video");
    watch.addListener(handler, "WatchVideo");
    ui::collapsed(watch.gameObject());
    Button& decline =
        ui::button(body, "NoThanksBtn", "NO THANKS", {0, 166}, {300, ui::kTapSide}, style::kMuted);
    decline.addListener(handler, "NoThanksBtnClicked");
    ui::collapsed(decline.gameObject());
    heading(body, "TIME'S UP!", kTitleY, style::kGlow);
    ui::label(body, "Message", "Watch a short video and get 60 more seconds to finish the level.",
              {0, -80}, {520, 110}, {.fontSize = style::kBodySize, .color = style::kText});
    handler.WatchVideoBtn = watch.gameObject();
    handler.WatchVideoCaption = watch.gameObject().GetComponentInChildren<engine::Text>(true);
    handler.NoThanksBtn = decline.gameObject();
    handler.WatchVideoPannel = root;
    handler.Pannel = body;
    s.controller.WatchVideoPannel = root;
}

void levelFailedPanel(Scene& s) {
    auto& handler =
        resultPanel<GameOverHandler>(s, "LevelFailedPannel", kPanelCard,
                                     {"LEVEL FAILED", kTitleY, style::kDanger,
                                      "The dead won this round. You keep your coins.", kSubtitleY},
                                     -35, s.controller.LevelFailedPannel);
    GameObject& body = *handler.panel;
    handler.Restart = panelButton(s, body, "Restart", "TRY AGAIN", {0, 80}, kWideButton,
                                  style::kAccent, "restart", "OnRestartLevel");
    handler.MainMenu = panelButton(s, body, "MainMenu", "MAIN MENU", {0, 175}, kButton,
                                   style::kCardRaised, "home", "OnMainMenuButtonClick");
}

void levelCompletePanel(Scene& s) {
    auto& handler = resultPanel<FinishPannelHandler>(
        s, "LevelCompletePannel", kPanelCard,
        {"LEVEL COMPLETE", kTitleY, style::kGlow, "Every zombie is down. Well fought!", kSubtitleY},
        -45, s.controller.LevelCompletePannel);
    GameObject& body = *handler.panel;
    handler.next = panelButton(s, body, "next", "NEXT LEVEL", {0, 70}, kWideButton, style::kAccent,
                               "next", "OnNextLevel");
    // Shown only when the coins afford the armoury's next weapon: NEXT LEVEL then makes room.
    handler.armoury = panelButton(s, body, "Armoury", "ARMOURY", {kBesideX, 70}, kHalfButton,
                                  style::kGlow, "rifle", "OnArmouryButtonClick");
    handler.armoury->SetActive(false);
    handler.prices = weaponPrices();
    handler.nextBesideOffset = {-kBesideX, 70};
    handler.nextBesideSize = kHalfButton;
    handler.MainMenu = panelButton(s, body, "MainMenu", "MENU", {-115, 175}, kHalfButton,
                                   style::kCardRaised, "home", "OnMainMenuButtonClick");
    handler.Restart = panelButton(s, body, "Restart", "RESTART", {115, 175}, kHalfButton,
                                  style::kCardRaised, "restart", "OnRestartLevel");
}

/// The objective card, open when the level starts; the level waits behind it.
GameObject& objectivePanel(Scene& s, GameObject& parent) {
    GameObject& root = layer(parent, "ObjectivePannel");
    GameObject& body = ui::card(root, "Frame", {0, -10}, {600, 400}, style::kCard);
    auto& handler = *root.AddComponent<ObjectiveHandler>();
    engine::Text& title =
        ui::label(body, "Title", "OBJECTIVE", {0, -150}, {540, kHeadingHeight},
                  {.fontSize = style::kHeadingSize, .bold = true, .color = style::kGlow});
    handler.ObjDesText = title;
    handler._text = ui::label(body, "Objective", "", {0, -45}, {530, 160},
                              {.fontSize = style::kBodySize, .color = style::kText});
    subtitle(body, "The level waits until you are ready.", 60);
    Button& ok = ui::button(body, "OkButton", "I'M READY", {0, 135}, {320, ui::kTapSide},
                            style::kAccent, "play");
    ok.addListener(s.controller, "ObjectPannelOKBtnClick");
    ok.gameObject().SetActive(false);
    handler.OkButton = ok.gameObject();
    int level = 1;
    for (const levels::LevelPlan& entry : levels::levelTable()) {
        int kills = entry.horde.count;
        handler.ObjectiveDescriptions.push_back(
            objectiveText(level++, entry.name, kills, levelSeconds(kills)));
    }
    handler.HordeDescription = hordeObjectiveText();
    // Opening the card is the scene's part: on the first frame it shows the text and holds
    // the level.
    handler.Invoke("WriteText", 0);
    s.controller.ObjectivePannel = root;
    return root;
}

/// A call-out naming one control, near where the touch control will appear.
GameObject& hint(GameObject& parent, const std::string& name, const std::string& title,
                 const std::string& how, Vec2 offset) {
    GameObject& card = ui::card(parent, name, offset, kHintSize, style::kCard.withAlpha(0.9f));
    ui::label(card, "Title", title, {0, -20}, {270, 34},
              {.fontSize = kHintTitleSize, .bold = true, .color = style::kGlow});
    ui::label(card, "How", how, {0, 18}, {270, 30},
              {.fontSize = kHintTextSize, .color = style::kTextDim});
    return card;
}

/// The intro: the shade holding the objective card, the heading, the control call-outs and
/// the skip button. Either the card's OK or the skip button ends it.
GameObject& intro(Scene& s) {
    GameObject& root = layer(s.canvas, "Intro");
    UIManager& c = s.controller;
    GameObject& shade = ui::fill(root, "IntroShade", style::kShade);
    // The objective lives under the shade, so the skip button's hiding of the intro closes it.
    objectivePanel(s, shade);
    c.intro1 = shade;
    c.intro2 =
        ui::label(root, "IntroLine", "Read your orders, then press I'M READY.", {0, 290}, {640, 60},
                  {.fontSize = style::kLabelSize, .bold = true, .color = style::kAccent})
            .gameObject();
    c.intro3 = hint(root, "MoveHint", "MOVE", "Left stick · W A S D", {-490, 250});
    c.intro4 = hint(root, "LookHint", "LOOK", "Drag right side · Mouse", {-490, 140});
    c.intro5 = hint(root, "FireHint", "FIRE", "Fire button · Left click", {490, 250});
    c.intro6 = hint(root, "AimHint", "AIM", "Aim button · Right click", {490, 140});
    c.intro7 = hint(root, "ReloadHint", "RELOAD", "Reload button · R", {490, 30});
    c.intro8 = hint(root, "JumpHint", "JUMP", "Jump button · Space", {490, -80});
    c.intro9 = hint(root, "PauseHint", "PAUSE", "Pause button · Esc", {490, -200});
    Button& skip = ui::button(root, "SkipButton", "SKIP", {-530, -290}, {180, ui::kTapSide},
                              style::kCardRaised, "next");
    skip.addListener(c, "Skip");
    c.intro10 = skip.gameObject();
    return root;
}

UIManager& controllerObject(engine::World& world, const LevelPanelInputs& inputs) {
    UIManager& c = *world.create("UIManager").AddComponent<UIManager>();
    c.Gdata = progressRecord();
    c.fpsMain = inputs.fpsMain;
    c.fpsPlayer = inputs.fpsMain;
    c.fpsweapon = inputs.fpsweapon;
    c.visiblBody = inputs.visiblBody;
    c.victoryReplacement = inputs.victoryReplacement;
    return c;
}

void levelStartHook(engine::World& world, GameObject& timer, const LevelPanelInputs& inputs) {
    GameObject& object = world.create("GameController");
    GamePlayHandler& handler = *object.AddComponent<GamePlayHandler>();
    handler.GameController = object;
    handler.GamePlayer = inputs.fpsMain;
    handler.TimerObject = timer;
    // The spawn points stay with the player, who places itself; the settings carry the times.
    for (const levels::LevelPlan& entry : levels::levelTable()) {
        LevelSetting setting;
        setting.LevelTime = static_cast<float>(levelSeconds(entry.horde.count));
        handler.GameLevel.push_back(setting);
    }
}

} // namespace

LevelPanels buildLevelPanels(engine::World& world, GameObject& canvas,
                             const LevelPanelInputs& inputs) {
    Scene s{canvas, controllerObject(world, inputs)};
    // Drawing order, bottom to top: the pause card sits under the intro and the result cards,
    // so a pause that cannot finish (time stopped) never covers a card the player must press.
    GameObject& hudRoot = hud(s);
    GameObject& controls = controlLayer(s);
    engine::Image& weaponIcon = controlIcons(controls);
    GameObject& timer = levelTimer(s);
    pauseSettingsPanel(s, pausePanel(s));
    GameObject& introRoot = intro(s);
    watchVideoPanel(s);
    levelFailedPanel(s);
    levelCompletePanel(s);

    UIManager& c = s.controller;
    c.hud = hudRoot;
    c.cf = controls;
    c.TimerObject = timer;
    // Whichever way play starts, the timer's first frame ends the intro and shows the HUD.
    auto& handOver = *timer.AddComponent<DisableIntro>();
    handOver.intro = introRoot;
    handOver.hud = hudRoot;
    handOver.cf = controls;
    handOver.fpsMain = inputs.fpsMain;
    levelStartHook(world, timer, inputs);
    return {c, hudRoot, controls, weaponIcon, timer};
}

} // namespace scenes::level
