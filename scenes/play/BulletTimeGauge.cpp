/*
 * Builds the bullet time readout and joins it to the player: a meter component goes on the player
 * object, receives the bar's fill image, and is then handed to rig.fps.
 */
#include "scenes/play/BulletTimeGauge.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/BulletTimeMeter.h"
#include "game/player/FPSPlayer.h"
#include "scenes/SceneUi.h"
#include "scenes/play/PlayerRig.h"

namespace scenes::levels {

namespace {

using engine::Vec2;

const engine::Color kPanel{0, 0, 0, 0.45f};
const engine::Color kMeter = engine::Color::rgb(0x5fc8ff);
const engine::Color kMeterBack = engine::Color::rgb(0x14303e);

/// Under the health panel: a caption and a bar that empties as bullet time runs.
engine::Image& bulletTimeBar(engine::GameObject& root) {
    engine::GameObject& panel = root.world().create("BulletTime", &root);
    panel.AddComponent<engine::RectTransform>()->anchor({0, 1}, {28, -108}, {290, 40});
    ui::shape(panel, kPanel, engine::Image::Shape::Rounded, 14);
    ui::label(panel, "BulletTimeLabel", "SLOW-MO", {-72, 0}, {120, 30},
              {.fontSize = 22, .bold = true, .outline = true, .wrap = false});
    // The caption spans -132 to -12 and the bar -1 to 129, so they stay apart and inside the
    // panel's half width of 145.
    engine::GameObject& back = ui::element(panel, "BulletTimeBack", {64, 0}, {130, 14});
    ui::shape(back, kMeterBack, engine::Image::Shape::Rounded, 7);
    engine::Image& fill =
        ui::shape(ui::fill(back, "BulletTimeFill"), kMeter, engine::Image::Shape::Rounded, 7);
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

} // namespace

// Both rig.player and rig.fps must be set before this call, since both are dereferenced. Each call
// adds another meter and another bar, so call it once per player.
void buildBulletTimeGauge(engine::GameObject& root, const PlayerRig& rig) {
    auto* meter = rig.player->AddComponent<BulletTimeMeter>();
    meter->fill = &bulletTimeBar(root);
    rig.fps->bulletTimeMeter = meter;
}

} // namespace scenes::levels
