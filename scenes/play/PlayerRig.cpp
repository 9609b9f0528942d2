#include "scenes/play/PlayerRig.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/BladeSwing.h"
#include "game/player/CameraControl.h"
#include "game/player/CasingFlight.h"
#include "game/player/EffectLifetime.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSWalker.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/SniperScope.h"
#include "game/player/WeaponBehavior.h"
#include "game/player/WeaponEffects.h"
#include "scenes/content/Sounds.h"
#include "scenes/content/WeaponClips.h"
#include "scenes/content/WeaponMeshes.h"
#include "scenes/play/ZombieFigure.h"

#include <cmath>

namespace scenes::levels {

namespace {

using engine::Vec3;

constexpr int kPlayerLayer = 8;
constexpr float kEyeHeight = 1.6f;
constexpr float kFarClip = 150;
constexpr float kRegenDelay = 5; // seconds without a blow before health comes back
constexpr float kRegenRate = 10; // hit points a second
// Where the firing hand holds the weapon, seen from the eye.
// In from the right edge and low, between the move stick and the fire buttons.
constexpr Vec3 kHandOffset{0.13f, -0.25f, 0.4f};
// Turned in toward the crosshair, so the weapon's right side shows: its sights, bolt and
// magazine rather than only its back.
constexpr float kHandTurnDegrees = -12;
const engine::Color kFlash = engine::Color::rgb(0xffa040);
const engine::Color kFlashCore = engine::Color::rgb(0xfff2c0);
const engine::Color kFlashTip = engine::Color::rgb(0x803010);
// Below 1, so the flash goes with the see-through meshes, adds its light and lights the
// street around the player while it shows.
constexpr float kFlashOpacity = 0.95f;
const engine::Color kPuff = engine::Color::rgb(0xb8ad9a);
const engine::Color kBrass = engine::Color::rgb(0xc8a040);
const engine::Color kBrassRim = engine::Color::rgb(0x8a6a28);
const engine::Color kMark = engine::Color::rgb(0x1a1816);
const engine::Color kJacket = engine::Color::rgb(0x4a4030);
const engine::Color kTrousers = engine::Color::rgb(0x2e3328);
const engine::Color kBoots = engine::Color::rgb(0x1f1b17);

/// The player's own figure below the eye: seen when looking down, and it casts the shadow.
engine::MeshPtr bodyMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        for (float x : {-0.11f, 0.11f}) {
            b.box({x, 0.45f, 0}, {0.15f, 0.8f, 0.17f}, kTrousers);
            b.box({x, 0.05f, 0.03f}, {0.16f, 0.1f, 0.26f}, kBoots);
        }
        b.box({0, 1.12f, 0}, {0.42f, 0.62f, 0.24f}, kJacket);
        return b.build("player body");
    }();
    return mesh;
}

/// A star of flame round a hot core, seen down the barrel, and two crossed blades seen from the
/// side. It is drawn adding light, so its darker tips read as the flame thinning out.
engine::MeshPtr flashMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        constexpr int kPoints = 7;
        const Vec3 core{0, 0, 0.01f};
        for (int i = 0; i < kPoints; ++i) {
            float a0 = 2 * engine::kPi * float(i) / kPoints;
            float a1 = 2 * engine::kPi * float(i + 1) / kPoints, mid = (a0 + a1) / 2;
            float reach = i % 2 ? 0.07f : 0.11f;
            Vec3 inner0{0.025f * std::cos(a0), 0.025f * std::sin(a0), 0.01f};
            Vec3 inner1{0.025f * std::cos(a1), 0.025f * std::sin(a1), 0.01f};
            Vec3 tip{reach * std::cos(mid), reach * std::sin(mid), 0.02f};
            b.triangle(core, inner0, inner1, kFlashCore);
            b.triangle(inner0, tip, inner1, kFlash);
            b.triangle(inner1, tip, inner0, kFlash);
        }
        for (float roll : {0.0f, 90.0f}) {
            b.push({}, engine::Quat::euler(0, 0, roll));
            const Vec3 base0{0, -0.03f, 0}, base1{0, 0.03f, 0}, mid0{0, -0.02f, 0.08f},
                mid1{0, 0.02f, 0.08f}, tip{0, 0, 0.2f};
            for (bool back : {false, true}) {
                auto tri = [&](Vec3 x, Vec3 y, Vec3 z, engine::Color c) {
                    back ? b.triangle(x, z, y, c) : b.triangle(x, y, z, c);
                };
                tri(base0, mid0, base1, kFlashCore);
                tri(base1, mid0, mid1, kFlash);
                tri(mid1, mid0, tip, kFlashTip);
            }
            b.pop();
        }
        return b.build("muzzle flash");
    }();
    return mesh;
}

engine::MeshPtr puffMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        b.sphere({}, 0.06f, 2, 5, kPuff);
        b.sphere({0.05f, 0.03f, 0}, 0.04f, 2, 4, kPuff);
        return b.build("impact puff");
    }();
    return mesh;
}

engine::MeshPtr markMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        b.cylinder({0, 0, -0.002f}, 0.035f, 0.004f, 6, kMark);
        return b.build("bullet mark");
    }();
    return mesh;
}

std::shared_ptr<engine::Prefab> effect(const char* name, engine::MeshPtr (*mesh)(), float lifetime,
                                       float growth) {
    return std::make_shared<engine::Prefab>(
        engine::Prefab{name, [mesh, lifetime, growth](engine::GameObject& root) {
                           root.AddComponent<engine::MeshRenderer>()->mesh = mesh();
                           auto* life = root.AddComponent<EffectLifetime>();
                           life->lifetime = lifetime;
                           life->endScale = growth;
                       }});
}

/// A brass shell a few centimetres long with a darker rim.
engine::MeshPtr casingMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        b.box({0, 0, 0}, {0.012f, 0.012f, 0.04f}, kBrass);
        b.box({0, 0, -0.021f}, {0.014f, 0.014f, 0.004f}, kBrassRim);
        return b.build("casing");
    }();
    return mesh;
}

std::shared_ptr<engine::Prefab> casing() {
    static const auto prefab = std::make_shared<engine::Prefab>(
        engine::Prefab{"casing", [](engine::GameObject& root) {
                           root.AddComponent<engine::MeshRenderer>()->mesh = casingMesh();
                           root.AddComponent<CasingFlight>();
                       }});
    return prefab;
}

engine::AudioSource& flatSource(engine::GameObject& object) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->spatialBlend = 0;
    return *source;
}

/// The off-hand blade under the camera, hidden until a blow swings it through the view.
BladeSwing& buildBlade(engine::World& world, engine::GameObject& camera) {
    engine::GameObject& holder = world.create("Blade", &camera);
    engine::GameObject& knife = world.create("blade", &holder);
    auto* renderer = knife.AddComponent<engine::MeshRenderer>();
    renderer->mesh = content::bladeInHand();
    renderer->overlay = true;
    auto* swing = holder.AddComponent<BladeSwing>();
    swing->blade = &knife;
    swing->sound = &flatSource(holder);
    swing->swingSound = content::bladeSwing();
    // Point ahead and up with the edge to the left; swept across, it ends pointing left.
    swing->restTurn = engine::Quat::euler(30, 0, 80);
    swing->readyTurn = engine::Quat::euler(-35, -25, 80);
    swing->struckTurn = engine::Quat::euler(0, -85, 80);
    knife.SetActive(false);
    return *swing;
}

engine::GameObject& buildWeapon(engine::World& world, engine::GameObject& holder, int index,
                                const PlayerRig& rig, WeaponEffects& effects, BladeSwing& blade) {
    const content::WeaponModel& model = content::weaponModel(index);
    engine::GameObject& weapon = world.create(model.id, &holder);
    auto* body = weapon.AddComponent<engine::MeshRenderer>();
    body->mesh = model.mesh;
    body->overlay = true;
    engine::GameObject& arms = world.create("arms", &weapon);
    auto* armsRenderer = arms.AddComponent<engine::MeshRenderer>();
    armsRenderer->mesh = content::firstPersonArms(index);
    armsRenderer->overlay = true;
    engine::GameObject& flash = world.create("muzzleFlash", &weapon);
    flash.transform().setLocalPosition(model.muzzle);
    auto* flashRenderer = flash.AddComponent<engine::MeshRenderer>();
    flashRenderer->mesh = flashMesh();
    flashRenderer->overlay = true;
    flashRenderer->emissive = 1;
    flashRenderer->tint = engine::Color{1, 1, 1, kFlashOpacity};
    // The flash lights the street around the player for as long as it shows.

    auto* w = weapon.AddComponent<WeaponBehavior>();
    w->configure(engine::at(WeaponBehavior::catalogue(), static_cast<std::size_t>(index)));
    w->myTransform = &weapon;
    w->mainCamTransform = rig.camera;
    w->FPSPlayerComponent = rig.fps;
    w->WeaponEffectsComponent = &effects;
    w->InputComponent = rig.input;
    w->CameraControlComponent = rig.view;
    w->muzzleFlash = &flash;
    w->blade = &blade;
    w->shotSource = &flatSource(weapon);
    w->fireSnd = content::gunshot(index);
    w->reloadSnd = content::reload();
    w->emptySnd = content::emptyClick();
    weapon.SetActive(false);
    return weapon;
}

void buildLoadout(engine::World& world, PlayerRig& rig) {
    engine::GameObject& holder = world.create("Weapons", rig.camera);
    holder.transform().setLocalPosition(kHandOffset);
    holder.transform().setLocalRotation(engine::Quat::axisAngle(Vec3::up(), kHandTurnDegrees));
    auto* effects = holder.AddComponent<WeaponEffects>();
    effects->impactPrefab = effect("impact", puffMesh, 0.3f, 2.5f);
    effects->viewer = rig.camera;
    effects->markPrefab = effect("bullet mark", markMesh, 8, 1);
    effects->casingPrefab = casing();
    auto* loadout = holder.AddComponent<PlayerWeapons>();
    loadout->playerObj = rig.player;
    loadout->changesnd = content::click();
    loadout->cameraAnimation = rig.camera->GetComponent<engine::Animation>();
    BladeSwing& blade = buildBlade(world, *rig.camera);
    for (int i = 0; i < content::kWeaponCount; ++i)
        loadout->weaponOrder.push_back(&buildWeapon(world, holder, i, rig, *effects, blade));
    rig.weapons = &holder;
    rig.loadout = loadout;
    auto* scope = rig.camera->AddComponent<SniperScope>();
    scope->loadout = loadout;
    scope->InputComponent = rig.input;
    scope->CameraControlComponent = rig.view;
    scope->CameraComponent = rig.lens;
    scope->FPSPlayerComponent = rig.fps;
    rig.scope = scope;
}

void buildCamera(engine::World& world, PlayerRig& rig) {
    engine::GameObject& camera = world.create("Main Camera", rig.player);
    camera.transform().setLocalPosition({0, kEyeHeight, 0});
    // The lens sits on a child so the weapon-switch dip can move it off its rest and back.
    engine::GameObject& mount = world.create(std::string(content::kCameraPart), &camera);
    auto* lens = mount.AddComponent<engine::Camera>();
    auto* dip = camera.AddComponent<engine::Animation>();
    dip->playAutomatically = false;
    dip->AddClip(toAnimationClip(*content::weaponClip(PlayerWeapons::kCameraSwitchClip)),
                 PlayerWeapons::kCameraSwitchClip);
    lens->farClip = kFarClip;
    auto* view = camera.AddComponent<CameraControl>();
    view->playerObj = rig.player;
    view->InputComponent = rig.input;
    view->CameraComponent = lens;
    rig.camera = &camera;
    rig.lens = lens;
    rig.view = view;
}

} // namespace

PlayerRig buildPlayer(engine::World& world) {
    PlayerRig rig;
    engine::GameObject& player = world.create("Player");
    player.setLayer(kPlayerLayer);
    player.tag = "Player";
    rig.player = &player;
    player.AddComponent<engine::CharacterController>();
    // The first two sources are the player's effects and hit-marker voices.
    flatSource(player);
    flatSource(player);
    engine::AudioSource& steps = flatSource(player);
    steps.clip = content::footstep(0);
    steps.volume = 0.5f;

    engine::GameObject& body = world.create("visiblBody", &player);
    auto* figure = body.AddComponent<engine::MeshRenderer>();
    figure->mesh = bodyMesh();
    figure->shadowRadius = 0.45f;
    rig.body = &body;

    rig.input = player.AddComponent<InputControl>();
    rig.input->setEnabled(false); // the level controller hands over control when play starts
    buildCamera(world, rig);

    auto* walker = player.AddComponent<FPSWalker>();
    walker->InputComponent = rig.input;
    walker->cameraObj = rig.camera;
    walker->footstepSource = &steps;
    walker->standingEyeHeight = kEyeHeight;

    rig.fps = player.AddComponent<FPSPlayer>();
    rig.fps->painLittle = content::playerPain();
    rig.fps->painBig = content::playerPain();
    rig.fps->die = content::playerPain();
    // A breather between fights brings the player back to full health.
    rig.fps->regenerateHealth = true;
    rig.fps->healthRegenDelay = kRegenDelay;
    rig.fps->healthRegenRate = kRegenRate;
    rig.input->FPSPlayerComponent = rig.fps;

    buildLoadout(world, rig);
    rig.fps->fpsweapon = rig.weapons;
    rig.fps->visiblBody = rig.body;
    return rig;
}

void connectHud(const PlayerRig& rig, const CombatHud& hud) {
    rig.fps->HealthBarImage = hud.healthBar;
    rig.fps->HealthText = hud.healthText;
    rig.fps->painFadeObj = hud.painFlash;
    rig.fps->hitDirectionObj = hud.hitDirection;
    rig.loadout->ammoText = hud.ammoText;
    rig.scope->overlay = hud.scope;
}

} // namespace scenes::levels
