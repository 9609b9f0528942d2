/*
 * Turns a prop kind into a finished game object. placeProp fetches the mesh, creates the object
 * under its parent, gives it a renderer, and then a switch on the kind adds collision, layer and
 * behaviour. Helpers that need extra parts, such as apples, a lamp's bulb or a turning gun, hang
 * them as children, so these follow the prop's position and heading. Meshes built here are kept in
 * function-local statics and shared between objects. The same ammunition box, in a smaller size,
 * serves the prefab that ammoDrop hands out.
 */
#include "scenes/play/PropFactory.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "game/player/AmmoPickup.h"
#include "game/player/WeaponPickup.h"
#include "game/props/AppleFall.h"
#include "game/props/BreakableObject.h"
#include "game/props/ExplosiveObject.h"
#include "game/props/RingLift.h"
#include "game/props/WeaponRotation.h"
#include "scenes/content/LevelMeshes.h"
#include "scenes/content/Palette.h"
#include "scenes/content/WeaponMeshes.h"

#include <map>

namespace scenes::levels {

namespace {

namespace pal = content::palette;
using engine::Vec3;

constexpr int kBreakableLayer = 1;
// Pickups stand on a layer that shots pass through and the player's capsule still enters.
constexpr int kPickupLayer = 9;
// Picks both the displayed model and the weapon number given to WeaponPickup, so the gun shown and
// the gun handed over stay the same.
constexpr int kCachedWeapon = 3; // the shotgun
constexpr int kCachedShells = 16;
constexpr float kCacheReach = 1.2f;
// Shared by the turning display and the centre of the pickup trigger, which keeps the two together
// when it changes.
constexpr float kCacheHeight = 1.0f;
constexpr float kBarrelMass = 15;
constexpr float kAppleRadius = 0.1f;
constexpr float kCacheBoxSize = 0.9f;
constexpr float kDropBoxSize = 0.4f;
// Rounds lying about glow a little, so their olive reads against the ground in the dusk.
constexpr float kPickupGlow = 0.35f;
constexpr int kCacheMagazines = 3;
const engine::Color kAmmoOlive = engine::Color::rgb(0x4f5a2c);
const engine::Color kAmmoBand = engine::Color::rgb(0xe0b030);
// A lamp's pool reaches the ground below it and a few metres round.
constexpr float kLampReach = 11;
constexpr float kLampStrength = 1.3f;
const engine::Color kBreakableTint = engine::Color::rgb(0xd8c8a8);
const engine::Color kAppleRed = engine::Color::rgb(0xb0241c);
// Offsets from the tree's origin at its foot, so they turn with the tree's yaw. They are chosen
// for the leafy tree's model, which the apple tree borrows.
const Vec3 kApples[] = {{1.3f, 2.4f, 0.5f}, {-1.0f, 2.2f, -0.9f}, {0.3f, 2.1f, 1.3f}};

/// An olive ammunition box with a yellow band; `size` is its length.
engine::MeshPtr ammoBoxMesh(float size) {
    // One mesh per distinct size, matched on the exact float. Callers pass named constants, so
    // equal sizes hit the same entry; a size computed afresh for each call could add a new mesh
    // each time.
    static std::map<float, engine::MeshPtr> meshes;
    // A reference into the map: operator[] inserts a null pointer for a new size, and the
    // assignment below fills that same entry.
    engine::MeshPtr& mesh = meshes[size];
    if (!mesh) {
        engine::MeshBuilder b;
        b.box({0, size * 0.25f, 0}, {size, size * 0.5f, size * 0.5f}, kAmmoOlive);
        // The band is slightly taller and deeper than the box (0.52 against 0.5 of the size), so
        // it stands proud of the faces instead of sharing their planes.
        b.box({0, size * 0.25f, 0}, {size * 0.12f, size * 0.52f, size * 0.52f}, kAmmoBand);
        b.box({0, size * 0.53f, 0}, {size * 0.4f, size * 0.06f, size * 0.1f}, kAmmoOlive);
        mesh = b.build("ammo box");
    }
    return mesh;
}

// Kinds that differ only in behaviour share a model here: both crates, and the leafy and apple
// trees. The result must not be null, because placeProp reads the mesh's name at once. A value
// outside the cases falls back to the crate.
engine::MeshPtr meshOf(Prop prop) {
    switch (prop) {
    case Prop::Road:
        return content::roadSegment();
    case Prop::House0:
        return content::house(0);
    case Prop::House1:
        return content::house(1);
    case Prop::House2:
        return content::house(2);
    case Prop::Wall:
        return content::wallSegment();
    case Prop::Fence:
        return content::fence();
    case Prop::Crate:
    case Prop::BreakableCrate:
        return content::crate();
    case Prop::Barrel:
        return content::barrel();
    case Prop::ExplosiveBarrel:
        return content::explosiveBarrel();
    case Prop::PineTree:
        return content::pineTree();
    case Prop::LeafyTree:
    case Prop::AppleTree:
        return content::leafyTree();
    case Prop::StreetLamp:
        return content::streetLamp();
    case Prop::Gravestone:
        return content::gravestone();
    case Prop::CarWreck:
        return content::carWreck();
    case Prop::GasPump:
        return content::gasPump();
    case Prop::HayBale:
        return content::hayBale();
    case Prop::WeaponCache:
        return content::weaponMesh(kCachedWeapon);
    case Prop::RingLift:
        return content::ringLift();
    case Prop::AmmoCache:
        return ammoBoxMesh(kCacheBoxSize);
    }
    return content::crate();
}

// Sized to each model's footprint by kind; a kind without a case gets 0, so a new prop needs an
// entry here if it is to have a radius.
float shadowOf(Prop prop) {
    switch (prop) {
    case Prop::Barrel:
    case Prop::ExplosiveBarrel:
        return 0.4f;
    case Prop::Crate:
    case Prop::BreakableCrate:
    case Prop::GasPump:
        return 0.7f;
    case Prop::PineTree:
    case Prop::LeafyTree:
    case Prop::AppleTree:
        return 1.3f;
    case Prop::CarWreck:
        return 2.3f;
    case Prop::HayBale:
        return 0.9f;
    case Prop::RingLift:
        return content::kRingLiftRadius;
    default:
        return 0;
    }
}

engine::MeshPtr appleMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        b.sphere({}, kAppleRadius, 3, 6, kAppleRed);
        b.beam({0, kAppleRadius * 0.8f, 0}, {0.02f, kAppleRadius * 1.5f, 0}, 0.015f, pal::kBark);
        return b.build("apple");
    }();
    return mesh;
}

engine::MeshPtr bulbMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        b.sphere({}, 0.12f, 3, 6, pal::kLampGlow);
        return b.build("lamp bulb");
    }();
    return mesh;
}

void staticMesh(engine::GameObject& object, const engine::MeshPtr& mesh) {
    object.AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
}

// Collision for the stem alone, so a tree's crown blocks nothing. The centre sits at half the
// height because the prop's origin is on the ground: a pine's 3.5 gives a centre at 1.75.
void trunk(engine::GameObject& object, float radius, float height) {
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
    capsule->center = {0, height / 2, 0};
}

void looseBarrel(engine::GameObject& object) {
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->mass = kBarrelMass;
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->size = {2 * content::kBarrelRadius, content::kBarrelHeight, 2 * content::kBarrelRadius};
    box->center = {0, content::kBarrelHeight / 2, 0};
}

void apples(engine::World& world, engine::GameObject& tree) {
    for (Vec3 at : kApples) {
        engine::GameObject& apple = world.create("apple", &tree);
        apple.transform().setLocalPosition(at);
        apple.AddComponent<engine::MeshRenderer>()->mesh = appleMesh();
        // A fifth wider than the drawn apple, 0.12 against 0.1, which makes so small a target
        // easier to hit.
        apple.AddComponent<engine::SphereCollider>()->radius = kAppleRadius * 1.2f;
        apple.AddComponent<AppleFall>()->groundHeight = kAppleRadius; // resting on the ground
    }
}

/// The display turns the gun; the trigger around it hands the gun over.
void cache(engine::World& world, engine::GameObject& root, engine::MeshRenderer& model) {
    root.setLayer(kPickupLayer);
    // The display child draws the gun instead; left on, the root's renderer would show a second,
    // motionless gun at ground level. The renderer must already hold its mesh, since the display
    // copies it from there.
    model.setEnabled(false);
    engine::GameObject& display = world.create("display", &root);
    display.setLayer(kPickupLayer);
    display.transform().setLocalPosition({0, kCacheHeight, 0});
    display.AddComponent<engine::MeshRenderer>()->mesh = model.mesh;
    display.AddComponent<WeaponRotation>()->rotationSpeed = -45;
    auto* reach = root.AddComponent<engine::SphereCollider>();
    reach->isTrigger = true;
    // Centred at height 1 with radius 1.2, the sphere spans heights from -0.2 to 2.2. It is widest
    // at the gun and narrows to about 0.66 at the ground.
    reach->radius = kCacheReach;
    reach->center = {0, kCacheHeight, 0};
    auto* pickup = root.AddComponent<WeaponPickup>();
    pickup->weaponNumber = kCachedWeapon;
    pickup->ammoAmount = kCachedShells;
}

/// The deck carries what stands on it; the railing is only looks.
void lift(engine::GameObject& object) {
    auto* deck = object.AddComponent<engine::BoxCollider>();
    // A square deck of side 1.8 radii: its edges lie 0.9 of a radius from the centre and its
    // corners about 1.27.
    constexpr float kSide = 2 * content::kRingLiftRadius * 0.9f;
    deck->size = {kSide, content::kRingLiftDeck, kSide};
    deck->center = {0, content::kRingLiftDeck / 2, 0};
    object.AddComponent<RingLift>();
}

void bulb(engine::World& world, engine::GameObject& lamp) {
    engine::GameObject& light = world.create("bulb", &lamp);
    light.transform().setLocalPosition(content::kStreetLampLight);
    auto* renderer = light.AddComponent<engine::MeshRenderer>();
    renderer->mesh = bulbMesh();
    renderer->emissive = 1;
    auto* pool = light.AddComponent<engine::PointLight>();
    pool->range = kLampReach;
    pool->intensity = kLampStrength;
}

} // namespace

// The position and yaw, in degrees, are relative to the parent. The renderer is filled in before
// the switch because some cases go on to change its tint or glow, or take its mesh.
engine::GameObject& placeProp(engine::World& world, engine::GameObject& parent, Prop prop,
                              Vec3 position, float yaw) {
    engine::MeshPtr mesh = meshOf(prop);
    engine::GameObject& object = world.create(mesh->name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalRotation(engine::Quat::euler(0, yaw, 0));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->shadowRadius = shadowOf(prop);
    switch (prop) {
    case Prop::Road:
        break; // the ground slab under it carries the walker and the agents
    case Prop::BreakableCrate:
        object.setLayer(kBreakableLayer);
        // The breakable crate uses the plain crate's mesh, so this tint is what tells them apart.
        renderer->tint = kBreakableTint;
        staticMesh(object, mesh);
        object.AddComponent<BreakableObject>();
        break;
    case Prop::Barrel:
        looseBarrel(object);
        break;
    case Prop::ExplosiveBarrel:
        // Unlike the loose barrel, this one gets no rigid body and collides by its mesh.
        staticMesh(object, mesh);
        object.AddComponent<ExplosiveObject>();
        break;
    case Prop::PineTree:
        trunk(object, 0.45f, 3.5f);
        break;
    case Prop::LeafyTree:
        trunk(object, 0.25f, 2.4f);
        break;
    case Prop::AppleTree:
        trunk(object, 0.25f, 2.4f);
        apples(world, object);
        break;
    case Prop::WeaponCache:
        cache(world, object, *renderer);
        break;
    case Prop::RingLift:
        lift(object);
        break;
    case Prop::AmmoCache:
        object.setLayer(kPickupLayer);
        renderer->emissive = kPickupGlow;
        object.AddComponent<AmmoPickup>()->magazines = kCacheMagazines;
        break;
    case Prop::StreetLamp:
        // The post's capsule ends 0.2 above the light's height, so it follows the lamp if content
        // moves the light.
        trunk(object, 0.15f, content::kStreetLampLight.y + 0.2f);
        bulb(world, object);
        break;
    default:
        // Kinds without a case of their own, such as houses, walls and wrecks, collide with the
        // very mesh they are drawn with. A new kind lands here too.
        staticMesh(object, mesh);
        break;
    }
    return object;
}

// All callers share one prefab, so a change made through the returned pointer affects every later
// drop. The builder sets no magazine count, leaving AmmoPickup's own default, while the placed
// ammunition cache sets 3.
std::shared_ptr<engine::Prefab> ammoDrop() {
    static const auto prefab = std::make_shared<engine::Prefab>(
        engine::Prefab{"dropped ammo", [](engine::GameObject& root) {
                           root.setLayer(kPickupLayer);
                           auto* renderer = root.AddComponent<engine::MeshRenderer>();
                           renderer->mesh = ammoBoxMesh(kDropBoxSize);
                           renderer->shadowRadius = kDropBoxSize * 0.6f;
                           renderer->emissive = kPickupGlow;
                           root.AddComponent<AmmoPickup>();
                       }});
    return prefab;
}

} // namespace scenes::levels
