/*
 * Builds the loading screen as a canvas of UI elements and hands the changing ones, with the
 * progress record, to a LoadingScriptHandler on that canvas. buildLoadingScreen() makes the screen
 * alone; buildLoadingScene() adds the clip registry first. The handler is wired last because it
 * refers to elements that must already exist.
 */
#include "engine/time/Time.h"
#include "game/menus/LoadingScriptHandler.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/content/Palette.h"

#include <array>

namespace scenes {

namespace {

namespace palette = content::palette;

const engine::Color kTipPlate = engine::Color::rgb(0x15101f).withAlpha(0.92f);

// The 6 must match the list: more entries fail to compile, and fewer leave null pointers that
// could be picked. The coins and seconds are plain text, with nothing here tying them to the
// game's own values.
constexpr std::array<const char*, 6> kTips{
    "Tip: a zombie that hears you turns around. Keep your distance and aim for the head.",
    "Tip: every kill in a level earns 50 coins when the level ends.",
    "Tip: spend coins on the weapon screen to unlock stronger guns.",
    "Tip: when time runs out, a short video buys you another 60 seconds.",
    "Tip: reload behind cover; they never stop coming.",
    "Tip: finish a level to open the next one.",
};

const engine::Color kCard = palette::mix(palette::kSkyZenith, engine::Color::rgb(0x000000), 0.35f);

} // namespace

void buildLoadingScreen(engine::World& world) {
    engine::GameObject& canvas = ui::canvas(world, "LoadingCanvas");
    ui::duskBackdrop(canvas);

    // The box hugs the letters, so the big banner in the top left corner stays off it.
    engine::GameObject& title = ui::element(canvas, "Title", {0, -170}, {640, 150});
    ui::label(title, "ZEDFALL",
              {.fontSize = 128, .bold = true, .color = palette::kSkyGlow, .outline = true});
    engine::GameObject& logo = ui::element(canvas, "Logo", {0, -85}, {380, 10});
    ui::shape(logo, palette::kBlood, engine::Image::Shape::Rounded, 5);

    engine::GameObject& frame = ui::element(canvas, "LoadingBarFrame", {0, 130}, {780, 40});
    // The 20 is half the frame's height of 40, which makes the ends fully round; change the two
    // together.
    engine::Image& frameImage = ui::shape(frame, kCard, engine::Image::Shape::Rounded, 20);
    frameImage.borderColor = palette::kSkyGlow;
    frameImage.borderWidth = 2;
    engine::GameObject& bar = ui::fill(frame, "LoadingBar", 6);
    engine::Image& fill = ui::shape(bar, palette::kSkyHorizon, engine::Image::Shape::Rounded, 14);
    // Filled with a horizontal method lets fillAmount set how much of the bar's width is drawn, so
    // at 0 it starts empty.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;

    engine::GameObject& count = ui::element(canvas, "CountText", {0, 185}, {240, 44});
    engine::Text& countText = ui::label(count, "0%", {.fontSize = 30, .bold = true});

    // The tip sits on its own plate: bare letters vanish over the skyline.
    engine::GameObject& tip = ui::card(canvas, "Tip", {0, 300}, {1160, 60}, kTipPlate);
    // Relies on ui::card() having put an Image on the plate; with this off, the plate does not
    // catch pointer input.
    tip.GetComponent<engine::Image>()->raycastTarget = false;
    // The frame number picks the tip: frame 13 gives 13 % 6 = 1, the second in the list.
    ui::label(tip, kTips[engine::Time::frameCount() % kTips.size()],
              {.fontSize = 28, .color = palette::kTrim});

    LoadingScriptHandler& handler = *canvas.AddComponent<LoadingScriptHandler>();
    // This is the inner bar that carries the fill, not the frame around it.
    handler.loading = bar;
    handler.Gdata = progressRecord();
    handler.title = title;
    handler.logo = logo;
    handler.CountText = countText;
}

void buildLoadingScene(engine::World& world) {
    addClipRegistry(world);
    buildLoadingScreen(world);
}

} // namespace scenes
