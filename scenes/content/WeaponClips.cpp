#include "scenes/content/WeaponClips.h"

#include "engine/log/Log.h"

#include <string>

namespace content {

using engine::Vec3;

namespace {

// On the weapon, euler x > 0 dips the muzzle and x < 0 lifts it; z rolls it onto its side.

struct Pose {
    float time;
    Vec3 euler;
    Vec3 position;
};

ClipData makeClip(const char* name, std::string_view part, const std::vector<Pose>& poses) {
    Track track{std::string(part), {}};
    for (const Pose& p : poses)
        track.keys.push_back(poseKey(p.time, p.euler, p.position));
    return {name, poses.back().time, false, {std::move(track)}, {}};
}

// A sharp kick up and back, then a slower settle.
ClipData fire() {
    return makeClip("fire", kWeaponPart,
                    {{0, {}, {}}, {0.03f, {-6, 0, 1}, {0, 0.008f, -0.05f}}, {0.15f, {}, {}}});
}

// Dip and roll to show the magazine, jolt as it goes in, pull the bolt, come back up.
ClipData reload() {
    return makeClip("reload", kWeaponPart,
                    {{0, {}, {}},
                     {0.3f, {20, -10, 30}, {0, -0.1f, -0.04f}},
                     {0.55f, {22, -10, 32}, {0, -0.12f, -0.04f}},
                     {0.75f, {16, -8, 28}, {0, -0.09f, -0.03f}},
                     {0.85f, {20, -10, 30}, {0, -0.11f, -0.04f}},
                     {1.15f, {8, -15, 15}, {0, -0.06f, -0.06f}},
                     {1.3f, {10, -12, 18}, {0, -0.065f, -0.045f}},
                     {1.6f, {}, {}}});
}

// Rises from below the view, overshoots a touch and settles.
ClipData draw() {
    return makeClip(
        "draw", kWeaponPart,
        {{0, {45, -10, 10}, {0, -0.3f, -0.1f}}, {0.3f, {-4, 0, 0}, {0, 0.01f, 0}}, {0.5f, {}, {}}});
}

// A small dip of the view while weapons change.
ClipData cameraSwitch() {
    return makeClip("CameraSwitch", kCameraPart,
                    {{0, {}, {}}, {0.12f, {3, 0, 0}, {0, -0.04f, 0}}, {0.4f, {}, {}}});
}

} // namespace

const std::vector<ClipData>& weaponClips() {
    static const std::vector<ClipData> clips = {fire(), reload(), draw(), cameraSwitch()};
    return clips;
}

const ClipData* weaponClip(std::string_view name) {
    for (const ClipData& clip : weaponClips())
        if (clip.name == name)
            return &clip;
    engine::Log::error("weaponClip: no clip \"", name, "\"");
    return nullptr;
}

} // namespace content
