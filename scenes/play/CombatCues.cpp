/*
 * Builds two additions to the play HUD and connects them to the components that drive them. The
 * head-shot marker is laid out hidden, and a HeadShotCue on an object of its own receives the ring
 * and the sound. The slow-motion bar comes next: its fill goes to a BulletTimeMeter added to the
 * player, and the rig's fps component is then pointed at that meter.
 */
#include "scenes/play/CombatCues.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/BulletTimeMeter.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/HeadShotCue.h"
#include "scenes/SceneUi.h"
#include "scenes/content/Sounds.h"
#include "scenes/play/PlayerRig.h"

namespace scenes::levels {

namespace {

using engine::Vec2;

const engine::Color kPanel{0, 0, 0, 0.45f};
// Gold, and larger than the body-hit ring: a head shot reads apart at a glance.
const engine::Color kHeadShotGold = engine::Color::rgb(0xffc531);
// The ring's inner radius is 66 / 2 - 6 = 27 and the dot's radius is 7, which leaves 20 clear
// units between them.
constexpr float kHeadShotSize = 66;
constexpr float kHeadShotRing = 6;
constexpr float kHeadShotDot = 14;
const engine::Color kMeter = engine::Color::rgb(0x5fc8ff);
const engine::Color kMeterBack = engine::Color::rgb(0x14303e);

void headShotMarker(engine::GameObject& root, engine::World& world) {
    engine::GameObject& marker =
        ui::element(root, "HeadShotMarker", {0, 0}, {kHeadShotSize, kHeadShotSize});
    engine::Image& ring =
        ui::shape(marker, engine::Color{0, 0, 0, 0}, engine::Image::Shape::Circle);
    ring.borderColor = kHeadShotGold;
    ring.borderWidth = kHeadShotRing;
    ring.raycastTarget = false;
    engine::GameObject& dot =
        ui::element(marker, "HeadShotDot", {0, 0}, {kHeadShotDot, kHeadShotDot});
    ui::shape(dot, kHeadShotGold, engine::Image::Shape::Circle).raycastTarget = false;
    // The cue sits outside the marker's tree, so switching the marker off below leaves the cue's
    // own object active.
    auto* cue = world.create("HeadShotCue").AddComponent<HeadShotCue>();
    cue->marker = &ring;
    cue->sound = content::headShot();
    marker.SetActive(false);
}

/// Under the health panel: a caption and a bar that empties as bullet time runs.
engine::Image& bulletTimeBar(engine::GameObject& root) {
    engine::GameObject& panel = root.world().create("BulletTime", &root);
    // Shares the health panel's anchor and left inset. That panel's offset of 28 and height of 70
    // reach 98, so 108 starts this one 10 units above it.
    panel.AddComponent<engine::RectTransform>()->anchor({0, 1}, {28, -108}, {290, 40});
    ui::shape(panel, kPanel, engine::Image::Shape::Rounded, 14);
    ui::label(panel, "BulletTimeLabel", "SLOW-MO", {-72, 0}, {120, 30},
              {.fontSize = 22, .bold = true, .outline = true, .wrap = false});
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

void buildCombatCues(engine::GameObject& root, const PlayerRig& rig) {
    headShotMarker(root, root.world());
    // Both rig.player and rig.fps are dereferenced here, so the rig must be filled in before this
    // call.
    auto* meter = rig.player->AddComponent<BulletTimeMeter>();
    meter->fill = &bulletTimeBar(root);
    rig.fps->bulletTimeMeter = meter;
}

} // namespace scenes::levels
