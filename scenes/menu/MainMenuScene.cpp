// The main menu: the logo, the name card, the standing, the pulsing Play button and the menu's
// buttons over a dusk sky, and the social panel; the other panels come from MainMenuPanels.

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CompanyInfo.h"
#include "game/menus/GeneralSharing.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/MenuStyle.h"
#include "game/menus/ProgressSummary.h"
#include "game/menus/SaveWarning.h"
#include "game/menus/Share.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/menu/MainMenuPanels.h"

#include <array>

namespace {

namespace style = menu_style;
namespace ui = scenes::ui;
using engine::Button;
using engine::GameObject;
using engine::Vec2;
using namespace scenes::main_menu;

constexpr Vec2 kScreen{1280, 720};

void backdrop(GameObject& canvas) {
    ui::fill(canvas, "Sky", style::kBackdrop);
    // Twice the reference width, so a wider phone's canvas still shows them edge to edge.
    ui::shape(ui::element(canvas, "Band", {0, 140}, {2 * kScreen.x, 260}), style::kBackdropBand);
    ui::shape(ui::element(canvas, "Horizon", {0, 300}, {2 * kScreen.x, 120}), style::kHorizon);
    ui::shape(ui::element(canvas, "Moon", {420, -200}, {150, 150}), style::kAccent.withAlpha(0.85f),
              engine::Image::Shape::Circle)
        .raycastTarget = false;
    // A broken skyline of ruined blocks against the glow.
    constexpr std::array<Vec2, 7> kBlocks{
        {{-560, 90}, {-430, 150}, {-300, 60}, {240, 120}, {360, 70}, {480, 170}, {590, 100}}};
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        GameObject& block =
            ui::element(canvas, "Ruin" + std::to_string(i), {kBlocks[i].x, 360 - kBlocks[i].y / 2},
                        {110, kBlocks[i].y});
        ui::shape(block, style::kBackdrop).raycastTarget = false;
    }
}

void logo(Menu& m) {
    GameObject& logo = ui::element(m.canvas, "Logo", {0, -240}, {700, 150});
    engine::Image& image =
        ui::shape(logo, style::kCard.withAlpha(0.0f), engine::Image::Shape::Rounded);
    image.raycastTarget = false;
    // The title's box hugs its letters, so the top right banner beside it on a 16:9 screen
    // stays off it.
    ui::label(logo, "Title", "ZEDFALL", {0, -20}, {600, 110},
              {.fontSize = 104, .bold = true, .color = style::kAccent, .outline = true});
    ui::label(logo, "Tagline", "SURVIVE THE DUSK", {0, 56}, {560, 40},
              {.fontSize = style::kBodySize, .bold = true, .color = style::kGlow});
    m.handler.Logo = &image;
}

void nameCard(Menu& m, Button& rename) {
    GameObject& card = ui::card(m.canvas, "PlayerCard", {-470, -310}, {300, 72}, style::kCard);
    // The player's name stays in view behind the menu's panels: no banner may cover it.
    card.GetComponent<engine::RectTransform>()->keepClearOfOverlays = true;
    ui::icon(card, "Badge", "star", {-112, 0}, 40, style::kGlow);
    // A long name takes a second line rather than running out of the card.
    auto& name = ui::label(card, "NameText", "Survivor", {26, 0}, {236, 64},
                           {.fontSize = style::kLabelSize,
                            .bold = true,
                            .color = style::kText,
                            .alignment = engine::TextAnchor::MiddleLeft});
    m.handler.NameText = &name;
    rename.addListener(m.handler, "ChangeNameButtonClick");
}

/// Coins and the highest open level, under the name card.
void progressCard(Menu& m) {
    GameObject& card = ui::card(m.canvas, "ProgressCard", {-450, -140}, {340, 60}, style::kCard);
    // The coins and the level read as two words: a gap between their boxes.
    ui::icon(card, "CoinIcon", "coin", {-140, 0}, 34, style::kGlow);
    auto& coins = ui::label(card, "CoinsText", "0", {-58, 0}, {110, 50},
                            {.fontSize = style::kLabelSize,
                             .bold = true,
                             .color = style::kText,
                             .alignment = engine::TextAnchor::MiddleLeft,
                             .wrap = false});
    auto& level = ui::label(card, "LevelText", "LEVEL 1", {87, 0}, {140, 50},
                            {.fontSize = style::kLabelSize,
                             .bold = true,
                             .color = style::kGlow,
                             .alignment = engine::TextAnchor::MiddleRight,
                             .wrap = false});
    auto* summary = card.AddComponent<ProgressSummary>();
    summary->coins = &coins;
    summary->level = &level;
}

void mainButtons(Menu& m) {
    GameObject& panel = ui::fill(m.canvas, "MainMenuPannel");
    m.handler.MainMenuPannel = panel;

    Button& play =
        ui::button(panel, "PlayButton", "PLAY", {0, 20}, {380, 124}, style::kAccent, "play");
    play.addListener(m.handler, "PlayButtonClick");
    m.handler.PlayButton = play.gameObject();

    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
        const char* op;
        float x;
    };
    constexpr std::array<Entry, 3> kRow{
        {{"WeaponButton", "ARMOURY", "rifle", "ONWeaponbtnClick", -260},
         {"TutorialButton", "HOW TO", "info", "TutorialButtonClick", 0},
         {"LeaderboardButton", "RANKS", "trophy", "LeaderBoardButtonClick", 260}}};
    for (const Entry& e : kRow) {
        Button& b = ui::button(panel, e.name, e.caption, {e.x, 158}, {250, ui::kTapSide},
                               style::kCardRaised, e.icon);
        b.addListener(m.handler, e.op);
        if (std::string_view(e.name) == "LeaderboardButton")
            m.handler.LeaderboardButton = &b;
    }
    Button& more = ui::button(panel, "MoreGames", "MORE GAMES", {-150, 266}, {260, ui::kTapSide},
                              style::kCard);
    more.addListener(m.handler, "MoreGamesButtonClick");
    Button& rate = ui::button(panel, "RateUs", "RATE US", {150, 266}, {260, ui::kTapSide},
                              style::kCard, "star");
    rate.addListener(m.handler, "RateUsButtonClick");

    Button& rename = ui::button(m.canvas, "ChangeNameButton", "RENAME", {-510, -222},
                                {150, ui::kTapSide}, style::kAccentDeep);
    nameCard(m, rename);
    progressCard(m);

    Button& settings =
        ui::roundButton(m.canvas, "SettingButton", "gear", {570, -210}, 84, style::kCardRaised);
    settings.addListener(m.handler, "SettingBtn");
    m.handler.SettingButton = settings.gameObject();
    Button& share =
        ui::roundButton(panel, "ShareButton", "share", {570, -110}, 84, style::kCardRaised);
    share.addListener(m.handler, "ShareButtonClick");
    Button& exit = ui::roundButton(panel, "ExitButton", "exit", {570, -10}, 84, style::kDanger);
    exit.addListener(m.handler, "ExitButtonClick");
}

// Hidden while saving works; shown over the menu's middle when it does not, clear of the cards
// on the left and the round buttons on the right, on two lines where it needs them.
void saveWarning(Menu& m) {
    GameObject& holder = ui::element(m.canvas, "SaveWarning", {0, -105}, {600, 80});
    GameObject& note = ui::card(holder, "Note", {0, 0}, {600, 80}, style::kDanger);
    auto& text = ui::label(note, "NoteText", "", {0, 0}, {570, 74},
                           {.fontSize = style::kBodySize, .bold = true, .color = style::kText});
    auto* warning = holder.AddComponent<SaveWarning>();
    warning->Note = note;
    warning->NoteText = &text;
    note.SetActive(false);
}

void socialGroup(Menu& m) {
    // A shade under the card takes every tap that misses it: the panel is modal.
    GameObject& shade = overlay(m.canvas, "Socialmediabutton");
    m.handler.Socialmediabutton = shade;
    GameObject& group = ui::card(shade, "SocialCard", {0, 0}, {600, 520}, style::kCard);
    heading(group, "SPREAD THE WORD", -215).fontSize = style::kBodySize;

    auto* company = group.AddComponent<CompanyInfo>();
    company->FacebookLink = "https://www.facebook.com/zedfallgame";
    company->FacebookPageNumber = "104729384756102";
    company->TwitterLink = "https://twitter.com/zedfallgame";
    company->TwitterPageId = "1498237461029384192";
    company->YoutubeLink = "https://www.youtube.com/@zedfallgame";
    auto* share = group.AddComponent<Share>();
    share->_body = "I'm holding the line in Zedfall. Think you can outlast the dusk? "
                   "https://play.google.com/store/apps/details?id=com.zedfall.game";
    auto* picture = group.AddComponent<GeneralSharing>();

    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
        engine::Component* target;
        const char* op;
    };
    const std::array<Entry, 7> kEntries{{
        {"Facebook", "FACEBOOK", "share", company, "LikeUsFaceBook"},
        {"Twitter", "TWITTER", "share", company, "LikeUsTwitter"},
        {"YouTube", "YOUTUBE", "play", company, "LikeUsYoutube"},
        {"ShareText", "SHARE", "share", share, "ShareSimpleText"},
        {"SharePicture", "SCREENSHOT", "camera", picture, "OnShareTextWithImage"},
        {"Privacy", "PRIVACY", "info", &m.handler, "Privacy"},
        {"Close", "CLOSE", "exit", &m.handler, "Cross"},
    }};
    // Two columns of finger-sized buttons, the last (CLOSE) alone in the middle below them.
    constexpr float kTop = -120, kRowStep = 96, kColumn = 140;
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& e = kEntries[i];
        bool alone = i + 1 == kEntries.size() && i % 2 == 0;
        float column = alone ? 0 : (i % 2 == 0 ? -kColumn : kColumn);
        float y = kTop + kRowStep * float(i / 2);
        Button& b =
            ui::button(group, e.name, e.caption, {column, y}, {270, ui::kTapSide},
                       e.target == &m.handler ? style::kCardRaised : style::kAccentDeep, e.icon);
        b.addListener(*e.target, e.op);
    }
}

} // namespace

namespace scenes {

void buildMainMenuScene(engine::World& world) {
    addClipRegistry(world);
    GameObject& canvas = ui::canvas(world, "MainMenuCanvas");
    auto* handler = canvas.AddComponent<MainMenuHandler>();
    handler->Gdata = progressRecord();
    handler->RateUsAndriod = "https://play.google.com/store/apps/details?id=com.zedfall.game";
    handler->MoreAppAndriod = "https://play.google.com/store/apps/dev?id=5700313618786177705";
    Menu m{canvas, *handler};
    backdrop(canvas);
    logo(m);
    mainButtons(m);
    saveWarning(m);
    socialGroup(m);
    leaderboard(m);
    infoPanel(m);
    settingsPanel(m);
    exitPanel(m);
    namePanel(m);
    tutorialPanel(m);
    backKeyDialog(m);
}

} // namespace scenes
