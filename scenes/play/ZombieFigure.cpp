#include "scenes/play/ZombieFigure.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/player/EffectLifetime.h"
#include "game/zombie/AmmoDrop.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/DeadBody.h"
#include "game/zombie/EnemyScript.h"
#include "game/zombie/GroundMark.h"
#include "game/zombie/HeadZone.h"
#include "game/zombie/HitReaction.h"
#include "game/zombie/ZombieVoice.h"
#include "scenes/content/Sounds.h"
#include "scenes/content/ZombieClips.h"
#include "scenes/content/ZombieMeshes.h"
#include "scenes/play/PropFactory.h"
#include "scenes/play/ZombieKinds.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace scenes::levels {

namespace {

constexpr int kCharacterLayer = 13;
constexpr float kFigureHeight = 1.8f;
constexpr float kFigureRadius = 0.35f;
// The body's capsule ends at the neck; the head above it is a zone of its own.
constexpr float kBodyHeight = 1.55f;
constexpr float kHeadRadius = 0.15f;
const engine::Vec3 kHeadCentre{0, 0.13f, 0.01f}; // from the neck
// Beyond this the parts are drawn as boxes: a figure there stands a few dozen pixels tall.
constexpr float kDetailReach = 18;
constexpr float kStateFade = 0.2f;
constexpr float kHaltShare = 0.6f;
// Groans carry across a yard and die out past a street's length.
constexpr float kGroanNear = 2;
constexpr float kGroanFar = 25;
// Steps are heard only close by, loud at arm's length and gone at the voice's step range.
constexpr float kStepNear = 1;
constexpr float kStepFar = 10;
// Heavier and slower than the player's own boots.
constexpr float kStepPitch = 0.75f;
constexpr unsigned kVoiceSeed = 7919;
constexpr float kPaceLow = 0.82f, kPaceHigh = 1.18f;
const engine::Color kBlood = engine::Color::rgb(0x8a1010);
const engine::Color kGore = engine::Color::rgb(0x5a0808);
constexpr float kGoldenTurn = 2.39996f; // radians: droplets never line up
constexpr float kPoolRadius = 0.55f;
constexpr float kPoolHeight = 0.03f; // over a road's paint and over the hits' marks
const engine::Color kDriedBlood = engine::Color::rgb(0x4a0606);

struct TriggeredState {
    const char* state;
    const char* trigger;
};
// Looked at in this order when several triggers are set at once.
constexpr TriggeredState kTriggeredStates[] = {
    {"attack", "isAttacking"}, {"run", "isRunning"}, {"walk", "isWalking"}, {"idle", "isIdle"}};

/// Droplets thrown out along +z (the way the shot travelled) in a widening cone; the effect
/// grows as it fades, so the spray flies apart.
engine::MeshPtr bloodMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        constexpr int kDroplets = 14;
        for (int i = 0; i < kDroplets; ++i) {
            float t = static_cast<float>(i) / kDroplets;
            float turn = kGoldenTurn * static_cast<float>(i);
            float spread = 0.02f + 0.09f * t;
            engine::Vec3 at{spread * std::cos(turn), spread * std::sin(turn) - 0.03f * t,
                            0.02f + 0.16f * t};
            float size = 0.028f - 0.014f * t;
            b.box(at, {size, size, size * 1.8f}, i % 3 ? kBlood : kGore,
                  engine::Quat::euler(20.0f * t, turn * engine::kRad2Deg, 0));
        }
        return b.build("blood");
    }();
    return mesh;
}

/// A pool and splashes lying on the ground round a fallen zombie.
engine::MeshPtr deathBurstMesh() {
    static const engine::MeshPtr mesh = [] {
        engine::MeshBuilder b;
        constexpr int kRim = 11;
        const engine::Vec3 centre{0, kPoolHeight, 0};
        for (int i = 0; i < kRim; ++i) {
            float a0 = 2 * engine::kPi * static_cast<float>(i) / kRim;
            float a1 = 2 * engine::kPi * static_cast<float>(i + 1) / kRim;
            float r0 = kPoolRadius * (0.75f + 0.25f * std::sin(3.0f * a0 + 1.0f));
            float r1 = kPoolRadius * (0.75f + 0.25f * std::sin(3.0f * a1 + 1.0f));
            b.triangle(centre, {r1 * std::cos(a1), kPoolHeight, r1 * std::sin(a1)},
                       {r0 * std::cos(a0), kPoolHeight, r0 * std::sin(a0)}, kGore);
        }
        for (int i = 0; i < 6; ++i) {
            float turn = kGoldenTurn * static_cast<float>(i);
            float r = kPoolRadius * (1.15f + 0.1f * static_cast<float>(i % 3));
            b.box({r * std::cos(turn), kPoolHeight, r * std::sin(turn)}, {0.09f, 0.004f, 0.06f},
                  kBlood, engine::Quat::euler(0, turn * engine::kRad2Deg, 0));
        }
        return b.build("death burst");
    }();
    return mesh;
}

/// A flat blob on the ground: a ring of `sides` points at radius `r` round `at`, each pushed
/// out or in by `bumps`, so no two splashes are the same round shape.
void blob(engine::MeshBuilder& b, engine::Vec3 at, float r, int sides, float bumps, float phase,
          engine::Color color) {
    auto rim = [&](int i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float k = r * (1 + bumps * std::sin(3.0f * a + phase) * std::cos(2.0f * a - phase));
        return engine::Vec3{at.x + k * std::cos(a), 0, at.z + k * std::sin(a)};
    };
    for (int i = 0; i < sides; ++i)
        b.triangle(at, rim(i + 1), rim(i), color);
}

/// The splashes a hit leaves on the ground: a splat with droplets round it, a streak thrown
/// the way the shot went, and a spatter of drops.
engine::MeshPtr markMesh(int shape) {
    engine::MeshBuilder b;
    switch (shape) {
    case 0:
        blob(b, {}, 0.13f, 12, 0.25f, 0.7f, kGore);
        for (int i = 0; i < 5; ++i) {
            float turn = kGoldenTurn * static_cast<float>(i) + 0.4f;
            float r = 0.19f + 0.03f * static_cast<float>(i % 3);
            blob(b, {r * std::cos(turn), 0, r * std::sin(turn)}, 0.018f + 0.006f * (i % 2), 6, 0.1f,
                 turn, kBlood);
        }
        break;
    case 1:
        for (int i = 0; i < 6; ++i) {
            float t = static_cast<float>(i) / 5;
            blob(b, {0.01f * std::sin(5.0f * t), 0, 0.06f * static_cast<float>(i)},
                 0.075f * (1 - 0.6f * t), 9, 0.15f, 1.3f * static_cast<float>(i), kGore);
        }
        blob(b, {0.03f, 0, 0.42f}, 0.02f, 6, 0.1f, 0, kBlood);
        blob(b, {-0.02f, 0, 0.49f}, 0.013f, 6, 0.1f, 1, kBlood);
        break;
    default:
        for (int i = 0; i < 9; ++i) {
            float turn = kGoldenTurn * static_cast<float>(i);
            float r = 0.03f * std::sqrt(static_cast<float>(i) * 6);
            blob(b, {r * std::cos(turn), 0, r * std::sin(turn)}, 0.045f - 0.003f * i, 7, 0.2f, turn,
                 i % 3 ? kDriedBlood : kGore);
        }
        break;
    }
    return b.build("blood mark");
}

std::vector<std::shared_ptr<engine::Prefab>> bloodMarks() {
    static const auto prefabs = [] {
        std::vector<std::shared_ptr<engine::Prefab>> out;
        for (int shape = 0; shape < 3; ++shape) {
            engine::MeshPtr mesh = markMesh(shape);
            out.push_back(std::make_shared<engine::Prefab>(
                engine::Prefab{"blood mark", [mesh](engine::GameObject& root) {
                                   root.AddComponent<engine::MeshRenderer>()->mesh = mesh;
                                   root.AddComponent<GroundMark>();
                               }}));
        }
        return out;
    }();
    return prefabs;
}

/// The body a zombie leaves: it takes over the figure and plays the fall.
std::shared_ptr<engine::Prefab> deadBody() {
    static const auto prefab = [] {
        const content::ClipData* data = content::zombieClip("death");
        engine::AnimationClipPtr fall = data ? toAnimationClip(*data) : nullptr;
        return std::make_shared<engine::Prefab>(
            engine::Prefab{"dead zombie", [fall](engine::GameObject& root) {
                               root.AddComponent<DeadBody>()->fall = fall;
                           }});
    }();
    return prefab;
}

/// The head as a target of its own: on the character layer and shot-only, so shots find it
/// and it never pairs with the horde's other colliders.
void addHeadZone(engine::GameObject& head) {
    head.setLayer(kCharacterLayer);
    auto* zone = head.AddComponent<engine::SphereCollider>();
    zone->radius = kHeadRadius;
    zone->center = kHeadCentre;
    zone->group = engine::CollisionGroup::ShotOnly;
    head.AddComponent<HeadZone>();
}

/// Builds the figure's parts under `root`, wires the hit reaction to its spine and head and
/// makes the head a zone of its own.
void buildFigure(engine::World& world, engine::GameObject& root, const content::ZombieLook& look) {
    std::map<std::string, engine::GameObject*> parts;
    for (const content::RigPart& part : content::zombieRig(look)) {
        engine::GameObject* parent = &root;
        if (!part.parent.empty()) {
            auto it = parts.find(part.parent);
            if (it == parts.end()) {
                engine::Log::error("zombie rig: part ", part.name, " names the unknown parent ",
                                   part.parent);
                continue;
            }
            parent = it->second;
        }
        engine::GameObject& object = world.create(part.name, parent);
        object.transform().setLocalPosition(part.offset);
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        renderer->mesh = part.mesh;
        renderer->farMesh = part.farMesh;
        renderer->farDistance = kDetailReach;
        parts[part.name] = &object;
    }
    if (auto it = parts.find("hips"); it != parts.end())
        it->second->GetComponent<engine::MeshRenderer>()->shadowRadius = 0.45f;
    auto* reaction = root.AddComponent<HitReaction>();
    if (auto it = parts.find("spine"); it != parts.end())
        reaction->spine = it->second;
    if (auto it = parts.find("head"); it != parts.end()) {
        reaction->head = it->second;
        addHeadZone(*it->second);
    }
}

/// The figure's voice seed from its name and look: the same zombie always groans alike.
unsigned voiceSeed(const std::string& name, int look) {
    unsigned h = kVoiceSeed * static_cast<unsigned>(look + 1);
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

std::vector<engine::ClipPtr> groansOf(ZombieKind kind) {
    std::vector<engine::ClipPtr> out;
    switch (kind) {
    case ZombieKind::Runner:
        for (int i = 0; i < content::kRunnerGroanVariants; ++i)
            out.push_back(content::runnerGroan(i));
        break;
    case ZombieKind::Brute:
        for (int i = 0; i < content::kBruteGroanVariants; ++i)
            out.push_back(content::bruteGroan(i));
        break;
    case ZombieKind::Walker:
        for (int i = 0; i < content::kZombieGroanVariants; ++i)
            out.push_back(content::zombieGroan(i));
        break;
    }
    return out;
}

void addVoice(engine::GameObject& root, unsigned seed, ZombieKind kind) {
    auto* source = root.AddComponent<engine::AudioSource>();
    source->spatialBlend = 1;
    source->minDistance = kGroanNear;
    source->maxDistance = kGroanFar;
    auto* voice = root.AddComponent<ZombieVoice>();
    voice->voice = source;
    voice->groans = groansOf(kind);
    // Each figure its own stream, so a horde does not groan in chorus.
    voice->seed = seed;
    // The steps come from the feet, on a source of their own so a groan never cuts them.
    engine::GameObject& feet = root.world().create("Feet", &root);
    auto* steps = feet.AddComponent<engine::AudioSource>();
    steps->spatialBlend = 1;
    steps->minDistance = kStepNear;
    steps->maxDistance = kStepFar;
    steps->pitch = kStepPitch;
    voice->feet = steps;
    for (int i = 0; i < content::kFootstepVariants; ++i)
        voice->steps.push_back(content::footstep(i));
}

engine::GameObject& buildDeathBurst(engine::World& world, engine::GameObject& root) {
    engine::GameObject& burst = world.create("DestroyPartical", &root);
    auto* renderer = burst.AddComponent<engine::MeshRenderer>();
    renderer->mesh = deathBurstMesh();
    burst.SetActive(false);
    return burst;
}

} // namespace

engine::AnimationClipPtr toAnimationClip(const content::ClipData& data) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = data.name;
    clip->length = data.length;
    clip->loop = data.loop;
    for (const content::Track& track : data.tracks) {
        engine::AnimationTrack out{track.part, {}};
        for (const content::Keyframe& k : track.keys)
            out.keys.push_back({k.time, k.rotation, k.position, k.hasPosition});
        clip->tracks.push_back(std::move(out));
    }
    for (const auto& [time, operation] : data.events)
        clip->events.push_back({time, operation});
    return clip;
}

engine::AnimatorControllerPtr zombieController() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (std::string_view name : content::kZombieClipNames) {
            const content::ClipData* data = content::zombieClip(name);
            if (!data)
                continue;
            c->addState({std::string(name), toAnimationClip(*data), 1, data->loop});
        }
        c->defaultState = "idle";
        for (const TriggeredState& s : kTriggeredStates)
            c->addTransition(
                {engine::AnimatorController::kAnyState, s.state, s.trigger, kStateFade, -1, false});
        return c;
    }();
    return controller;
}

std::shared_ptr<engine::Prefab> bloodSpray() {
    static const auto prefab = std::make_shared<engine::Prefab>(
        engine::Prefab{"blood", [](engine::GameObject& root) {
                           auto* renderer = root.AddComponent<engine::MeshRenderer>();
                           renderer->mesh = bloodMesh();
                           renderer->emissive = 0.2f;
                           auto* life = root.AddComponent<EffectLifetime>();
                           life->lifetime = 0.3f;
                           life->endScale = 2.6f;
                       }});
    return prefab;
}

engine::GameObject& buildZombie(engine::World& world, engine::GameObject& parent,
                                const ZombieSetup& setup) {
    const KindTraits& traits = traitsOf(setup.kind);
    ZombieTuning tuning = setup.tuning;
    tuning.hitPoints *= traits.hitPoints;
    tuning.walkSpeed *= traits.walkSpeed;
    tuning.runSpeed *= traits.runSpeed;
    tuning.catchRadius *= traits.size;
    engine::GameObject& root = world.create(setup.name, &parent);
    root.setLayer(kCharacterLayer);
    root.tag = "Enemy";
    root.transform().setLocalPosition(setup.position);
    root.transform().setLocalRotation(engine::Quat::euler(0, setup.yaw, 0));
    root.transform().setLocalScale({traits.size, traits.size, traits.size});
    buildFigure(world, root, lookOf(setup.kind, setup.look));

    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = tuning.walkSpeed;
    agent->radius = kFigureRadius;
    agent->height = kFigureHeight * traits.size;
    agent->angularSpeed = 360;
    // A chaser halts well inside its attack radius, so the crowd's nudges do not carry it out
    // of reach again and again mid-blow.
    agent->stoppingDistance = tuning.catchRadius * kHaltShare;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->controller = zombieController();
    // No two shamble in step.
    unsigned seed = voiceSeed(setup.name, setup.look);
    animator->speed = kPaceLow + (kPaceHigh - kPaceLow) * static_cast<float>(seed % 1000) / 999.0f;
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The agent walks the figure; the body only lets shots and blasts find it.
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->radius = kFigureRadius;
    capsule->height = kBodyHeight;
    capsule->center = {0, kBodyHeight / 2, 0};
    // A gathered horde's capsules overlap each other all the time; only shots need them.
    capsule->group = engine::CollisionGroup::ShotOnly;

    auto* damage = root.AddComponent<CharacterDamage>();
    damage->hitPoints = tuning.hitPoints;
    damage->bloodPartical = bloodSpray();
    damage->bloodMarks = bloodMarks();
    damage->enemyCount = setup.killCount;

    auto* mind = root.AddComponent<EnemyScript>();
    mind->AreaToChase = tuning.chaseRadius;
    mind->AreaToCatch = tuning.catchRadius;
    mind->enemy = body;
    mind->objectToChase = setup.player;
    mind->agentWalkSpeed = tuning.walkSpeed;
    mind->agentRunSpeed = tuning.runSpeed;
    mind->blowDamage = traits.blowDamage;
    mind->currentWaypoint = setup.firstWaypoint;
    mind->DestroyPartical = &buildDeathBurst(world, root);
    mind->deadReplacement = deadBody();
    root.AddComponent<AmmoDrop>()->pickup = ammoDrop();
    addVoice(root, seed, setup.kind);
    return root;
}

} // namespace scenes::levels
