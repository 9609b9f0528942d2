// The panels the main menu opens over itself: settings, information, exit, name entry, the
// tutorial pages, the leaderboard and the back-key dialog.

#include "scenes/menu/MainMenuPanels.h"

#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "game/core/PlayerName.h"
#include "game/menus/ChangeNameHandler.h"
#include "game/menus/ControlSettingsHandler.h"
#include "game/menus/ExitPanel.h"
#include "game/menus/ExitPannelHandler.h"
#include "game/menus/FrameOnShow.h"
#include "game/menus/GraphicsSettings.h"
#include "game/menus/InfoPannelHandler.h"
#include "game/menus/LocalLeaderboard.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/MenuStyle.h"
#include "game/menus/SettingPannelHandler.h"
#include "game/menus/TutorialPannelHandler.h"
#include "scenes/SceneUi.h"

#include <array>
#include <string>

namespace scenes::main_menu {

namespace {

namespace style = menu_style;
namespace ui = scenes::ui;
using engine::Button;
using engine::GameObject;
using engine::Vec2;

// The toggles are round, so only x is used, as the diameter.
constexpr Vec2 kToggleSize{96, 96};
constexpr Vec2 kChoiceSize{150, ui::kTapSide};
constexpr int kLeaderboardRows = 6;
// The settings' rows, top down: sound, music, 3D detail, frames, then CONTROLS and the two
// buttons under them.
constexpr float kRowHeight = 96, kSettingsTop = -222;
// Y grows downwards from the frame's centre. The four rows stand at -222, -126, -30 and 66, and
// this button at -222 + 384 - 4 = 158. A fifth row has to raise the 4, which also moves the
// buttons below.
constexpr float kControlsButtonY = kSettingsTop + 4 * kRowHeight - 4;
constexpr float kSettingsButtonsY = kControlsButtonY + ui::kTapSide + 8;

struct TutorialPage {
    const char* icon;
    const char* title;
    const char* body;
};

// The size is written out, so it must go down when a page is removed: entries without an
// initialiser would hold null strings. The pages' "1 / 5" counter takes its total from here.
constexpr std::array<TutorialPage, 5> kTutorialPages{{
    {"play", "MOVE",
     "Push the stick on the left of the screen to walk. On a keyboard use W, A, S and D. Tap "
     "Jump to climb over low walls."},
    {"gear", "LOOK AND AIM",
     "Drag anywhere on the right half of the screen to look around, or move the mouse. Hold Aim "
     "(right mouse button) to look down the sights."},
    {"crosshair", "SHOOT AND RELOAD",
     "Tap Fire (left mouse button) to shoot. Aim for the head. Reload (R) before the magazine "
     "runs dry; zombies do not wait."},
    {"info", "CLEAR THE LEVEL",
     "Every level counts the zombies you must put down before the timer runs out. Keep your "
     "distance: each strike costs 10 health."},
    {"coin", "GEAR UP",
     "Each kill pays 50 coins. Spend them on better weapons in the armoury. Winning a level "
     "opens the next one."},
}};

// The card of a panel that pops in: it starts collapsed and has to be grown when the panel opens.
// `settingsCard` makes a plain card instead when it is asked for no pop-in.
GameObject& frame(GameObject& panel, Vec2 size) {
    GameObject& f = ui::card(panel, "Frame", {0, 0}, size, style::kCard);
    ui::collapsed(f);
    return f;
}

// Centred vertically in its row. The on and off buttons of a setting are made with the same x, so
// they lie on top of each other and only one may be active.
Button& toggle(GameObject& parent, const char* name, const char* iconName, float x,
               engine::Color color) {
    return ui::roundButton(parent, name, iconName, {x, 0}, kToggleSize.x, color);
}

/// The controls page over the settings: two columns of settings, each a caption over steppers
/// for a number or a switch for the rest, showing its value; narrow enough to stand between the
/// menu's banners.
GameObject& controlsPanel(GameObject& canvas, GameObject& settingsFrame, bool realTime) {
    GameObject& panel = overlay(canvas, "ControlsPanel");
    panel.AddComponent<FrameOnShow>()->realTime = realTime;
    GameObject& f = ui::card(panel, "Frame", {0, 0}, {600, 690}, style::kCard);
    ui::collapsed(f);
    heading(f, "CONTROLS", -305);
    // The handler sits on the canvas and not on the panel, which starts inactive. The button that
    // opens the page is outside it too, in the settings' frame.
    auto* handler = canvas.AddComponent<ControlSettingsHandler>();
    handler->ControlsPanel = panel;
    Button& open = ui::button(settingsFrame, "controls", "CONTROLS", {0, kControlsButtonY},
                              {300, ui::kTapSide}, style::kCardRaised, "gear");
    open.addListener(*handler, "OpenControls");

    constexpr float kFirstRow = -205, kRowStep = 130, kColumnX = 150, kStepX = 100;
    constexpr float kCaptionY = -48, kControlY = 18;
    constexpr Vec2 kCellSize{290, 126}, kValueSize{110, 52};
    int cells = 0;
    // Places cells by the order of the calls: the first four fill the left column, the next ones
    // the right. The fifth gets row 0 at x = 150, y = -205. There is room for eight; a ninth would
    // land at y = 315, over the BACK button at 296.
    auto cell = [&](const char* name, const char* caption) -> GameObject& {
        int column = cells < 4 ? 0 : 1, rowIndex = cells < 4 ? cells : cells - 4;
        ++cells;
        GameObject& c = ui::element(
            f, name, {column == 0 ? -kColumnX : kColumnX, kFirstRow + kRowStep * float(rowIndex)},
            kCellSize);
        ui::label(
            c, "Label", caption, {0, kCaptionY}, {280, 34},
            {.fontSize = style::kBodySize, .bold = true, .color = style::kTextDim, .wrap = false});
        return c;
    };
    // Both buttons call the same operation and differ only in the argument, -1 or 1, so the size
    // of a step and its limits are left to the handler. The value label starts empty and is
    // returned for the handler to write.
    auto stepper = [&](const char* name, const char* caption, const char* operation) {
        GameObject& c = cell(name, caption);
        ui::button(c, "Less", "-", {-kStepX, kControlY}, {ui::kTapSide, ui::kTapSide},
                   style::kCardRaised)
            .addListener(*handler, operation, -1.0);
        ui::button(c, "More", "+", {kStepX, kControlY}, {ui::kTapSide, ui::kTapSide},
                   style::kCardRaised)
            .addListener(*handler, operation, 1.0);
        return &ui::label(c, "Value", "", {0, kControlY}, kValueSize,
                          {.fontSize = style::kLabelSize, .bold = true, .color = style::kGlow});
    };
    // Hides the file's `toggle` helper inside this function. The switch has no label of its own
    // for its value: the button's caption shows it.
    auto toggle = [&](const char* name, const char* caption, const char* operation) {
        GameObject& c = cell(name, caption);
        Button& b =
            ui::button(c, "Switch", "OFF", {0, kControlY}, {200, ui::kTapSide}, style::kCardRaised);
        b.addListener(*handler, operation);
        // Looks the text up by name, so it depends on `ui::button` calling its text child
        // "Caption".
        return b.gameObject().transform().Find("Caption")->GetComponent<engine::Text>();
    };
    // The order of these seven calls is the layout: the first four make the left column, the last
    // three the right. The last argument is the operation's name as the handler knows it, a string
    // that isn't checked at compile time.
    handler->mouseSensitivityText = stepper("mouse", "MOUSE LOOK", "MouseSensitivity");
    handler->touchSensitivityText = stepper("touch", "TOUCH LOOK", "TouchSensitivity");
    handler->fieldOfViewText = stepper("fov", "FIELD OF VIEW", "FieldOfView");
    handler->invertLookText = toggle("invert", "INVERT LOOK", "InvertLook");
    handler->vibrationText = toggle("vibration", "VIBRATE ON HIT", "Vibration");
    handler->aimAssistTouchText = toggle("assistTouch", "AIM ASSIST TOUCH", "AimAssistTouch");
    handler->aimAssistPadText = toggle("assistPad", "AIM ASSIST PAD", "AimAssistPad");
    ui::button(f, "back", "BACK", {0, 296}, {220, ui::kTapSide}, style::kAccent)
        .addListener(*handler, "CloseControls");
    return panel;
}

/// The 3D view's resolution and the frame pace, each a button that steps through its choices.
struct DisplayRows {
    GameObject& scale;
    GameObject& pace;
};

// A template because `row` is a lambda local to `settingsCard`, whose type can't be named here.
// Using the caller's lambda gives these rows the same look and, with a pop-in, the same collapsed
// start as the rows for music and effects.
template <class Row>
DisplayRows displayRows(GameObject& frame, Row& row) {
    auto* settings = frame.AddComponent<GraphicsSettings>();
    // The captions are the settings' own, written when the panel shows.
    auto choice = [&](GameObject& r, const char* name, const char* operation) -> engine::Text& {
        Button& b = ui::button(r, name, "100%", {150, 0}, kChoiceSize, style::kCardRaised);
        b.addListener(*settings, operation);
        // Hands back the button's own text so that the settings can rewrite it in place. The panel
        // around it is still inactive at this point.
        return *b.gameObject().GetComponentInChildren<engine::Text>(true);
    };
    // Rows 2 and 3 counted from 0, at y = -30 and 66; the caller has already taken rows 0 and 1.
    GameObject& scale = row("renderScale", "3D DETAIL", kSettingsTop + 2 * kRowHeight);
    settings->renderScaleText = &choice(scale, "RenderScaleButton", "NextRenderScale");
    GameObject& pace = row("frameCap", "FRAMES", kSettingsTop + 3 * kRowHeight);
    settings->frameCapText = &choice(pace, "FrameCapButton", "ToggleFrameCap");
    return {scale, pace};
}

} // namespace

// The full-screen shade that each panel here is built on. It is switched off at once, so the
// contents are added to an inactive object and nothing shows until a handler activates it.
GameObject& overlay(GameObject& canvas, const std::string& name) {
    GameObject& panel = ui::fill(canvas, name, style::kShade);
    panel.SetActive(false);
    return panel;
}

// Y is measured from the parent's centre, with negative values above it. The width is fixed at
// 560, so in a narrower card the box is wider than the card, though a short centred title still
// fits.
engine::Text& heading(GameObject& parent, const std::string& text, float y) {
    return ui::label(parent, "Title", text, {0, y}, {560, 60},
                     {.fontSize = style::kHeadingSize, .bold = true, .color = style::kGlow});
}

// Builds the part of the settings that doesn't depend on where they are opened. `sound` is the
// component that must offer the "MusicEnable" and "EffectsEnable" operations. The caller adds its
// own buttons at the bottom and keeps what it needs from the returned parts.
SettingsCard settingsCard(GameObject& canvas, GameObject& panel, engine::Component& sound,
                          bool popIn) {
    GameObject& f = popIn ? frame(panel, {560, 690})
                          : ui::card(panel, "Frame", {0, 0}, {560, 690}, style::kCard);
    heading(f, "SETTINGS", -300);
    // Captures `f` and `popIn` by reference, so it is only good during this call. With a pop-in
    // each row starts collapsed like the frame, which is why the rows are returned: the caller's
    // handler has to grow them.
    auto row = [&](const char* name, const char* caption, float y) -> GameObject& {
        GameObject& r = ui::element(f, name, {0, y}, {460, kRowHeight});
        if (popIn)
            ui::collapsed(r);
        ui::label(r, "Label", caption, {-110, 0}, {220, 60},
                  {.fontSize = style::kLabelSize,
                   .bold = true,
                   .color = style::kText,
                   .alignment = engine::TextAnchor::MiddleLeft});
        return r;
    };
    GameObject& music = row("music", "MUSIC", kSettingsTop);
    Button& musicOn = toggle(music, "MusicButton", "speaker", 150, style::kAccent);
    Button& musicOff = toggle(music, "MusicButtonDisable", "speaker_off", 150, style::kMuted);
    GameObject& effects = row("sound", "EFFECTS", kSettingsTop + kRowHeight);
    Button& fxOn = toggle(effects, "EffectsButton", "speaker", 150, style::kAccent);
    Button& fxOff = toggle(effects, "EffectButtonDisable", "speaker_off", 150, style::kMuted);
    // The on and off buttons call the same operation without an argument, so the receiver can't
    // tell which was tapped and has to know the current state itself.
    for (Button* b : {&musicOn, &musicOff})
        b->addListener(sound, "MusicEnable");
    for (Button* b : {&fxOn, &fxOff})
        b->addListener(sound, "EffectsEnable");
    // Leaves one button visible in each pair, the "on" one. Whoever uses the card must swap them
    // to match the saved setting.
    musicOff.gameObject().SetActive(false);
    fxOff.gameObject().SetActive(false);
    DisplayRows display = displayRows(f, row);
    // Without a pop-in the clock may be held (over a pause): the controls page grows on real time.
    GameObject& controls = controlsPanel(canvas, f, !popIn);
    // The values go in by position, so this order has to stay in step with the fields of
    // `SettingsCard`. The effects row comes second, after music.
    return {f,       music,    effects, display.scale, display.pace,
            musicOn, musicOff, fxOn,    fxOff,         controls};
}

// Gives code outside this file the height at which to put its own buttons under a `settingsCard`,
// without copying the layout's numbers.
float settingsButtonsY() {
    return kSettingsButtonsY;
}

// Run this before `backKeyDialog`, which copies `SettingPanel` from the main handler. The panel
// gets a handler of its own for closing, while the sound buttons and ABOUT call the main menu's
// handler.
void settingsPanel(Menu& m) {
    GameObject& panel = overlay(m.canvas, "SettingPanel");
    m.handler.SettingPanel = panel;
    auto* handler = panel.AddComponent<SettingPannelHandler>();
    handler->SettingPanel = panel;
    SettingsCard card = settingsCard(m.canvas, panel, m.handler, true);
    // Relies on the members of `card` being references to the buttons in the scene: the struct
    // itself is gone when this function returns, but the handler keeps these pointers.
    m.handler.MusicButton = &card.musicOn;
    m.handler.MusicButtonDisable = &card.musicOff;
    m.handler.EffectsButton = &card.effectsOn;
    m.handler.EffectButtonDisable = &card.effectsOff;

    // ABOUT and BACK are 200 wide at x = -110 and 110, which leaves a gap of 20 between them.
    Button& info = ui::button(card.frame, "info", "ABOUT", {-110, kSettingsButtonsY},
                              {200, ui::kTapSide}, style::kCardRaised, "info");
    info.addListener(m.handler, "InfoButtonClick");
    ui::collapsed(info.gameObject());
    Button& back = ui::button(card.frame, "back", "BACK", {110, kSettingsButtonsY},
                              {200, ui::kTapSide}, style::kAccent);
    back.addListener(*handler, "OnSettingPannelClose");
    ui::collapsed(back.gameObject());

    // Hands over the pieces that were collapsed inside the frame: the four rows and the two
    // buttons. Another collapsed piece would need a field in the handler as well, or the handler
    // couldn't reach it.
    handler->music = card.music;
    handler->sound = card.sound;
    handler->display = card.display;
    handler->pace = card.pace;
    handler->info = info.gameObject();
    handler->back = back.gameObject();
}

void infoPanel(Menu& m) {
    GameObject& panel = overlay(m.canvas, "InfoPannel");
    m.handler.InfoPannel = panel;
    // Low enough to pass under the top right banner of a 16:9 screen.
    GameObject& f = frame(panel, {760, 584});
    auto* handler = panel.AddComponent<InfoPannelHandler>();
    handler->InfoPannel = panel;
    // `MainMenuPannel` and `Logo` have to be set on the main handler before this runs, as `Logo`
    // is dereferenced. `MenuTitle` is the main menu's logo; the handler's own `Logo`, set below,
    // is the star in this panel.
    handler->MainMenuPannel = m.handler.MainMenuPannel;
    handler->MenuTitle = m.handler.Logo->gameObject();

    GameObject& logo = ui::icon(f, "Logo", "star", {0, -230}, 96, style::kAccent);
    ui::collapsed(logo);
    handler->Logo = logo.GetComponent<engine::Image>();

    GameObject& card = ui::card(f, "Pannel", {0, 10}, {680, 340}, style::kCardRaised);
    ui::collapsed(card);
    heading(card, "ABOUT ZEDFALL", -130);
    ui::label(card, "Body",
              "The city fell at dusk. Clear ten levels of the walking dead, earn "
              "coins for every kill and arm yourself for the next night.\n\n"
              "Made with our own engine. No account, no tracking beyond anonymous "
              "play statistics.",
              {0, -10}, {600, 170},
              {.fontSize = style::kBodySize - 2,
               .color = style::kText,
               .alignment = engine::TextAnchor::UpperCenter});
    // `op` is the operation called on the main handler, not on this panel's. The links stand 150
    // apart and are centred on the card: -225, -75, 75, 225.
    struct Link {
        const char* name;
        const char* icon;
        const char* op;
        float x;
    };
    constexpr std::array<Link, 4> kLinks{{{"Fb", "share", "Fb", -225},
                                          {"Twitter", "share", "Twitter", -75},
                                          {"YouTube", "play", "YouTube", 75},
                                          {"Privacy", "info", "Privacy", 225}}};
    for (const Link& l : kLinks)
        ui::roundButton(card, l.name, l.icon, {l.x, 118}, ui::kTapSide, style::kAccentDeep)
            .addListener(m.handler, l.op);
    handler->Pannel = card;

    Button& back = ui::button(f, "back", "BACK", {0, 240}, {220, ui::kTapSide}, style::kAccent);
    back.addListener(*handler, "OnInfoPannelClose");
    ui::collapsed(back.gameObject());
    handler->back = back.gameObject();
}

// QUIT goes to the main menu's handler, STAY to the panel's own, which only has to close it. The
// handler is given the images of the two buttons and not their objects. `backKeyDialog` builds a
// separate dialog with a different handler.
void exitPanel(Menu& m) {
    GameObject& panel = overlay(m.canvas, "ExitPanel");
    m.handler.ExitPanel = panel;
    GameObject& f = frame(panel, {600, 380});
    auto* handler = panel.AddComponent<ExitPannelHandler>();
    handler->ExitPannel = panel;
    handler->MainMenuPannel = m.handler.MainMenuPannel;

    GameObject& card = ui::card(f, "Pannel", {0, -50}, {520, 200}, style::kCardRaised);
    ui::collapsed(card);
    heading(card, "LEAVING ALREADY?", -40);
    ui::label(card, "Body", "The horde will still be here tomorrow.", {0, 40}, {480, 60},
              {.fontSize = style::kBodySize, .color = style::kTextDim});
    handler->Pannel = card;

    Button& yes =
        ui::button(f, "Yes", "QUIT", {-130, 120}, {220, ui::kTapSide}, style::kDanger, "exit");
    yes.addListener(m.handler, "OnClickExitYes");
    ui::collapsed(yes.gameObject());
    Button& no = ui::button(f, "No", "STAY", {130, 120}, {220, ui::kTapSide}, style::kGood);
    no.addListener(*handler, "OnExitPannelClose");
    ui::collapsed(no.gameObject());
    handler->Yes = yes.gameObject().GetComponent<engine::Image>();
    handler->No = no.gameObject().GetComponent<engine::Image>();
}

void namePanel(Menu& m) {
    GameObject& panel = overlay(m.canvas, "ChangeNamePannel");
    panel.AddComponent<FrameOnShow>();
    m.handler.ChangeNamePannel = panel;
    GameObject& f = ui::card(panel, "Frame", {0, 0}, {620, 380}, style::kCard);
    heading(f, "WHAT DO WE CALL YOU?", -130);

    GameObject& field = ui::card(f, "NameInput", {0, -20}, {520, ui::kTapSide}, style::kBackdrop);
    auto* input = field.AddComponent<engine::InputField>();
    // Two limits, because in UTF-8 a character can take up to four bytes: counting characters
    // alone would not bound the length of the stored name.
    input->characterLimit = player_name::kMaxCharacters;
    input->byteLimit = player_name::kMaxBytes;
    auto& shown = ui::label(field, "Text", "", {0, 0}, {480, 70},
                            {.fontSize = style::kLabelSize,
                             .bold = true,
                             .color = style::kText,
                             .alignment = engine::TextAnchor::MiddleLeft,
                             .wrap = false});
    // Has the same place, size and alignment as the text above, so the prompt stands exactly where
    // the typed name will appear.
    auto& hint = ui::label(field, "Placeholder", "Type your name", {0, 0}, {480, 70},
                           {.fontSize = style::kLabelSize,
                            .color = style::kTextDim,
                            .alignment = engine::TextAnchor::MiddleLeft});
    input->textComponent = &shown;
    input->placeholder = &hint;

    // Like the controls' handler this one is added to the canvas, outside the panel it opens and
    // closes. It gets both the input field and the label that shows the typed text.
    auto* handler = m.canvas.AddComponent<ChangeNameHandler>();
    handler->InputText = &shown;
    handler->input = input;
    handler->ChangeNamePannel = panel;
    handler->logo = m.handler.Logo->gameObject();

    Button& ok = ui::button(f, "Ok", "OK", {110, 120}, {200, ui::kTapSide}, style::kAccent);
    // The field starts empty, so OK can't be pressed at first. The handler receives the button
    // below in order to enable it.
    ok.interactable = false;
    ok.addListener(*handler, "SetNamePannel");
    handler->Ok = &ok;
    ui::button(f, "Close", "CANCEL", {-110, 120}, {200, ui::kTapSide}, style::kCardRaised)
        .addListener(*handler, "CloseNamePannel");
}

void tutorialPanel(Menu& m) {
    GameObject& panel = overlay(m.canvas, "TutorialPannel");
    panel.AddComponent<FrameOnShow>();
    m.handler.TutorialPannel = panel;
    GameObject& f = ui::card(panel, "Frame", {0, 0}, {840, 520}, style::kCard);
    // Holds the pages and nothing else. The arrows and GOT IT go on the frame, so the children of
    // this object match the pages one to one, in order.
    GameObject& screens = ui::element(f, "TutorialScreens", {0, -30}, {700, 380});
    for (std::size_t i = 0; i < kTutorialPages.size(); ++i) {
        const TutorialPage& p = kTutorialPages[i];
        GameObject& page = ui::element(screens, "Page" + std::to_string(i + 1), {0, 0}, {700, 380});
        ui::icon(page, "Icon", p.icon, {0, -130}, 90, style::kAccent);
        heading(page, p.title, -50);
        ui::label(page, "Body", p.body, {0, 70}, {640, 160},
                  {.fontSize = style::kBodySize,
                   .color = style::kText,
                   .alignment = engine::TextAnchor::UpperCenter});
        ui::label(page, "Step",
                  std::to_string(i + 1) + " / " + std::to_string(kTutorialPages.size()), {0, 170},
                  {200, 36}, {.fontSize = style::kBodySize - 4, .color = style::kTextDim});
        // Only the first page starts active. The pages share one position, so two active ones
        // would be drawn over each other.
        page.SetActive(i == 0);
    }
    auto* handler = m.canvas.AddComponent<TutorialPannelHandler>();
    handler->TutorialPannel = panel;
    handler->TutorialScreens = screens;
    ui::button(f, "Left", "\u25C0", {-370, -30}, {ui::kTapSide, ui::kTapSide}, style::kCardRaised)
        .addListener(*handler, "TutorialScreenLeftBtnClick");
    ui::button(f, "Right", "\u25B6", {370, -30}, {ui::kTapSide, ui::kTapSide}, style::kAccent)
        .addListener(*handler, "TutorialScreenRightBtnClick");
    ui::button(f, "Close", "GOT IT", {0, 206}, {220, ui::kTapSide}, style::kAccent)
        .addListener(*handler, "TutorialCloseBtnClick");
}

// There are two layers: the inactive shade `view` and the card `board`, which stays active inside
// it. The main handler is given the card, and the shade goes to the table, whose "Close" the
// button calls. Activating the card alone shows nothing while the shade is off.
void leaderboard(Menu& m) {
    GameObject& view = overlay(m.canvas, "LeaderBoard");
    GameObject& board = ui::card(view, "LeaderBoardPannel", {0, 0}, {720, 560}, style::kCard);
    m.handler.LeaderBoardPannel = board;
    heading(board, "SURVIVORS", -230);
    auto* table = board.AddComponent<LocalLeaderboard>();
    table->view = view;
    for (int i = 0; i < kLeaderboardRows; ++i) {
        // Rows are 58 apart and 54 high, which leaves a gap of 4; the six run from y = -160 to
        // 130. The first is coloured differently to mark the top place.
        GameObject& row =
            ui::card(board, "Row" + std::to_string(i + 1), {0, -160.0f + i * 58}, {640, 54},
                     i == 0 ? style::kAccentDeep : style::kCardRaised, false);
        auto& text = ui::label(row, "Text", "", {0, 0}, {600, 50},
                               {.fontSize = style::kBodySize,
                                .bold = true,
                                .color = style::kText,
                                .alignment = engine::TextAnchor::MiddleLeft});
        // Added from top to bottom, so the index in `rows` is the place on the board. The texts
        // are empty until the table fills them.
        table->rows.emplace_back(&text);
    }
    ui::button(board, "Close", "CLOSE", {0, 226}, {220, ui::kTapSide}, style::kAccent)
        .addListener(*table, "Close");
}

// Must come after `infoPanel` and `settingsPanel`: it copies their panels from the main handler,
// which would still be unset before those calls. `Logo` has to be there too, since it is
// dereferenced.
void backKeyDialog(Menu& m) {
    GameObject& dialog = overlay(m.canvas, "ExitDialog");
    GameObject& card = ui::card(dialog, "Card", {0, 0}, {560, 300}, style::kCard);
    heading(card, "QUIT ZEDFALL?", -80);
    // Added to the canvas because the dialog starts inactive and something outside it has to bring
    // it up. Both answers go to this component, unlike in `exitPanel`, where QUIT goes to the main
    // handler.
    auto* exit = m.canvas.AddComponent<ExitPanel>();
    exit->exitDialog = dialog;
    exit->logo = m.handler.Logo->gameObject();
    exit->infoPanel = m.handler.InfoPannel;
    exit->settingPanel = m.handler.SettingPanel;
    ui::button(card, "Yes", "QUIT", {-120, 60}, {200, ui::kTapSide}, style::kDanger, "exit")
        .addListener(*exit, "Yes");
    ui::button(card, "No", "STAY", {120, 60}, {200, ui::kTapSide}, style::kGood)
        .addListener(*exit, "No");
}

} // namespace scenes::main_menu
