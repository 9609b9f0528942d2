/*
 * Lays out the level canvas: the dusk backdrop and four buttons. Every button is handed the same
 * RouteStop together with the name of the operation it stands for.
 */
#include "game/core/RouteStop.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/content/Palette.h"

namespace scenes {

namespace {
namespace palette = content::palette;
constexpr engine::Vec2 kButtonSize{260, 76};
} // namespace

void buildPlayScene(engine::World& world) {
    addClipRegistry(world);
    engine::GameObject& canvas = ui::canvas(world, "LevelCanvas");
    ui::duskBackdrop(canvas);
    // Created ahead of the buttons because each of them takes a reference to it.
    RouteStop& route = *canvas.AddComponent<RouteStop>();

    ui::button(canvas, "MainMenu", "MAIN MENU", {-300, 250}, kButtonSize, palette::kRoofSlate,
               route, "OnMainMenuButtonClick");
    ui::button(canvas, "Menu", "MENU", {-300, 150}, kButtonSize, palette::kRoofSlate, route,
               "Menu");
    ui::button(canvas, "Restart", "RESTART", {0, 250}, kButtonSize, palette::kGunGrey, route,
               "OnRestartLevel");
    ui::button(canvas, "next", "NEXT LEVEL", {300, 250}, kButtonSize, palette::kRed, route,
               "OnNextLevel");
}

} // namespace scenes
