/*
 * Sets up the endless mode on a level scene whose arena and controller already exist. One
 * HordeMode object receives the player, the arena's size, the HUD total, the first wave's group
 * and a spawn function, then handles to a wave label and a result panel that both start hidden.
 * The spawn function outlives the setup call and puts newcomers in the same group as the first
 * wave.
 */
#include "scenes/play/HordePanels.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/level/HordeMode.h"
#include "game/level/UIManager.h"
#include "game/menus/MenuStyle.h"
#include "scenes/SceneUi.h"
#include "scenes/play/ZombieFigure.h"

#include <string>

namespace scenes::level {

namespace {

namespace style = menu_style;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCard{620, 500};
constexpr Vec2 kButton{250, 76};
constexpr Vec2 kRow{420, 56};
constexpr int kWaveTextSize = 30;
constexpr int kValueSize = 44;
constexpr int kZombieLooks = 8;

/// A line of the result: the caption left, its value right; returns the value's label.
engine::Text& resultRow(GameObject& card, const std::string& name, const std::string& caption,
                        float y) {
    // Two 200-wide labels centred at -110 and 110 span -210 to -10 and 10 to 210, which fills the
    // 420-wide row and leaves a gap of 20.
    GameObject& row = ui::element(card, name, {0, y}, kRow);
    ui::label(row, "Caption", caption, {-110, 0}, {200, kRow.y},
              {.fontSize = style::kBodySize,
               .bold = true,
               .color = style::kTextDim,
               .alignment = engine::TextAnchor::MiddleLeft});
    return ui::label(row, "Value", "0", {110, 0}, {200, kRow.y},
                     {.fontSize = kValueSize,
                      .bold = true,
                      .color = style::kText,
                      .alignment = engine::TextAnchor::MiddleRight,
                      .wrap = false});
}

// Offsets run from the card's centre with y growing downward. The card reaches from -250 to 250,
// the rows end at -32, the coin box spans -20 to 60 and the buttons 112 to 188, so a taller row or
// box needs the others moved.
void resultPanel(HordeMode& horde, const HordeInputs& in) {
    GameObject& root = ui::fill(in.canvas, "HordeResultPanel", style::kShade);
    GameObject& card = ui::card(root, "Frame", {0, 0}, kCard, style::kCard);
    ui::label(
        card, "Title", "THE HORDE WINS", {0, -195}, {540, 52},
        {.fontSize = style::kHeadingSize, .bold = true, .color = style::kDanger, .outline = true});
    horde.killsText = resultRow(card, "Kills", "KILLS", -120);
    horde.bestText = resultRow(card, "Best", "BEST", -60);
    GameObject& coins = ui::card(card, "CoinImage", {0, 20}, {300, 80}, style::kCardRaised, false);
    ui::icon(coins, "Coin", "coin", {-90, 0}, 52, style::kGlow);
    horde.coinText = ui::label(coins, "CoinText", "0", {40, 0}, {170, 70},
                               {.fontSize = kValueSize,
                                .bold = true,
                                .color = style::kGlow,
                                .alignment = engine::TextAnchor::MiddleLeft,
                                .wrap = false});
    // The handlers are given as strings, so renaming either method on the controller means
    // changing the name here too.
    ui::button(card, "Restart", "RESTART", {-140, 150}, kButton, style::kAccent, "restart")
        .addListener(in.controller, "OnRestartLevel");
    ui::button(card, "Menu", "MENU", {140, 150}, kButton, style::kCardRaised, "home")
        .addListener(in.controller, "OnMainMenuButtonClick");
    root.SetActive(false);
    horde.resultPanel = root;
}

/// "WAVE n" in the level timer's card, which the horde has no use for otherwise.
void waveBanner(HordeMode& horde, GameObject& timerCard) {
    engine::Text& text =
        ui::label(timerCard, "Wave", "", {0, 0}, {170, 56},
                  {.fontSize = kWaveTextSize, .bold = true, .color = style::kGlow, .wrap = false});
    // Only the label's own object is switched off, not the timer card around it. The banner and
    // text handles below refer to this same object.
    text.gameObject().SetActive(false);
    horde.waveBanner = text.gameObject();
    horde.waveText = text;
}

/// Newcomers are as tough and quick as the arena's own zombies.
HordeMode::Spawner spawner(engine::World& world, const HordeInputs& in) {
    // The returned function is kept after this call, so it copies the tuning and the pointers
    // instead of holding on to the inputs. The world is captured by reference and must outlive it.
    // The arena needs its "Zombies" child, because the group is dereferenced at each spawn.
    const levels::Horde& h = in.arenaPlan.horde;
    const levels::ZombieTuning tuning{h.hitPoints, h.chaseRadius, h.catchRadius, h.walkSpeed,
                                      h.runSpeed};
    GameObject* group = in.arena.transform().Find("Zombies");
    engine::GameObject* player = in.context.player;
    engine::Text* killCount = in.context.killCount;
    return
        [&world, group, tuning, player, killCount](engine::Vec3 at, int n) -> engine::GameObject& {
            // The index n counts from zero: n = 9 gives "horde zombie 10" with look 9 % 8 = 1. The
            // zero after the position gives newcomers one common heading, where the level's own
            // zombies are turned by index. Kind and first waypoint keep the defaults of
            // ZombieSetup.
            levels::ZombieSetup setup{"horde zombie " + std::to_string(n + 1),
                                      n % kZombieLooks,
                                      at,
                                      0,
                                      tuning,
                                      player,
                                      killCount};
            return levels::buildZombie(world, *group, setup);
        };
}

} // namespace

// Call this once the arena's content is built and the controller's TimerObject is set, since the
// wave label is created inside that object.
void buildHordeMode(engine::World& world, const HordeInputs& in) {
    auto& horde = *world.create("HordeMode").AddComponent<HordeMode>();
    horde.arenaHalfSize = in.arenaPlan.halfSize;
    horde.player = in.context.player;
    horde.TimerObject = in.controller.TimerObject;
    horde.killTotal = in.killTotal;
    horde.firstWave = in.arena.transform().Find("Zombies");
    horde.spawn = spawner(world, in);
    waveBanner(horde, *in.controller.TimerObject);
    resultPanel(horde, in);
}

} // namespace scenes::level
