// The armoury: one weapon model at a time on a turntable in front of the camera, with its name,
// price and lock, the coin balance, and the select, unlock and slot controls.

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/menus/MenuStyle.h"
#include "game/menus/OwnedMark.h"
#include "game/menus/WeaponSelectionHandler.h"
#include "game/menus/WeaponSlotStates.h"
#include "game/player/WeaponBehavior.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SceneUi.h"
#include "scenes/content/WeaponMeshes.h"
#include "scenes/content/WeaponPrices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace style = menu_style;
namespace ui = scenes::ui;
using engine::Button;
using engine::GameObject;
using engine::Vec3;

struct WeaponEntry {
    const char* title;
    const char* blurb;
};

// Row order is the weapon index that display also uses for content::weaponModel,
// content::kWeaponPrices and the stat catalogue, so moving a row here alone puts a name over
// another gun. Too many rows fail to compile; too few compile and leave null titles and blurbs at
// the end.
constexpr std::array<WeaponEntry, content::kWeaponCount> kWeapons{{
    {"AK-47", "Rugged and loud. Never jams."},
    {"M4 CARBINE", "Fast, steady, easy to aim."},
    {"SNIPER RIFLE", "One shot, one less zombie."},
    {"SHOTGUN", "Clears a doorway in one pull."},
    {"MP5", "A hailstorm at close range."},
}};

// High enough that the magazine clears the name plate below it.
constexpr Vec3 kTurntable{0, 0.04f, 1.5f};
// The numbers rise from the weapon cards to the controls to the popup, because the popup's shade
// has to cover both of the others.
constexpr int kCardCanvasOrder = 1;
constexpr int kControlsCanvasOrder = 2;
constexpr int kPopupCanvasOrder = 3;

void stage(engine::World& world) {
    GameObject& camera = world.create("DisplayCamera");
    auto* cam = camera.AddComponent<engine::Camera>();
    cam->fieldOfView = 40;
    cam->background = style::kBackdrop;
    GameObject& light = world.create("KeyLight");
    light.transform().setLocalRotation(engine::Quat::euler(35, -30, 0));
    light.AddComponent<engine::Light>()->intensity = 1.8f;
    // A showroom light: the guns' dark metal would sink into the dusk ambient of the levels.
    engine::RenderSettings& look = engine::currentRenderSettings();
    // The reset has to come first: done after the lines below, it would wipe the fog and ambient
    // values they set.
    look = engine::RenderSettings{}; // nothing of the last level's air or ground
    look.fog = false;
    look.ambientSky = engine::Color::rgb(0xa99cc4);
    look.ambientGround = engine::Color::rgb(0x6a5a50);
}

// One row of the stat panel. value sizes the bar and must grow as the gun gets better; reading is
// the text beside it and keeps the natural unit. A reload of 2 s gives 0.5 to the bar and "2.0s"
// to the text.
struct Stat {
    const char* caption;
    float (*value)(const WeaponStats&); // larger is better
    std::string (*reading)(const WeaponStats&);
};

std::string whole(float value) {
    return std::to_string(std::lround(value));
}

// Damage is what a shot takes from a zombie with every pellet on its body, as the hit lands;
// fire rate and reload read as speeds, so a quicker gun shows a longer bar.
const std::array<Stat, 4> kStats{{
    {"DAMAGE",
     [](const WeaponStats& w) {
         // A pellet count of 0 or 1 counts as one hit. With 8 pellets of 12 damage the bar
         // compares 96, while the reading below shows 8x12.
         return WeaponBehavior::damagePerHit(w) * static_cast<float>(std::max(w.pellets, 1));
     },
     [](const WeaponStats& w) {
         std::string hit = whole(WeaponBehavior::damagePerHit(w));
         return w.pellets > 1 ? std::to_string(w.pellets) + "x" + hit : hit;
     }},
    {"FIRE RATE", [](const WeaponStats& w) { return 1 / std::max(w.fireRate, 0.01f); },
     [](const WeaponStats& w) {
         // fireRate is the time between shots, so 0.1 reads 10.0/s. The 0.01 floor rules out a
         // division by zero and caps the figure at 100.0/s, which fits the buffer.
         char buffer[16];
         std::snprintf(buffer, sizeof buffer, "%.1f/s", 1 / std::max(w.fireRate, 0.01f));
         return std::string(buffer);
     }},
    {"MAGAZINE", [](const WeaponStats& w) { return float(w.magazine); },
     [](const WeaponStats& w) { return std::to_string(w.magazine); }},
    {"RELOAD", [](const WeaponStats& w) { return 1 / std::max(w.reloadTime, 0.1f); },
     [](const WeaponStats& w) {
         char buffer[16];
         std::snprintf(buffer, sizeof buffer, "%.1fs", w.reloadTime);
         return std::string(buffer);
     }},
}};

/// The weapon's four stats as bars, each against the best of the armoury.
void statBars(GameObject& plate, int index) {
    const std::vector<WeaponStats>& all = WeaponBehavior::catalogue();
    // A weapon without a catalogue row keeps its plate but gets no bars. The cast makes a negative
    // index huge, so this one test turns it away too.
    if (static_cast<std::size_t>(index) >= all.size())
        return;
    // Rows 34 apart land on -51, -17, 17 and 51, evenly about the plate's middle. A fifth would
    // land on 85, past the plate's edge at 75.
    float y = -51;
    for (const Stat& stat : kStats) {
        float best = 0;
        for (const WeaponStats& w : all)
            best = std::max(best, stat.value(w));
        // The best gun divides by itself and fills its bar. A reload of 2 s against a best of 1.6
        // s gives 0.5 / 0.625 = 0.8. If no weapon scores above 0, the share is 0 rather than a
        // division by zero.
        float share = best > 0 ? stat.value(all[static_cast<std::size_t>(index)]) / best : 0;
        ui::label(plate, std::string("Stat ") + stat.caption, stat.caption, {120, y}, {150, 30},
                  {.fontSize = style::kBodySize - 5,
                   .bold = true,
                   .color = style::kTextDim,
                   .alignment = engine::TextAnchor::MiddleLeft,
                   .wrap = false});
        GameObject& track =
            ui::element(plate, std::string("Bar ") + stat.caption, {252, y}, {100, 14});
        ui::shape(track, style::kBackdrop, engine::Image::Shape::Rounded, 7);
        engine::Image& bar =
            ui::shape(ui::fill(track, "Fill"), style::kAccent, engine::Image::Shape::Rounded, 7);
        bar.type = engine::Image::Type::Filled;
        // The shortest bar is 8 of the track's 100 units, so a share of 0.03 still leaves a
        // visible stub.
        bar.fillAmount = std::clamp(share, 0.08f, 1.0f);
        ui::label(plate, std::string("Value ") + stat.caption,
                  stat.reading(all[static_cast<std::size_t>(index)]), {346, y}, {76, 30},
                  {.fontSize = style::kBodySize - 5,
                   .bold = true,
                   .color = style::kText,
                   .alignment = engine::TextAnchor::MiddleLeft,
                   .wrap = false});
        y += 34;
    }
}

// Builds one weapon's subtree under weapons: the model, its own card canvas and the lock. Call it
// once for each index from 0 upward, because it appends to handler.LockObjs and entry i is weapon
// i only in that order. The index goes straight into the tables, so it must lie below
// content::kWeaponCount.
GameObject& display(GameObject& weapons, int index, WeaponSelectionHandler& handler) {
    const WeaponEntry& entry = kWeapons[static_cast<std::size_t>(index)];
    const content::WeaponModel& model = content::weaponModel(index);
    GameObject& root = weapons.world().create(model.id, &weapons);

    // The model turns about its own middle, side on to the camera.
    GameObject& turntable = weapons.world().create("Turntable", &root);
    turntable.transform().setLocalPosition(kTurntable);
    GameObject& mesh = weapons.world().create("Model", &turntable);
    auto* renderer = mesh.AddComponent<engine::MeshRenderer>();
    renderer->mesh = model.mesh;
    renderer->tint = engine::Color{1, 1, 1, 1};
    mesh.transform().setLocalRotation(engine::Quat::euler(0, 90, 0));
    Vec3 centre = (model.mesh->boundsMin() + model.mesh->boundsMax()) * 0.5f;
    // Puts the middle of the mesh's bounds on the turntable's origin; a box from -0.1 to 0.7 has
    // its middle at 0.3 and would otherwise swing round a point off its centre. The offset is
    // rotated because a transform's position applies after its rotation, so the rotation must be
    // set before this line reads it.
    mesh.transform().setLocalPosition(mesh.transform().localRotation() * (centre * -1.0f));

    GameObject& card = ui::canvas(root.world(), "Card", kCardCanvasOrder);
    // ui::canvas takes a world rather than a parent, so the card is moved under the weapon's root
    // afterwards, which gives card, lock and model one common parent.
    card.transform().SetParent(&root);
    GameObject& plate = ui::card(card, "Plate", {0, 178}, {780, 150}, style::kCard);
    ui::label(plate, "Name", entry.title, {-170, -38}, {400, 56},
              {.fontSize = style::kHeadingSize, .bold = true, .color = style::kText});
    ui::label(plate, "Blurb", entry.blurb, {-170, 10}, {400, 36},
              {.fontSize = style::kBodySize - 4, .color = style::kTextDim});
    GameObject& price = ui::element(plate, "Price", {-170, 50}, {300, 40});
    ui::icon(price, "Coin", "coin", {-70, 0}, 32, style::kGlow);
    const int cost = content::kWeaponPrices[static_cast<std::size_t>(index)];
    ui::label(price, "Amount", cost == 0 ? "FREE" : std::to_string(cost), {20, 0}, {160, 40},
              {.fontSize = style::kLabelSize, .bold = true, .color = style::kGlow});
    GameObject& owned =
        ui::label(plate, "Owned", "OWNED", {-170, 50}, {300, 40},
                  {.fontSize = style::kLabelSize, .bold = true, .color = style::kGood})
            .gameObject();
    // Starts hidden because it stands on the same spot as the price; with both shown, the words
    // would print over each other.
    owned.SetActive(false);
    statBars(plate, index);

    GameObject& lock = ui::card(card, "Lock", {230, -170}, {96, 96}, style::kBackdrop, false);
    ui::icon(lock, "Icon", "lock", {0, 0}, 60, style::kAccent);
    handler.LockObjs.emplace_back(&lock);
    auto* mark = plate.AddComponent<OwnedMark>();
    mark->lock = &lock;
    mark->price = &price;
    mark->owned = &owned;
    return root;
}

void popup(engine::World& world, WeaponSelectionHandler& handler) {
    GameObject& canvas = ui::canvas(world, "PopupCanvas", kPopupCanvasOrder);
    GameObject& shade = ui::fill(canvas, "noCoins", style::kShade);
    GameObject& card = ui::card(shade, "Card", {0, 0}, {560, 320}, style::kCard);
    ui::icon(card, "Coin", "coin", {0, -100}, 70, style::kGlow);
    ui::label(card, "Title", "NOT ENOUGH COINS", {0, -30}, {520, 56},
              {.fontSize = style::kHeadingSize, .bold = true, .color = style::kAccent});
    ui::label(card, "Body", "Every kill pays 50 coins. Win a few more nights and come back.",
              {0, 30}, {480, 60}, {.fontSize = style::kBodySize - 2, .color = style::kText});
    ui::button(card, "Ok", "OK", {0, 106}, {200, ui::kTapSide}, style::kAccent)
        .addListener(handler, "Ok");
    // The shade, not the canvas, is switched off and handed to the handler, so that one object
    // stands for the card and its OK button as well.
    shade.SetActive(false);
    handler.noCoins = shade;
}

void controls(engine::World& world, WeaponSelectionHandler& handler) {
    GameObject& canvas = ui::canvas(world, "ArmouryCanvas", kControlsCanvasOrder);
    ui::label(
        canvas, "Title", "ARMOURY", {0, -300}, {600, 80},
        {.fontSize = style::kTitleSize, .bold = true, .color = style::kAccent, .outline = true});

    GameObject& purse = ui::card(canvas, "Coins", {500, -300}, {220, 72}, style::kCard);
    ui::icon(purse, "Coin", "coin", {-70, 0}, 40, style::kGlow);
    auto& coins = ui::label(purse, "CoinText", "0", {25, 0}, {140, 60},
                            {.fontSize = style::kLabelSize, .bold = true, .color = style::kGlow});
    handler.CoinText = &coins;

    ui::button(canvas, "Back", "BACK", {-535, -300}, {160, ui::kTapSide}, style::kCardRaised)
        .addListener(handler, "BackButtonClick");
    ui::roundButton(canvas, "Next", "play", {520, 0}, 96, style::kAccent)
        .addListener(handler, "ToggleRight");

    // slots, locks and chosen get one entry per pass of the loop below, as does handler.LevelObjs,
    // so an index means the same weapon in each of them. A skipped push would shift the later
    // entries.
    auto* states = canvas.AddComponent<WeaponSlotStates>();
    states->handler = &handler;
    // The marks sit in the slot's corners, clear of its number.
    constexpr float kMarkSize = 24, kMarkInset = ui::kTapSide / 2 - 16;
    for (int i = 0; i < content::kWeaponCount; ++i) {
        Button& slot = ui::button(canvas, "Slot" + std::to_string(i + 1), std::to_string(i + 1),
                                  {-560.0f, -190.0f + i * 96}, {ui::kTapSide, ui::kTapSide},
                                  style::kCardRaised);
        // The caption counts from 1 but the argument is the zero-based index: the button reading 3
        // sends 2.
        slot.addListener(handler, "ToggleLeft", static_cast<double>(i));
        handler.LevelObjs.emplace_back(slot.gameObject());
        states->slots.emplace_back(slot.gameObject());
        // y grows downwards, so the lock takes the top right corner and the star the bottom right,
        // and a slot has room for both. An icon centred 16 in from the edge with a half size of 12
        // keeps a margin of 4.
        states->locks.emplace_back(&ui::icon(slot.gameObject(), "Locked", "lock",
                                             {kMarkInset, -kMarkInset}, kMarkSize, style::kText));
        states->chosen.emplace_back(&ui::icon(slot.gameObject(), "Chosen", "star",
                                              {kMarkInset, kMarkInset}, kMarkSize, style::kText));
    }

    // Select and Unlock have the same place and size, so one covers the other whenever both are
    // shown; the handler gets a pointer to each.
    Button& select = ui::button(canvas, "Select", "SELECT", {0, 308}, {300, ui::kTapSide},
                                style::kAccent, "play");
    select.addListener(handler, "Confirm");
    handler.select = &select;
    Button& unlock =
        ui::button(canvas, "Unlock", "UNLOCK", {0, 308}, {300, ui::kTapSide}, style::kGood, "coin");
    unlock.addListener(handler, "Unlock");
    handler.unlock = &unlock;
}

} // namespace

namespace scenes {

std::vector<int> weaponPrices() {
    return {content::kWeaponPrices.begin(), content::kWeaponPrices.end()};
}

void buildWeaponSelectionScene(engine::World& world) {
    addClipRegistry(world);

    stage(world);
    GameObject& weapons = world.create("Weapons");
    // The handler must exist before the calls below, which append to its lists and store pointers
    // in it.
    auto* handler = weapons.AddComponent<WeaponSelectionHandler>();
    handler->coins = weaponPrices();
    for (int i = 0; i < content::kWeaponCount; ++i)
        display(weapons, i, *handler);
    controls(world, *handler);
    popup(world, *handler);
}

} // namespace scenes
