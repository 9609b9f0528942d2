/*
 * Plays one frame per call of play(): it gathers the player, view and weapon into a Body, updates
 * what has been seen, then takes the first course that applies. A zombie in view long enough is
 * fought, else ammunition in view is fetched, else the player searches. The courses share `seen_`,
 * `target_`, `lead_` and the roam state, and act through `hands_`, `legs_` and `trigger_`. look()
 * must run before pick(), which counts a zombie as in view only when it is stamped with this
 * frame's time.
 */
#include "app/balance/SimulatedPlayer.h"

#include "app/autopilot/Sight.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/player/AmmoPickup.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/EnemyScript.h"
#include "game/zombie/ThreatWarning.h"
#include "game/zombie/ZombieFinder.h"
#include "game/zombie/ZombieVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app::balance {

namespace {

using engine::Vec3;
namespace sight = app::sight;

constexpr const char* kFirstWeaponKey = "Select Weapon 1";
constexpr float kFeetHeight = 0.3f, kHeadHeight = 1.65f;
constexpr double kMemory = 1.5;       // seconds a zombie out of view is still where it was seen
constexpr double kGlance = 0.25;      // out of view longer than this, it takes a new reaction
constexpr double kLeadSeconds = 2;    // a heard or warned-of heading is followed this long
constexpr float kHearingError = 15;   // degrees: how far off a heard side typically is
constexpr float kArcError = 8;        // degrees: how far off the threat arc is read
constexpr float kLeadFaced = 10;      // degrees: near enough a lead's heading to look there
constexpr float kSweepShare = 0.4f;   // of the turn rate, looking round when nothing is known
constexpr double kRoamWalk = 5;       // seconds walking the open way between looks round
constexpr float kOpenAhead = 4;       // metres of open ground a walk needs ahead
constexpr float kOpenReach = 40;      // metres an open line is measured to
constexpr int kOpenDirections = 16;   // directions looked along for the open way
constexpr float kNotBack = 60;        // degrees: the way back is taken only when nothing else is
constexpr float kKeepTarget = 2;      // metres a new zombie must be nearer to take the sights
constexpr float kHuntStop = 10;       // the walk toward a heard zombie ends this near
constexpr float kAmmoReach = 25;      // ammunition further off is not worth the walk
constexpr float kWalkAligned = 30;    // degrees off the heading at which walking starts
constexpr float kMinTolerance = 0.5f; // degrees: the narrowest a body looks
constexpr float kTargetHalfWidth = 0.3f;
constexpr float kScreenAspect = 16.0f / 9.0f;

Vec3 level(Vec3 point, float height) {
    return {point.x, height, point.z};
}

} // namespace

// `legs_` and `trigger_` are built from `hands_`, and `legs_` from `random_` too, so those two
// must stay declared ahead of them. The profile is kept by reference and must outlive the player,
// as the entries of Profile::all() do. The aim's drift takes a seed of its own, one above that of
// `random_`.
SimulatedPlayer::SimulatedPlayer(engine::Engine& engine, const Profile& profile, std::uint32_t seed)
    : engine_(engine), profile_(profile), random_(seed), hands_(engine),
      legs_(engine, hands_, random_), trigger_(hands_), wander_(profile.aimError, seed + 1),
      turn_(profile.turnRate) {}

Perception::View SimulatedPlayer::viewOf(const CameraControl& view) {
    const engine::Transform& t = view.transform();
    // The camera's current field of view counts when there is a camera, so a change of zoom
    // changes what is in frame. The aspect is fixed at 16:9 whatever the window's shape.
    float fov = view.CameraComponent ? view.CameraComponent->fieldOfView : view.normalFov;
    return {t.position(), t.forward(), t.right(), t.up(), fov, kScreenAspect};
}

void SimulatedPlayer::play() {
    const FPSPlayer* player = nullptr;
    const CameraControl* view = sight::livingPlayerView(engine_.world(), player);
    if (!view) {
        standDown();
        return;
    }
    const PlayerWeapons* weapons = player->PlayerWeaponsComponent.get();
    Body body{*player, *view, weapons ? weapons->current() : nullptr, viewOf(*view)};
    // One reading of the clock serves the whole frame: pick() compares it for equality with the
    // stamps look() makes, and leads and roaming measure their times against it.
    const double now = engine_.time().realtime;
    wander_.step(engine_.time().unscaledDeltaTime);
    look(body, now);
    switchWhenDry(body);
    if (const Sighting* target = pick(body, now)) {
        target_ = target->zombie;
        // A fight drops whatever heading was being followed, and makes the next roam start afresh
        // from the way the player then faces.
        lead_.reset();
        roamStarted_ = false;
        engage(body, *target);
        return;
    }
    // With no target kept, the next pick() simply takes the nearest zombie.
    target_ = {};
    if (std::optional<Vec3> ammo = ammoInView(body))
        fetch(body, *ammo);
    else
        search(body, now);
}

void SimulatedPlayer::standDown() {
    target_ = {};
    hands_.releaseAll();
    legs_.reset();
}

// Stamps every living zombie that shows its feet, chest or head, so one half hidden behind a wall
// still counts as seen. Entries that get no stamp this frame keep their last time and place, which
// is what remembered() works from.
void SimulatedPlayer::look(const Body& body, double now) {
    for (EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        if (!sight::living(*zombie))
            continue;
        const Vec3 feet = zombie->transform().position();
        const std::array<Vec3, 3> points{feet + Vec3::up() * kFeetHeight, sight::chestOf(*zombie),
                                         feet + Vec3::up() * kHeadHeight};
        if (!Perception::sees(body.eye, zombie->gameObject(), points))
            continue;
        auto [it, fresh] = seen_.try_emplace(&zombie->gameObject());
        Sighting& s = it->second;
        // The gap since the last sighting decides how much is kept. After 0.2 seconds out of view
        // the old reaction still counts; after 1 second `firstSeen` restarts, so the "player"
        // profile needs another 0.3 seconds before fighting; after more than 1.5 seconds the entry
        // is made anew.
        if (fresh || now - s.lastSeen > kMemory)
            s = {zombie, now, now, feet};
        else if (now - s.lastSeen > kGlance)
            s.firstSeen = now;
        s.lastSeen = now;
        s.lastAt = feet;
    }
    // Once this has run, each entry left has a living zombie and a stamp no older than kMemory.
    // pick() relies on that when it uses `s.zombie` without a check.
    std::erase_if(seen_, [&](const auto& entry) {
        const Sighting& s = entry.second;
        return !s.zombie || !sight::living(*s.zombie) || now - s.lastSeen > kMemory;
    });
}

const SimulatedPlayer::Sighting* SimulatedPlayer::pick(const Body& body, double now) {
    const Sighting *nearest = nullptr, *kept = nullptr;
    float nearestDistance = 0, keptDistance = 0;
    for (const auto& [object, s] : seen_) {
        // A stamp older than `now` means look() did not see the zombie this frame.
        if (s.lastSeen < now || now - s.firstSeen < profile_.reaction)
            continue;
        float d = engine::distance(body.eye.eye, sight::chestOf(*s.zombie));
        if (!nearest || d < nearestDistance) {
            nearest = &s;
            nearestDistance = d;
        }
        if (s.zombie.get() == target_.get()) {
            kept = &s;
            keptDistance = d;
        }
    }
    // The margin stops the sights swinging between two zombies at like distances. With the current
    // one at 9 metres, another at 7.5 does not take over (9 is within 9.5), but one at 6.5 does (9
    // is past 8.5).
    if (kept && keptDistance <= nearestDistance + kKeepTarget)
        return kept;
    return nearest;
}

void SimulatedPlayer::engage(const Body& body, const Sighting& target) {
    const Vec3 chest = sight::chestOf(*target.zombie);
    const float distance = engine::distance(body.eye.eye, chest);
    // The tolerance is the angle that half a body's width spans at this distance: about 1.7
    // degrees at 10 metres. Beyond some 34 metres it would fall under half a degree, so the
    // minimum takes over.
    const float tolerance =
        std::max(kMinTolerance, std::atan2(kTargetHalfWidth, distance) * engine::kRad2Deg);
    bool onTarget = turnTo(body, chest, tolerance);
    trigger_.shoot(body.weapon, onTarget, distance);
    trigger_.reload(body.weapon, true);
    // Out of the spread's reach it closes in; the zombie will notice and come.
    bool closing = distance > autopilot::Trigger::fireRange(body.weapon);
    legs_.walk(body.player, {0, closing ? 1.0f : 0.0f}, profile_.keepsDistance);
}

std::optional<Vec3> SimulatedPlayer::ammoInView(const Body& body) const {
    if (!profile_.picksUpAmmo || !body.weapon)
        return std::nullopt;
    std::optional<Vec3> best;
    // Starting from the reach lets one comparison both limit the walk and find the nearest. It
    // also comes before the sight test, which then runs only for pickups that could win.
    float bestDistance = kAmmoReach;
    for (const AmmoPickup* ammo : engine_.world().FindObjectsOfType<AmmoPickup>()) {
        if (ammo->pickedUp)
            continue;
        const Vec3 at = ammo->transform().position();
        const std::array<Vec3, 1> points{at};
        float d = engine::distance(body.eye.eye, at);
        if (d < bestDistance && Perception::sees(body.eye, ammo->gameObject(), points)) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

void SimulatedPlayer::fetch(const Body& body, Vec3 ammo) {
    trigger_.shoot(body.weapon, false, 0);
    trigger_.reload(body.weapon, false);
    // A stop distance of 0 keeps the player walking until it stands on the spot.
    walkToward(body, ammo, 0);
}

// Clues are tried in order: a zombie seen moments ago, the threat arc, a finder marker, then a
// sound. The first and third give a place to walk to and end the frame here, dropping any lead;
// the arc and the sound give only a heading, which becomes a lead.
void SimulatedPlayer::search(const Body& body, double now) {
    trigger_.shoot(body.weapon, false, 0);
    trigger_.reload(body.weapon, false);
    if (std::optional<Vec3> last = remembered(body)) {
        lead_.reset();
        walkToward(body, *last, kHuntStop);
        return;
    }
    // A normal draw scaled by the error constant: about two in three heard headings fall within 15
    // degrees of the side heard, and the rest further off.
    std::normal_distribution<float> miss(0, 1);
    if (std::optional<float> arc = warned(body))
        lead_ = Lead{*arc + miss(random_) * kArcError, now + profile_.reaction,
                     now + profile_.reaction + kLeadSeconds};
    else if (std::optional<Vec3> marker = marked(body)) {
        lead_.reset();
        walkToward(body, *marker, kHuntStop);
        return;
    } else if (!lead_)
        if (std::optional<float> sound = heard(body))
            lead_ = Lead{*sound + miss(random_) * kHearingError, now + profile_.reaction,
                         now + profile_.reaction + kLeadSeconds};
    // A lead from a sound is not drawn again while it lasts, so its random miss stays the same.
    // Taken up by the "player" profile at second 10, it is acted on from 10.3 and dropped at 12.3.
    if (lead_ && now >= lead_->until)
        lead_.reset();
    if (lead_)
        follow(body, now);
    else
        roam(body, now);
}

// look() has already removed entries older than kMemory, so whatever is left is recent enough to
// walk to.
std::optional<Vec3> SimulatedPlayer::remembered(const Body& body) const {
    std::optional<Vec3> toward;
    float best = 0;
    for (const auto& [object, s] : seen_)
        if (float d = engine::distance(body.eye.eye, s.lastAt); !toward || d < best) {
            toward = s.lastAt;
            best = d;
        }
    return toward;
}

std::optional<float> SimulatedPlayer::warned(const Body& body) const {
    const ThreatWarning* warning = engine_.world().FindObjectOfType<ThreatWarning>();
    if (!warning || !warning->warning || !warning->arc)
        return std::nullopt;
    // The arc's rotation is relative to the view, so adding the yaw gives a heading in the world
    // that stays put as the player turns.
    return body.view.yaw + warning->arc->rotation;
}

std::optional<Vec3> SimulatedPlayer::marked(const Body& body) const {
    const ZombieFinder* finder = engine_.world().FindObjectOfType<ZombieFinder>();
    if (!finder || !finder->showing || finder->shownCount == 0)
        return std::nullopt;
    // The finder marks the nearest zombies; the nearest marker is the way to go.
    std::optional<Vec3> nearest;
    float best = 0;
    // The place comes from the zombie itself and not from the marker on screen, so it is found
    // through walls and outside the view.
    for (const EnemyScript* zombie : engine_.world().FindObjectsOfType<EnemyScript>()) {
        const Vec3 at = zombie->transform().position();
        if (float d = engine::distance(body.eye.eye, at);
            sight::living(*zombie) && (!nearest || d < best)) {
            nearest = at;
            best = d;
        }
    }
    return nearest;
}

std::optional<float> SimulatedPlayer::heard(const Body& body) {
    std::optional<float> bearing;
    float loudest = 0;
    auto listen = [&](const engine::AudioSource* source) {
        // A source counts while its own clip plays or any one-shot on it is still listed.
        if (!source || (!source->isPlaying() && source->oneShots().empty()))
            return;
        const Vec3 at = source->transform().position();
        std::optional<float> side = Perception::heardBearing(body.eye, at, source->maxDistance);
        // Loudness is 1 within `minDistance` and falls off with distance beyond it: a source with
        // a minimum of 2 metres heard from 8 gives 0.25. The louder of two sources wins even when
        // the other is nearer.
        float gain =
            source->minDistance / std::max(source->minDistance, engine::distance(body.eye.eye, at));
        if (side && gain > loudest) {
            bearing = *side;
            loudest = gain;
        }
    };
    for (const ZombieVoice* voice : engine_.world().FindObjectsOfType<ZombieVoice>()) {
        const EnemyScript* zombie = voice->gameObject().GetComponent<EnemyScript>();
        if (!zombie || !sight::living(*zombie))
            continue;
        listen(voice->voice.get());
        listen(voice->feet.get());
    }
    if (!bearing)
        return std::nullopt;
    return body.view.yaw + *bearing;
}

// Needs `lead_` to be set, which search() makes sure of. The player gives no walking input of its
// own: it holds the view still until the reaction time is over, then turns.
void SimulatedPlayer::follow(const Body& body, double now) {
    legs_.walk(body.player, {}, profile_.keepsDistance);
    if (now < lead_->from) {
        hands_.look(body.view, 0, 0);
        return;
    }
    // Facing the heading ends the lead early; otherwise search() drops it when its time runs out.
    if (turnToHeading(body, lead_->heading, kLeadFaced))
        lead_.reset();
    roamStarted_ = false;
}

// Alternates between two states held in `roam_`: walking a heading until it is blocked or its time
// is up, and turning a full circle on the spot before choosing the next heading.
void SimulatedPlayer::roam(const Body& body, double now) {
    if (!roamStarted_) {
        // A person first goes the way they face when it is open, else looks round.
        roamStarted_ = true;
        roam_ = {true, body.view.yaw, 0, now + kRoamWalk};
    }
    if (roam_.walking) {
        engine::RaycastHit hit;
        const float yaw = roam_.heading * engine::kDeg2Rad;
        // Heading 0 points along +z and 90 along +x, the same convention openHeading() uses.
        const Vec3 way{std::sin(yaw), 0, std::cos(yaw)};
        bool blocked =
            engine::Physics::Raycast(body.eye.eye, way, hit, kOpenAhead, WeaponBehavior::kShotMask);
        if (blocked || now >= roam_.until) {
            // The sweep remembers the yaw it starts from, since that is the way just walked and
            // the way back is worked out from it. `until` plays no part while looking round.
            roam_ = {false, body.view.yaw, 0, 0};
        } else {
            walkToward(body, body.eye.eye + way * kOpenReach, 0);
            return;
        }
    }
    legs_.walk(body.player, {}, profile_.keepsDistance);
    const float dt = engine_.time().unscaledDeltaTime;
    // At 300 degrees a second the sweep runs at 120, so a full circle takes 3 seconds.
    const float step = profile_.turnRate * kSweepShare * dt;
    // The pitch eases back to level during the sweep. The cap at 1 keeps a long frame from
    // carrying it past level.
    hands_.look(body.view, step, -body.view.pitch * std::min(1.0f, dt * TurnLimit::kCloseRate));
    roam_.turned += step;
    if (roam_.turned >= 360) {
        const float back = roam_.heading + 180;
        roam_ = {true, openHeading(body, back), 0, now + kRoamWalk};
    }
}

// Tries 16 headings, 22.5 degrees apart, and measures how far each is open. A ray that hits
// nothing counts as the full 40 metres.
float SimulatedPlayer::openHeading(const Body& body, float behind) const {
    float best = behind, bestReach = -1;
    for (int i = 0; i < kOpenDirections; ++i) {
        const float heading = 360.0f * i / kOpenDirections;
        const float yaw = heading * engine::kDeg2Rad;
        engine::RaycastHit hit;
        float reach = engine::Physics::Raycast(body.eye.eye, {std::sin(yaw), 0, std::cos(yaw)}, hit,
                                               kOpenReach, WeaponBehavior::kShotMask)
                          ? hit.distance
                          : kOpenReach;
        // Halving the way back instead of leaving it out lets the player walk out of a dead end:
        // 40 open metres behind count as 20 and still beat 3 metres on each side.
        if (std::fabs(sight::wrapDegrees(heading - behind)) < kNotBack)
            reach *= 0.5f;
        // Equal reaches keep the heading tried first. Starting below zero means that the first ray
        // always replaces `behind`.
        if (reach > bestReach) {
            best = heading;
            bestReach = reach;
        }
    }
    return best;
}

bool SimulatedPlayer::turnTo(const Body& body, Vec3 point, float tolerance) {
    const Vec3 to = point - body.eye.eye;
    const engine::Vec2 drift = wander_.offset();
    // The sights go where the person means, off by the drift of their aim.
    const float meantYaw = sight::headingTo(to) + drift.x;
    const float meantPitch = sight::pitchTo(to) + drift.y;
    const float dt = engine_.time().unscaledDeltaTime;
    // Wrapping the yaw makes the turn go the short way round: from 350 to 10 degrees is 20 to the
    // right, not 340 to the left.
    engine::Vec2 error{sight::wrapDegrees(meantYaw - body.view.yaw), meantPitch - body.view.pitch};
    engine::Vec2 turn = turn_.step(error, dt);
    hands_.look(body.view, turn.x, turn.y);
    // The person fires once the sights sit where they mean; the drift decides the hit.
    return (error - turn).length() <= tolerance;
}

bool SimulatedPlayer::turnToHeading(const Body& body, float heading, float tolerance) {
    const float yaw = heading * engine::kDeg2Rad;
    // Only the direction matters, so the distance to the point is arbitrary. Being at eye height,
    // it also brings the view level.
    const Vec3 ahead{std::sin(yaw), 0, std::cos(yaw)};
    return turnTo(body, body.eye.eye + ahead * kHuntStop, tolerance);
}

void SimulatedPlayer::walkToward(const Body& body, Vec3 point, float stopAt) {
    // Raising or lowering the point to eye height keeps the view level on the walk, so ammunition
    // on the ground does not pull the gaze down.
    const Vec3 eyeLevel = level(point, body.eye.eye.y);
    turnTo(body, eyeLevel, 0);
    const Vec3 ahead = body.eye.forward;
    const Vec3 to = eyeLevel - body.eye.eye;
    // Both directions are flattened, so only the heading counts. `ahead` is from before this
    // frame's turn: at 35 degrees off the player turns on the spot, at 25 it walks while turning.
    bool facing = sight::angleBetween({ahead.x, 0, ahead.z}, {to.x, 0, to.z}) < kWalkAligned;
    float distance = engine::Vec2{to.x, to.z}.length();
    legs_.walk(body.player, {0, facing && distance > stopAt ? 1.0f : 0.0f}, profile_.keepsDistance);
}

void SimulatedPlayer::switchWhenDry(const Body& body) {
    // The key is held for one frame and let go on the next, before dryness is looked at again, so
    // each switch is a single press.
    if (hands_.holding(kFirstWeaponKey)) {
        hands_.hold(kFirstWeaponKey, false);
        return;
    }
    const PlayerWeapons* weapons = body.player.PlayerWeaponsComponent.get();
    // A weapon being reloaded is not dry even with both counts at zero.
    bool dry = body.weapon && body.weapon->bulletsLeft == 0 && body.weapon->ammo == 0 &&
               !body.weapon->reloading;
    if (dry && weapons && weapons->currentWeapon != 0)
        hands_.hold(kFirstWeaponKey, true);
}

} // namespace app::balance
