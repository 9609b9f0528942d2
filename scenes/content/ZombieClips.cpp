/*
 * Holds a zombie's idle, walk, run, attack and death animations as tables of angles and turns them
 * into clips. Each clip function gives one list of key times, the hips' positions and a row of
 * rotations per body part, and `makeClip` joins them into tracks. Position keys go to the hips
 * alone; the other parts only rotate. In the four looping clips the last key repeats the first, so
 * the wrap does not jump, and an edit to one must be made to the other. The clips are built once,
 * on first use, and looked up by name.
 */
#include "scenes/content/ZombieClips.h"

#include "engine/log/Log.h"
#include "scenes/content/ZombieMeshes.h"

#include <string>

namespace content {

using engine::Vec3;

namespace {

// Euler signs on a part hanging down in its rest pose: x < 0 swings it forward, x > 0 back; on
// the spine and head x > 0 bends forward. z < 0 lifts a left limb outward, z > 0 a right one.

/// One part's rotations (euler degrees), one per time of the clip's key times.
struct Curve {
    // Not owned: the clips below pass string literals, and `makeClip` uses the name while building
    // the track.
    const char* part;
    std::vector<Vec3> euler;
};

/// A clip whose tracks all key at the same times; `hips` holds the hips' positions at those
/// times.
ClipData makeClip(const char* name, bool loop, const std::vector<float>& times,
                  const std::vector<Vec3>& hips, const std::vector<Curve>& curves) {
    // The clip's length is its last key time, so `times` needs at least one entry. `hips` needs
    // one position per time, as it is indexed alongside the hips' rotations.
    ClipData clip{name, times.back(), loop, {}, {}};
    for (const Curve& curve : curves) {
        // Rotations are paired with times by position, so a row of another length cannot be used.
        // It is logged and left out, and the clip is still returned with its other tracks.
        if (curve.euler.size() != times.size()) {
            engine::Log::error("zombie clip \"", name, "\": part ", curve.part, " has ",
                               curve.euler.size(), " keys for ", times.size(), " times");
            continue;
        }
        Track track{curve.part, {}};
        // Converted to a string because comparing two `const char*` would compare addresses, not
        // text.
        bool isHips = std::string(curve.part) == "hips";
        for (size_t i = 0; i < times.size(); ++i)
            track.keys.push_back(isHips ? poseKey(times[i], curve.euler[i], hips[i])
                                        : rotationKey(times[i], curve.euler[i]));
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

// A hips position with x fixed at 0: height first, then an optional shift along z, where minus is
// backward. The sideways sway in the clips comes from rotation alone.
Vec3 up(float y, float z = 0) {
    return {0, y, z};
}

// A slow three-second sway. The forearms work against each other, the left bending from -15 to -22
// while the right opens from -20 to -14, so the two sides do not move as one.
ClipData idle() {
    return makeClip("idle", true, {0, 1.5f, 3.0f},
                    {up(kZombieHipsHeight), up(0.935f), up(kZombieHipsHeight)},
                    {
                        {"hips", {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}}},
                        {"spine", {{15, 0, 0}, {19, 0, -3}, {15, 0, 0}}},
                        {"head", {{10, 0, -8}, {14, 5, 8}, {10, 0, -8}}},
                        {"upperArm.L", {{-15, 0, -6}, {-20, 0, -4}, {-15, 0, -6}}},
                        {"upperArm.R", {{-12, 0, 6}, {-18, 0, 4}, {-12, 0, 6}}},
                        {"foreArm.L", {{-15, 0, 0}, {-22, 0, 0}, {-15, 0, 0}}},
                        {"foreArm.R", {{-20, 0, 0}, {-14, 0, 0}, {-20, 0, 0}}},
                        {"thigh.L", {{-4, 0, 0}, {-5, 0, 0}, {-4, 0, 0}}},
                        {"thigh.R", {{3, 0, 0}, {4, 0, 0}, {3, 0, 0}}},
                        {"shin.L", {{6, 0, 0}, {8, 0, 0}, {6, 0, 0}}},
                        {"shin.R", {{2, 0, 0}, {3, 0, 0}, {2, 0, 0}}},
                    });
}

// Walk and run start with the left foot planted forward and reach the mirrored pose halfway.
ClipData walk() {
    // The arms mirror each other half a cycle apart, but the legs do not. The left thigh swings
    // from -25 to 20 and its shin folds to 45 as it passes; the right thigh covers only 12 to -16
    // and its shin at most 20, so that foot hardly lifts. The hips are lowest, 0.91, at 0.6 s,
    // when the weight comes onto the right leg.
    return makeClip(
        "walk", true, {0, 0.3f, 0.6f, 0.9f, 1.2f},
        {up(0.94f), up(0.975f), up(0.91f), up(0.965f), up(0.94f)},
        {
            // A limp: the hips sink and roll onto the bad right leg, the body lurches over it.
            {"hips", {{0, 5, 2}, {0, 0, 0}, {0, -7, 8}, {0, 0, 3}, {0, 5, 2}}},
            {"spine", {{20, -6, 0}, {22, 0, 0}, {26, 8, -9}, {23, 0, -3}, {20, -6, 0}}},
            {"head", {{5, 0, 6}, {8, 0, 0}, {5, 0, -6}, {8, 0, 0}, {5, 0, 6}}},
            {"upperArm.L", {{-72, 0, -5}, {-80, 0, -5}, {-88, 0, -5}, {-80, 0, -5}, {-72, 0, -5}}},
            {"upperArm.R", {{-88, 0, 5}, {-80, 0, 5}, {-72, 0, 5}, {-80, 0, 5}, {-88, 0, 5}}},
            {"foreArm.L", {{-15, 0, 0}, {-20, 0, 0}, {-25, 0, 0}, {-20, 0, 0}, {-15, 0, 0}}},
            {"foreArm.R", {{-25, 0, 0}, {-20, 0, 0}, {-15, 0, 0}, {-20, 0, 0}, {-25, 0, 0}}},
            {"thigh.L", {{-25, 0, 0}, {-5, 0, 0}, {20, 0, 0}, {-10, 0, 0}, {-25, 0, 0}}},
            {"shin.L", {{5, 0, 0}, {10, 0, 0}, {15, 0, 0}, {45, 0, 0}, {5, 0, 0}}},
            {"thigh.R", {{12, 0, 2}, {-4, 0, 4}, {-16, 0, 2}, {-2, 0, 2}, {12, 0, 2}}},
            {"shin.R", {{10, 0, 0}, {20, 0, 0}, {4, 0, 0}, {8, 0, 0}, {10, 0, 0}}},
        });
}

// Unlike the walk this gait is even: each right limb has the left limb's keys moved by two, which
// is half the cycle or 0.35 s. The left thigh's -45, -10, 30, -20 becomes 30, -20, -45, -10 on the
// right. Change both sides together, or the run will limp. The hips are low at 0.9 when a foot
// lands and rise to 0.97 between steps.
ClipData run() {
    return makeClip(
        "run", true, {0, 0.175f, 0.35f, 0.525f, 0.7f},
        {up(0.9f), up(0.97f), up(0.9f), up(0.97f), up(0.9f)},
        {
            {"hips", {{10, 6, 0}, {10, 0, 0}, {10, -6, 0}, {10, 0, 0}, {10, 6, 0}}},
            {"spine", {{25, -8, 0}, {28, 0, 0}, {25, 8, 0}, {28, 0, 0}, {25, -8, 0}}},
            {"head", {{-10, 0, 5}, {-5, 0, 0}, {-10, 0, -5}, {-5, 0, 0}, {-10, 0, 5}}},
            {"upperArm.L",
             {{-50, 0, -10}, {-70, 0, -10}, {-95, 0, -10}, {-70, 0, -10}, {-50, 0, -10}}},
            {"upperArm.R", {{-95, 0, 10}, {-70, 0, 10}, {-50, 0, 10}, {-70, 0, 10}, {-95, 0, 10}}},
            {"foreArm.L", {{-30, 0, 0}, {-40, 0, 0}, {-45, 0, 0}, {-40, 0, 0}, {-30, 0, 0}}},
            {"foreArm.R", {{-45, 0, 0}, {-40, 0, 0}, {-30, 0, 0}, {-40, 0, 0}, {-45, 0, 0}}},
            {"thigh.L", {{-45, 0, 0}, {-10, 0, 0}, {30, 0, 0}, {-20, 0, 0}, {-45, 0, 0}}},
            {"shin.L", {{10, 0, 0}, {30, 0, 0}, {40, 0, 0}, {80, 0, 0}, {10, 0, 0}}},
            {"thigh.R", {{30, 0, 0}, {-20, 0, 0}, {-45, 0, 0}, {-10, 0, 0}, {30, 0, 0}}},
            {"shin.R", {{40, 0, 0}, {80, 0, 0}, {10, 0, 0}, {30, 0, 0}, {40, 0, 0}}},
        });
}

// Wind-up with both arms overhead, then the slam that lands at the impact moment.
ClipData attack() {
    // The third key, the slam pose, takes its time from `kAttackImpactTime`. That time has to stay
    // between 0.3 and 0.8, or the keys would no longer be in rising order. From the second key to
    // the third the upper arms come down from -165 to -55, the forearms straighten and the hips
    // move forward from -0.03 to 0.06.
    ClipData clip = makeClip(
        "attack", true, {0, 0.3f, kAttackImpactTime, 0.8f, 1.2f},
        {up(kZombieHipsHeight), up(kZombieHipsHeight, -0.03f), up(0.92f, 0.06f), up(0.93f, 0.03f),
         up(kZombieHipsHeight)},
        {
            {"hips", {{0, 0, 0}, {-5, 0, 0}, {10, 0, 0}, {5, 0, 0}, {0, 0, 0}}},
            {"spine", {{20, 0, 0}, {0, -10, 0}, {40, 8, 0}, {30, 4, 0}, {20, 0, 0}}},
            {"head", {{5, 0, 0}, {-10, 0, 0}, {15, 0, 0}, {10, 0, 0}, {5, 0, 0}}},
            {"upperArm.L",
             {{-80, 0, -5}, {-165, 0, -15}, {-55, 0, -5}, {-65, 0, -5}, {-80, 0, -5}}},
            {"upperArm.R", {{-80, 0, 5}, {-165, 0, 15}, {-55, 0, 5}, {-65, 0, 5}, {-80, 0, 5}}},
            {"foreArm.L", {{-20, 0, 0}, {-50, 0, 0}, {-5, 0, 0}, {-15, 0, 0}, {-20, 0, 0}}},
            {"foreArm.R", {{-20, 0, 0}, {-50, 0, 0}, {-5, 0, 0}, {-15, 0, 0}, {-20, 0, 0}}},
            {"thigh.L", {{-20, 0, 0}, {-18, 0, 0}, {-28, 0, 0}, {-24, 0, 0}, {-20, 0, 0}}},
            {"shin.L", {{10, 0, 0}, {10, 0, 0}, {20, 0, 0}, {15, 0, 0}, {10, 0, 0}}},
            {"thigh.R", {{15, 0, 0}, {15, 0, 0}, {20, 0, 0}, {18, 0, 0}, {15, 0, 0}}},
            {"shin.R", {{10, 0, 0}, {10, 0, 0}, {12, 0, 0}, {11, 0, 0}, {10, 0, 0}}},
        });
    // `makeClip` leaves the event list empty, so the hit is added here. It uses the same constant
    // as the slam key, which keeps the event on the pose when the time is changed.
    clip.events.emplace_back(kAttackImpactTime, std::string(kAttackImpactEvent));
    return clip;
}

// Knees buckle, the body falls on its back (towards -z), arms fly up, one small bounce.
ClipData death() {
    // Does not loop, so the last row is a resting pose and need not match the first. The hips drop
    // to 0.15 and tip back to -88 degrees by 1.0 s, rise to 0.18 and -84 at 1.2 s for the bounce,
    // then settle. Height and angle must change together there, and every row needs seven entries,
    // one per time.
    return makeClip(
        "death", false, {0, 0.25f, 0.5f, 0.8f, 1.0f, 1.2f, 1.6f},
        {up(kZombieHipsHeight), up(0.88f, -0.03f), up(0.62f, -0.1f), up(0.35f, -0.35f),
         up(0.15f, -0.55f), up(0.18f, -0.57f), up(0.15f, -0.58f)},
        {
            {"hips",
             {{0, 0, 0},
              {-8, 0, 3},
              {-25, 0, 5},
              {-60, 0, 6},
              {-88, 0, 4},
              {-84, 0, 4},
              {-88, 0, 5}}},
            {"spine",
             {{20, 0, 0}, {-15, 0, 0}, {-10, 0, 0}, {-8, 5, 0}, {-5, 8, 0}, {0, 8, 0}, {-3, 8, 0}}},
            {"head",
             {{5, 0, 0},
              {-25, 0, 0},
              {-15, 0, 0},
              {-20, 0, 0},
              {-30, 0, 10},
              {-20, 0, 18},
              {-25, 0, 20}}},
            {"upperArm.L",
             {{-40, 0, -10},
              {-60, 0, -25},
              {-110, 0, -35},
              {-150, 0, -45},
              {-165, 0, -55},
              {-160, 0, -60},
              {-165, 0, -65}}},
            {"upperArm.R",
             {{-40, 0, 10},
              {-50, 0, 20},
              {-90, 0, 30},
              {-130, 0, 50},
              {-150, 0, 70},
              {-150, 0, 75},
              {-155, 0, 75}}},
            {"foreArm.L",
             {{-20, 0, 0},
              {-30, 0, 0},
              {-40, 0, 0},
              {-30, 0, 0},
              {-15, 0, 0},
              {-20, 0, 0},
              {-25, 0, 0}}},
            {"foreArm.R",
             {{-20, 0, 0},
              {-20, 0, 0},
              {-35, 0, 0},
              {-45, 0, 0},
              {-30, 0, 0},
              {-25, 0, 0},
              {-30, 0, 0}}},
            {"thigh.L",
             {{0, 0, 0}, {-15, 0, 0}, {-45, 0, 0}, {-35, 0, 0}, {0, 0, 0}, {-5, 0, 0}, {5, 0, 0}}},
            {"shin.L",
             {{0, 0, 0}, {25, 0, 0}, {80, 0, 0}, {60, 0, 0}, {20, 0, 0}, {25, 0, 0}, {15, 0, 0}}},
            {"thigh.R",
             {{0, 0, 0},
              {-10, 0, 0},
              {-35, 0, 0},
              {-40, 0, 0},
              {-5, 0, 0},
              {-10, 0, 0},
              {2, 0, 0}}},
            {"shin.R",
             {{0, 0, 0}, {15, 0, 0}, {70, 0, 0}, {70, 0, 0}, {25, 0, 0}, {30, 0, 0}, {20, 0, 0}}},
        });
}

} // namespace

// Built on the first call, which is also when a row of the wrong length gets logged. The list
// never changes afterwards, so pointers to its clips stay valid.
const std::vector<ClipData>& zombieClips() {
    static const std::vector<ClipData> clips = {idle(), walk(), run(), attack(), death()};
    return clips;
}

// Names are matched whole and with case, so "Walk" does not find "walk". The caller must check for
// null and does not own the clip.
const ClipData* zombieClip(std::string_view name) {
    for (const ClipData& clip : zombieClips())
        if (clip.name == name)
            return &clip;
    engine::Log::error("zombieClip: no clip \"", name, "\"");
    return nullptr;
}

} // namespace content
