// The level selection: ten level cards in two rows, locked until the level before is won, and
// the endless horde's button, locked until the last level is won.

#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/menus/LevelSelectionHandler.h"
#include "game/menus/LockedLevelHint.h"
#include "game/menus/MenuStyle.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"

#include <string>

namespace {

namespace style = menu_style;
namespace ui = scenes::ui;
using engine::GameObject;

constexpr int kColumns = 5;
constexpr float kCardSize = 170;
constexpr float kGap = 34;
constexpr engine::Vec2 kHordeSize{280, ui::kTapSide};

GameObject& levelCard(GameObject& grid, LevelSelectionHandler& handler, LockedLevelHint& locked,
                      int level) {
    int column = (level - 1) % kColumns;
    int row = (level - 1) / kColumns;
    float x = (column - (kColumns - 1) / 2.0f) * (kCardSize + kGap);
    float y = (row - 0.5f) * (kCardSize + kGap);
    engine::Button& button = ui::button(grid, "Level" + std::to_string(level), "", {x, y},
                                        {kCardSize, kCardSize}, style::kCardRaised);
    GameObject& card = button.gameObject();
    // Child 0 is the number; child 1 must be the lock marker.
    // The caption over the number, so the card reads "LEVEL 1" from the top.
    ui::label(card, "Number", std::to_string(level), {0, 6}, {kCardSize, 76},
              {.fontSize = 72, .bold = true, .color = style::kText});
    GameObject& lock = ui::element(card, "Lock", {0, 0}, {kCardSize, kCardSize});
    ui::shape(lock, style::kBackdrop.withAlpha(0.78f), engine::Image::Shape::Rounded,
              style::kRadius);
    // A tap on the lock says what opens the level.
    lock.AddComponent<engine::Button>()->addListener(locked, "Explain", static_cast<double>(level));
    // Tucked in the corner, clear of a two-digit number, so the dimmed number still reads.
    ui::icon(lock, "Icon", "lock", {kCardSize / 2 - 24, -kCardSize / 2 + 24}, 30, style::kTextDim);
    ui::label(card, "Caption", "LEVEL", {0, -50}, {kCardSize, 36},
              {.fontSize = style::kBodySize - 4, .bold = true, .color = style::kGlow});
    // A won level's stars and best time, written when the screen opens.
    handler.LevelMarks.emplace_back(&ui::label(
        card, "Mark", "", {0, 60}, {kCardSize - 16, 30},
        {.fontSize = style::kBodySize - 4, .bold = true, .color = style::kGlow, .wrap = false}));
    button.interactable = false;
    button.addListener(handler, "LevelButtonPressed", static_cast<double>(level));
    return card;
}

/// The endless horde's button, under the levels, locked like a level.
GameObject& hordeButton(GameObject& canvas, LevelSelectionHandler& handler,
                        LockedLevelHint& locked) {
    engine::Button& button =
        ui::button(canvas, "Horde", "HORDE", {0, 310}, kHordeSize, style::kAccentDeep);
    GameObject& horde = button.gameObject();
    // Child 0 is the caption; child 1 must be the lock marker.
    GameObject& lock = ui::element(horde, "Lock", {0, 0}, kHordeSize);
    ui::shape(lock, style::kBackdrop.withAlpha(0.78f), engine::Image::Shape::Rounded,
              style::kRadius);
    lock.AddComponent<engine::Button>()->addListener(locked, "ExplainHorde");
    // Right of the caption, so the dimmed word still reads.
    ui::icon(lock, "Icon", "lock", {kHordeSize.x / 2 - 32, 0}, 30, style::kTextDim);
    button.interactable = false;
    button.addListener(handler, "HordeButtonPressed");
    return horde;
}

} // namespace

namespace scenes {

void buildLevelSelectionScene(engine::World& world) {
    addClipRegistry(world);

    GameObject& canvas = ui::canvas(world, "LevelSelectionCanvas");
    ui::fill(canvas, "Sky", style::kBackdrop);
    // Wider than the reference, for the canvas of a wider phone.
    ui::shape(ui::element(canvas, "Band", {0, 250}, {2560, 220}), style::kBackdropBand);
    auto* handler = canvas.AddComponent<LevelSelectionHandler>();
    handler->Gdata = progressRecord();

    ui::label(
        canvas, "Title", "CHOOSE YOUR NIGHT", {-35, -290}, {640, 76},
        {.fontSize = style::kTitleSize, .bold = true, .color = style::kAccent, .outline = true});
    auto* locked = canvas.AddComponent<LockedLevelHint>();
    locked->hint = &ui::label(canvas, "Hint", "Win a level to open the next one", {0, -232},
                              {900, 40}, {.fontSize = style::kBodySize, .color = style::kTextDim});
    GameObject& grid = ui::card(canvas, "Levels", {0, 30}, {1080, 460}, style::kCard);
    for (int level = 1; level <= GameData::kLevelCount; ++level)
        handler->LevelObjs.emplace_back(&levelCard(grid, *handler, *locked, level));
    handler->HordeButton = hordeButton(canvas, *handler, *locked);

    ui::button(canvas, "Back", "BACK", {-535, -290}, {160, ui::kTapSide}, style::kCardRaised)
        .addListener(*handler, "BackButtonClick");
}

} // namespace scenes
