#include "scenes/play/CombatHud.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/AmmoNotice.h"
#include "game/player/HitMarker.h"
#include "game/player/PickupBeacons.h"
#include "game/zombie/ThreatWarning.h"
#include "game/zombie/ZombieFinder.h"
#include "scenes/SceneUi.h"
#include "scenes/content/Palette.h"
#include "scenes/content/Sounds.h"

namespace scenes::levels {

namespace {

namespace pal = content::palette;
using engine::Vec2;

const engine::Color kPanel{0, 0, 0, 0.45f};
const engine::Color kHealth = engine::Color::rgb(0xc8322a);
const engine::Color kHealthBack = engine::Color::rgb(0x3a1614);
const engine::Color kCrosshair{1, 1, 1, 0.85f};
const engine::Color kPain = engine::Color::rgb(0xb01010, 0);
const engine::Color kHitDirection = engine::Color::rgb(0xe01818, 0);
const engine::Color kThreatDirection = engine::Color::rgb(0xffa020, 0);
const engine::Color kScopeDark{0, 0, 0, 1};
const engine::Color kClear{0, 0, 0, 0};
const engine::Color kHitMark{1, 1, 1, 0.95f};
const engine::Color kHeadMark = engine::Color::rgb(0xffc83a);
const engine::Color kKillMark = engine::Color::rgb(0xff3a2a);
const engine::Color kFinderBack{0.08f, 0.02f, 0.02f, 0.7f};
const engine::Color kFinderMark = engine::Color::rgb(0xff5a3a);
// More than the level's "few left": a quiet spell shows the nearest of a larger crowd.
constexpr int kZombieMarkers = 6;
constexpr Vec2 kFinderSize{112, 40};
const engine::Color kAmmoMark = engine::Color::rgb(0xffb020);
const engine::Color kPickupWord = engine::Color::rgb(0x9cff6a);
// The nearest few: a street strewn with drops would otherwise be a wall of marks.
constexpr int kPickupMarks = 2;
constexpr Vec2 kPickupSize{176, 40};
// The canvas is 1280 x 720: the lens square takes the full height in the middle.
constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;
constexpr float kLensRadius = 330;
// A ring reaching past the square's corners darkens all of it outside the lens.
constexpr float kRingRadius = 520;
constexpr float kReticleWidth = 2;
constexpr float kReticleDot = 8;

engine::GameObject& corner(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 offset,
                           Vec2 size) {
    engine::GameObject& object = parent.world().create(name, &parent);
    object.AddComponent<engine::RectTransform>()->anchor(anchor, offset, size);
    return object;
}

void healthPanel(engine::GameObject& root, CombatHud& hud) {
    engine::GameObject& panel = corner(root, "Health", {0, 1}, {28, -28}, {360, 70});
    ui::shape(panel, kPanel, engine::Image::Shape::Rounded, 18);
    engine::GameObject& icon = ui::element(panel, "HealthIcon", {-145, 0}, {40, 40});
    ui::shape(icon, kHealth, engine::Image::Shape::Icon).icon = "heart";
    engine::GameObject& back = ui::element(panel, "HealthBarBack", {10, 0}, {190, 22});
    ui::shape(back, kHealthBack, engine::Image::Shape::Rounded, 11);
    engine::GameObject& bar = ui::fill(back, "HealthBarImage");
    engine::Image& fill = ui::shape(bar, kHealth, engine::Image::Shape::Rounded, 11);
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    // A full bar is 200 hit points; the player starts at 100.
    fill.fillAmount = 0.5f;
    hud.healthBar = &fill;
    engine::GameObject& number = ui::element(panel, "HealthText", {138, 0}, {70, 50});
    hud.healthText = &ui::label(number, "100", {.fontSize = 32, .bold = true, .outline = true});
}

void ammoPanel(engine::GameObject& root, CombatHud& hud) {
    // Top right, under the banner: the fire and aim buttons take the bottom right.
    engine::GameObject& panel = corner(root, "Ammo", {1, 0}, {-28, 84}, {230, 70});
    ui::shape(panel, kPanel, engine::Image::Shape::Rounded, 18);
    engine::GameObject& text = ui::fill(panel, "AmmoText", 8);
    hud.ammoText = &ui::label(text, "", {.fontSize = 34, .bold = true, .outline = true});
    // Under the panel: what the last pickup gave, for a moment.
    engine::GameObject& notice = corner(root, "AmmoNotice", {1, 0}, {-28, 162}, {230, 40});
    auto& line = ui::label(notice, "",
                           {.fontSize = 26, .bold = true, .color = kPickupWord, .outline = true});
    // The panel, always shown, carries what hides and shows the line.
    panel.AddComponent<AmmoNotice>()->line = line;
}

void crosshair(engine::GameObject& root) {
    engine::GameObject& centre = ui::element(root, "Crosshair", {0, 0}, {60, 60});
    const struct {
        Vec2 offset, size;
    } ticks[] = {{{0, -16}, {3, 14}}, {{0, 16}, {3, 14}}, {{-16, 0}, {14, 3}}, {{16, 0}, {14, 3}}};
    for (const auto& t : ticks)
        ui::shape(ui::element(centre, "tick", t.offset, t.size), kCrosshair).raycastTarget = false;
}

/// A ring round the crosshair, hidden until its marker shows it.
engine::GameObject& markRing(engine::GameObject& parent, const char* name, float size,
                             engine::Color color, float width) {
    engine::GameObject& look = ui::element(parent, name, {0, 0}, {size, size});
    engine::Image& ring = ui::shape(look, kClear, engine::Image::Shape::Circle);
    ring.borderColor = color;
    ring.borderWidth = width;
    ring.raycastTarget = false;
    look.SetActive(false);
    return look;
}

/// The marks a landed shot leaves at the crosshair: a thin white ring for a hit, a gold one
/// for the head, and for a kill a thick red ring with the word under it, big enough to read
/// however far away the zombie fell.
void hitMarker(engine::GameObject& root, CombatHud& hud) {
    engine::GameObject& marks = ui::element(root, "HitMarkers", {0, 0}, {0, 0});
    auto& marker = *marks.AddComponent<HitMarker>();
    marker.hitLook = markRing(marks, "HitMarker", 46, kHitMark, 4);
    marker.headLook = markRing(marks, "HeadMarker", 58, kHeadMark, 6);
    engine::GameObject& kill = markRing(marks, "KillMarker", 78, kKillMark, 8);
    ui::label(kill, "KillWord", "KILL", {0, 70}, {160, 44},
              {.fontSize = 34, .bold = true, .color = kKillMark, .outline = true, .wrap = false});
    marker.killLook = kill;
    auto* sound = marks.AddComponent<engine::AudioSource>();
    marker.sound = sound;
    marker.hitSound = content::hitTick();
    marker.headSound = content::headShot();
    marker.killSound = content::killConfirm();
    hud.hitMarker = &marker;
}

engine::Image& scopeShape(engine::GameObject& parent, const char* name, Vec2 offset, Vec2 size,
                          engine::Color color,
                          engine::Image::Shape kind = engine::Image::Shape::Rect) {
    engine::Image& image = ui::shape(ui::element(parent, name, offset, size), color, kind);
    image.raycastTarget = false;
    return image;
}

/// The view through the scope: dark sides, a dark ring around the round lens, and thin
/// reticle lines meeting at a dot.
void scopeView(engine::GameObject& root, CombatHud& hud) {
    engine::GameObject& scope = ui::fill(root, "SniperScope");
    const float side = (kCanvasWidth - kCanvasHeight) / 2;
    const float sideAt = (kCanvasHeight + side) / 2;
    scopeShape(scope, "ScopeLeft", {-sideAt, 0}, {side, kCanvasHeight}, kScopeDark);
    scopeShape(scope, "ScopeRight", {sideAt, 0}, {side, kCanvasHeight}, kScopeDark);
    engine::Image& ring = scopeShape(scope, "ScopeRing", {0, 0}, {2 * kRingRadius, 2 * kRingRadius},
                                     kClear, engine::Image::Shape::Circle);
    ring.borderColor = kScopeDark;
    ring.borderWidth = kRingRadius - kLensRadius;
    const float reticle = 2 * kLensRadius;
    scopeShape(scope, "ScopeLineH", {0, 0}, {reticle, kReticleWidth}, kScopeDark);
    scopeShape(scope, "ScopeLineV", {0, 0}, {kReticleWidth, reticle}, kScopeDark);
    scopeShape(scope, "ScopeDot", {0, 0}, {kReticleDot, kReticleDot}, pal::kRed,
               engine::Image::Shape::Circle);
    scope.SetActive(false);
    hud.scope = &scope;
}

void killCounter(engine::GameObject& root, CombatHud& hud) {
    engine::GameObject& panel = corner(root, "Kills", {0.5f, 0}, {0, 24}, {220, 64});
    ui::shape(panel, kPanel, engine::Image::Shape::Rounded, 18);
    engine::GameObject& icon = ui::element(panel, "KillIcon", {-80, 0}, {38, 38});
    ui::shape(icon, pal::kWhitePaint, engine::Image::Shape::Icon).icon = "crosshair";
    // A word space between the count and its total: "0 / 8".
    engine::GameObject& count = ui::element(panel, "enemyCount", {-31, 0}, {70, 50});
    hud.killCount = &ui::label(count, "0",
                               {.fontSize = 34,
                                .bold = true,
                                .alignment = engine::TextAnchor::MiddleRight,
                                .outline = true});
    engine::GameObject& total = ui::element(panel, "total", {59, 0}, {90, 50});
    hud.killTotal = &ui::label(total, "/ 0",
                               {.fontSize = 34,
                                .bold = true,
                                .alignment = engine::TextAnchor::MiddleLeft,
                                .outline = true});
}

/// One marker: a dark pill with a red dot and the distance beside it, hidden until shown.
void zombieMarker(engine::GameObject& layer, ZombieFinder& finder) {
    engine::GameObject& pill = ui::element(layer, "ZombieMarker", {0, 0}, kFinderSize);
    ui::shape(pill, kFinderBack, engine::Image::Shape::Rounded, kFinderSize.y / 2).raycastTarget =
        false;
    pill.GetComponent<engine::Image>()->borderColor = kFinderMark;
    pill.GetComponent<engine::Image>()->borderWidth = 2;
    engine::GameObject& dot = ui::icon(pill, "Dot", "circle", {-36, 0}, 18, kFinderMark);
    dot.GetComponent<engine::Image>()->raycastTarget = false;
    finder.distances.push_back(&ui::label(pill, "Distance", "", {14, 0}, {78, 34},
                                          {.fontSize = 22, .bold = true, .wrap = false}));
    pill.SetActive(false);
    finder.markers.push_back(pill);
}

/// The readings the marks keep off: the panels, the pause button and the kill word.
std::vector<engine::Ref<engine::GameObject>> readings(engine::GameObject& root,
                                                      const CombatHud& hud) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const char* reading : {"Health", "Ammo", "AmmoNotice", "Kills", "PauseButton"})
        if (engine::GameObject* object = root.transform().Find(reading))
            out.push_back(object);
    if (engine::GameObject* kill = hud.hitMarker->killLook.get())
        out.push_back(kill->transform().Find("KillWord"));
    return out;
}

void zombieMarkers(engine::GameObject& root, CombatHud& hud) {
    engine::GameObject& layer = ui::fill(root, "ZombieMarkers");
    auto& finder = *layer.AddComponent<ZombieFinder>();
    for (int i = 0; i < kZombieMarkers; ++i)
        zombieMarker(layer, finder);
    finder.keepClear = readings(root, hud);
    hud.zombieFinder = &finder;
}

/// One mark over rounds lying about: an amber pill reading AMMO and the distance.
void pickupMark(engine::GameObject& layer, PickupBeacons& beacons) {
    engine::GameObject& pill = ui::element(layer, "AmmoBeacon", {0, 0}, kPickupSize);
    engine::Image& back =
        ui::shape(pill, kFinderBack, engine::Image::Shape::Rounded, kPickupSize.y / 2);
    back.raycastTarget = false;
    back.borderColor = kAmmoMark;
    back.borderWidth = 3;
    ui::label(pill, "Word", "AMMO", {-40, 0}, {80, 34},
              {.fontSize = 22, .bold = true, .color = kAmmoMark, .wrap = false});
    beacons.distances.push_back(&ui::label(pill, "Distance", "", {44, 0}, {72, 34},
                                           {.fontSize = 22, .bold = true, .wrap = false}));
    pill.SetActive(false);
    beacons.marks.push_back(pill);
}

void pickupMarks(engine::GameObject& root, CombatHud& hud) {
    engine::GameObject& layer = ui::fill(root, "PickupBeacons");
    auto& beacons = *layer.AddComponent<PickupBeacons>();
    for (int i = 0; i < kPickupMarks; ++i)
        pickupMark(layer, beacons);
    beacons.keepClear = readings(root, hud);
    // The zombies' markers are placed first; the rounds' marks keep off them.
    for (const auto& marker : hud.zombieFinder->markers)
        beacons.keepClear.push_back(marker);
    hud.pickupBeacons = &beacons;
}

} // namespace

CombatHud buildCombatHud(engine::GameObject& root) {
    CombatHud hud;
    engine::GameObject& flash = ui::fill(root, "PainFlash");
    hud.painFlash = &ui::shape(flash, kPain, engine::Image::Shape::Vignette);
    hud.painFlash->raycastTarget = false;
    engine::GameObject& hint = ui::fill(root, "HitDirection");
    hud.hitDirection = &ui::shape(hint, kHitDirection, engine::Image::Shape::EdgeArc);
    hud.hitDirection->raycastTarget = false;
    engine::GameObject& threat = ui::fill(root, "ThreatDirection");
    engine::Image& threatArc = ui::shape(threat, kThreatDirection, engine::Image::Shape::EdgeArc);
    threatArc.raycastTarget = false;
    hud.threatWarning = threat.AddComponent<ThreatWarning>();
    hud.threatWarning->arc = threatArc;
    crosshair(root);
    hitMarker(root, hud);
    scopeView(root, hud);
    healthPanel(root, hud);
    ammoPanel(root, hud);
    killCounter(root, hud);
    zombieMarkers(root, hud);
    pickupMarks(root, hud);
    return hud;
}

} // namespace scenes::levels
