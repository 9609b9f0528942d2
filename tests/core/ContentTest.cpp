/*
 * Checks the rules that the library's meshes, rigs, animation clips and sounds must keep for the
 * game to use them. Helpers hold the general rules, such as valid indices, ordered keys and closed
 * loops, while the tests add sizes, names and counts. Rigs and clips are tied together by part
 * names: a clip's track must name a part that the rig, or the weapon view, has. Lookups with an
 * unknown name or number are tested with a log capture, since they must report an error as well as
 * return their fallback.
 */
#include "engine/log/Log.h"
#include "scenes/content/LevelMeshes.h"
#include "scenes/content/Sounds.h"
#include "scenes/content/WeaponClips.h"
#include "scenes/content/WeaponMeshes.h"
#include "scenes/content/ZombieClips.h"
#include "scenes/content/ZombieMeshes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace engine;
using namespace content;

namespace {

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The null check comes first because the trace already reads the name. Each index must lie below
// the vertex count: with 4 vertices, index 3 passes and 4 fails. Normals must have unit length to
// within a thousandth. A failed assertion leaves only this helper, so the caller goes on to the
// next mesh.
void expectSaneMesh(const MeshPtr& m) {
    ASSERT_TRUE(m);
    SCOPED_TRACE(m->name);
    EXPECT_FALSE(m->name.empty());
    ASSERT_FALSE(m->indices.empty());
    EXPECT_EQ(m->indices.size() % 3, 0u);
    for (uint32_t i : m->indices)
        ASSERT_LT(i, m->vertices.size());
    for (const Mesh::Vertex& v : m->vertices) {
        ASSERT_TRUE(finite(v.position));
        ASSERT_NEAR(v.normal.length(), 1.0f, 1e-3f);
    }
}

// Gathers the meshes for the sanity check. Rig parts come from looks 0 to 5, the same six that the
// rig test walks through.
std::vector<MeshPtr> libraryMeshes() {
    std::vector<MeshPtr> all = levelMeshes();
    for (int i = 0; i < kWeaponCount; ++i) {
        all.push_back(weaponMesh(i));
        all.push_back(firstPersonArms(i));
    }
    for (int look = 0; look < 6; ++look)
        for (const RigPart& part : zombieRig(ZombieLook::variant(look)))
            all.push_back(part.mesh);
    return all;
}

/// Rest-pose position of each rig part's pivot relative to the feet.
std::map<std::string, Vec3> restPivots(const std::vector<RigPart>& rig) {
    // Offsets add up from parent to child: a parent at height 0.9 and an offset of 0.5 give 1.4. A
    // parent must come before its children in the rig, otherwise at.at throws.
    std::map<std::string, Vec3> at;
    for (const RigPart& p : rig)
        at[p.name] = (p.parent.empty() ? Vec3{} : at.at(p.parent)) + p.offset;
    return at;
}

bool sameRotation(Quat a, Quat b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. Both
    // must have unit length; the limit then lets through a difference of about 1.6 degrees.
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.9999f;
}

// Takes the part names as a parameter so that zombie and weapon clips share the same rules. The
// traces name the clip and the track, since the checks run inside nested loops.
void expectWellFormed(const ClipData& clip, const std::set<std::string>& parts) {
    SCOPED_TRACE(clip.name);
    EXPECT_GT(clip.length, 0);
    ASSERT_FALSE(clip.tracks.empty());
    for (const Track& track : clip.tracks) {
        SCOPED_TRACE(track.part);
        EXPECT_TRUE(parts.count(track.part));
        ASSERT_FALSE(track.keys.empty());
        for (size_t i = 0; i < track.keys.size(); ++i) {
            const Keyframe& k = track.keys[i];
            EXPECT_GE(k.time, 0);
            EXPECT_LE(k.time, clip.length);
            // Times must rise strictly, so two keys at the same moment fail. The first key has no
            // predecessor to compare with.
            if (i > 0) {
                EXPECT_GT(k.time, track.keys[i - 1].time);
            }
            Quat q = k.rotation;
            EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
        }
        if (clip.loop) {
            // A loop must join up: the pose at its end is the pose at its start.
            const Keyframe &first = track.keys.front(), &last = track.keys.back();
            // A looping track needs a key exactly at 0 and another exactly at the clip's length.
            // Clips that play once only have to keep their keys within that range.
            EXPECT_EQ(first.time, 0);
            EXPECT_EQ(last.time, clip.length);
            EXPECT_TRUE(sameRotation(first.rotation, last.rotation));
            EXPECT_EQ(first.hasPosition, last.hasPosition);
            EXPECT_LT(distance(first.position, last.position), 1e-5f);
        }
    }
}

} // namespace

TEST(ContentMeshes, EveryLibraryMeshIsNonEmptyFiniteAndCached) {
    for (const MeshPtr& m : libraryMeshes())
        expectSaneMesh(m);
    // Two calls must hand out the same mesh, so one that is rebuilt on every call fails even if
    // its shape is equal.
    EXPECT_EQ(crate(), crate());
    EXPECT_EQ(house(2), house(2));
    EXPECT_NE(house(0), house(1));
    // The rig is asked for twice, yet the mesh inside it must be shared between the two.
    EXPECT_EQ(zombieRig(ZombieLook::variant(3))[2].mesh, zombieRig(ZombieLook::variant(3))[2].mesh);
}

TEST(ContentMeshes, LevelPiecesStandOnTheGroundAtTheirDocumentedSizes) {
    for (const MeshPtr& m : levelMeshes()) {
        // This skip relies on levelMeshes holding the very meshes that these two functions return.
        if (m == skyDome() || m == roadSegment())
            continue; // the dome surrounds the origin; the road's slab sinks below the ground
        EXPECT_NEAR(m->boundsMin().y, 0.0f, 0.06f) << m->name; // the car wreck sags a little
    }
    EXPECT_NEAR(groundTile()->boundsMax().x - groundTile()->boundsMin().x, kGroundTileSize, 1e-4f);
    EXPECT_NEAR(roadSegment()->boundsMax().z - roadSegment()->boundsMin().z, kRoadSegmentLength,
                1e-4f);
    EXPECT_NEAR(roadSegment()->boundsMax().x - roadSegment()->boundsMin().x, kRoadWidth, 1e-4f);
    EXPECT_NEAR(crate()->boundsMax().y, kCrateSize, 1e-4f);

    LogCapture log;
    // A variant outside the range falls back to variant 0 and leaves an error in the log.
    EXPECT_EQ(house(7), house(0));
    EXPECT_TRUE(log.contains(LogLevel::Error, "house: no variant 7"));
}

TEST(ContentWeapons, EachWeaponLiesAlongPlusZWithItsMuzzleAtTheFront) {
    for (int i = 0; i < kWeaponCount; ++i) {
        const WeaponModel& w = weaponModel(i);
        SCOPED_TRACE(w.id);
        EXPECT_EQ(w.id, kWeaponIds[size_t(i)]);
        Vec3 lo = w.mesh->boundsMin(), hi = w.mesh->boundsMax(), size = hi - lo;
        // The length must be more than twice the width and the height: a weapon 0.9 long has to
        // stay under 0.45 in both.
        EXPECT_GT(size.z, 2 * size.x);
        EXPECT_GT(size.z, 2 * size.y);
        EXPECT_GE(size.z, 0.6f);
        EXPECT_LE(size.z, 1.2f);
        EXPECT_GT(hi.z, 0.3f);                // the barrel reaches forward of the hand
        EXPECT_LT(lo.z, -0.2f);               // the stock reaches back of it
        EXPECT_NEAR(w.muzzle.z, hi.z, 0.03f); // the muzzle is the front end
        EXPECT_GT(w.supportHand.z, 0.1f);
        EXPECT_LT(w.supportHand.z, w.muzzle.z);
        EXPECT_EQ(weaponMuzzle(i), w.muzzle);
        // Compares addresses: finding by name must lead to the same entry as finding by number,
        // not to a copy.
        EXPECT_EQ(findWeaponModel(w.id), &w);
    }
    auto length = [](int i) { return weaponMesh(i)->boundsMax().z - weaponMesh(i)->boundsMin().z; };
    // The list holds every index but 2, whose length is the measure. The inner condition keeps
    // weapon 4 from being compared with itself. A new weapon has to be added here by hand.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_GT(length(2), length(i)); // the sniper rifle is the longest
        if (i != 4) {
            EXPECT_LT(length(4), length(i)); // the mp5 the shortest
        }
    }

    LogCapture log;
    EXPECT_EQ(findWeaponModel("bazooka"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no weapon \"bazooka\""));
    // An unknown number falls back to weapon 0, while an unknown name gives null; both are logged.
    // The 5 counts as unknown only while there are five weapons.
    EXPECT_EQ(&weaponModel(5), &weaponModel(0));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no weapon 5"));
}

TEST(ContentZombie, RigIsATreeRootedAtHipsStandingOnItsFeet) {
    for (int variant = 0; variant < 6; ++variant) {
        ZombieLook look = ZombieLook::variant(variant);
        std::vector<RigPart> rig = zombieRig(look);
        SCOPED_TRACE(variant);
        // The sizes must agree before kZombieParts is indexed with the rig's positions.
        ASSERT_EQ(rig.size(), kZombieParts.size());
        std::set<std::string> seen;
        for (size_t i = 0; i < rig.size(); ++i) {
            const RigPart& p = rig[i];
            EXPECT_EQ(p.name, kZombieParts[i]);
            if (i == 0) {
                EXPECT_EQ(p.parent, "") << "only the hips are the root";
            } else {
                // A part enters the set only after its parent has been looked up, so it cannot be
                // its own parent and no cycle can form. restPivots needs this same order.
                EXPECT_TRUE(seen.count(p.parent)) << p.name << "'s parent comes before it";
            }
            EXPECT_TRUE(seen.insert(p.name).second) << p.name << " appears twice";
        }
        EXPECT_EQ(rig[0].name, "hips");

        // Feet on the ground, head about 1.8 m up, the left side at -x.
        auto pivots = restPivots(rig);
        // The name must be in the rig, because the result of the search is dereferenced at once.
        auto mesh = [&](std::string_view name) {
            return std::find_if(rig.begin(), rig.end(), [&](auto& p) { return p.name == name; })
                ->mesh;
        };
        // Mesh bounds are relative to the part's pivot, so the two heights add up: a pivot at 0.5
        // with a lowest point of -0.5 puts the foot at 0.
        for (const char* shin : {"shin.L", "shin.R"})
            EXPECT_NEAR(pivots[shin].y + mesh(shin)->boundsMin().y, 0.0f, 0.01f) << shin;
        float top = pivots["head"].y + mesh("head")->boundsMax().y;
        EXPECT_GT(top, 1.7f);
        EXPECT_LT(top, 1.9f);
        EXPECT_LT(pivots["upperArm.L"].x, 0);
        EXPECT_GT(pivots["upperArm.R"].x, 0);
        EXPECT_NEAR(pivots["hips"].y, kZombieHipsHeight, 1e-6f);
    }
    // Builds change the width, never the joint heights the clips rely on.
    ZombieLook slim, heavy;
    slim.build = ZombieBuild::Slim;
    heavy.build = ZombieBuild::Heavy;
    auto a = restPivots(zombieRig(slim)), b = restPivots(zombieRig(heavy));
    for (std::string_view part : kZombieParts)
        EXPECT_NEAR(a[std::string(part)].y, b[std::string(part)].y, 1e-6f) << part;
    EXPECT_LT(a["upperArm.R"].x, b["upperArm.R"].x);
}

TEST(ContentClips, ZombieClipsAnimateRigPartsWithTheBlowInsideTheAttack) {
    std::set<std::string> parts(kZombieParts.begin(), kZombieParts.end());
    ASSERT_EQ(zombieClips().size(), kZombieClipNames.size());
    for (size_t i = 0; i < kZombieClipNames.size(); ++i) {
        const ClipData& clip = zombieClips()[i];
        EXPECT_EQ(clip.name, kZombieClipNames[i]);
        expectWellFormed(clip, parts);
        // The lookup must return the entry of the shared list itself.
        EXPECT_EQ(zombieClip(clip.name), &clip);
    }
    EXPECT_FALSE(zombieClip("death")->loop);
    EXPECT_TRUE(zombieClip("walk")->loop);

    const ClipData& attack = *zombieClip("attack");
    // The attack carries a single event. Its name is compared letter for letter, so a new spelling
    // in the clip has to be made here too.
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].second, "applayDamg");
    EXPECT_FLOAT_EQ(attack.events[0].first, kAttackImpactTime);
    EXPECT_GT(kAttackImpactTime, 0);
    EXPECT_LT(kAttackImpactTime, attack.length);

    // The dead body ends lying low.
    const ClipData& death = *zombieClip("death");
    auto hips = std::find_if(death.tracks.begin(), death.tracks.end(),
                             [](const Track& t) { return t.part == "hips"; });
    // The iterator may be dereferenced only after this check. The last key must also carry a
    // position of its own, since the height is read from it.
    ASSERT_NE(hips, death.tracks.end());
    ASSERT_TRUE(hips->keys.back().hasPosition);
    EXPECT_LT(hips->keys.back().position.y, 0.3f);

    LogCapture log;
    EXPECT_EQ(zombieClip("dance"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no clip \"dance\""));
}

TEST(ContentClips, WeaponClipsMoveTheWeaponOrCameraAndReturnToRest) {
    std::set<std::string> parts = {std::string(kWeaponPart), std::string(kCameraPart)};
    ASSERT_EQ(weaponClips().size(), kWeaponClipNames.size());
    for (size_t i = 0; i < kWeaponClipNames.size(); ++i) {
        const ClipData& clip = weaponClips()[i];
        EXPECT_EQ(clip.name, kWeaponClipNames[i]);
        expectWellFormed(clip, parts);
        // The last key of the first track must have no rotation and no offset, so the clip does
        // not leave the weapon or camera displaced when it ends.
        const Keyframe& end = clip.tracks[0].keys.back();
        EXPECT_TRUE(sameRotation(end.rotation, Quat{})) << clip.name;
        EXPECT_EQ(end.position, Vec3{}) << clip.name;
        EXPECT_EQ(clip.tracks[0].part, clip.name == "CameraSwitch" ? "camera" : "weapon");
    }
}

TEST(ContentSounds, EveryClipIsAudibleFiniteAndWithinRange) {
    std::set<std::string> names;
    for (const ClipPtr& clip : allSounds()) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(names.insert(clip->name).second) << "duplicate name";
        ASSERT_EQ(clip->samples().size(), clip->frames()); // waits for the bank's worker
        ASSERT_GT(clip->frames(), 0u);
        // The peak is the largest absolute sample: 0.2 and -0.8 give 0.8. Above 1 is out of range,
        // and 0.5 or less counts as too quiet.
        float peak = 0;
        for (float s : clip->samples()) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.5f);
    }
    // The 16 stands for the sounds without variants, so adding such a sound means raising it. The
    // other terms follow their constants.
    EXPECT_EQ(names.size(), 16u + kZombieGroanVariants + kRunnerGroanVariants +
                                kBruteGroanVariants + kFootstepVariants + kWeaponCount);
}

TEST(ContentSounds, MusicLoopsJoinSeamlessly) {
    for (const ClipPtr& music : {menuMusic(), levelSelectionMusic(), gameplayMusic()}) {
        SCOPED_TRACE(music->name);
        EXPECT_GE(music->length(), 8.0f);
        EXPECT_LE(music->length(), 16.0f);
        const std::vector<float>& s = music->samples();
        EXPECT_NEAR(s.front(), s.back(), 0.05f);
        // The step across the seam is no bigger than steps inside the music.
        float largest = 0;
        // Finds the largest step between neighbouring samples as a measure for the seam. If the
        // music never moves by more than 0.02, a seam of 0.03 fails although it is within the
        // fixed limit above.
        for (size_t i = 1; i < s.size(); ++i)
            largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largest);
    }
    // Compares the samples themselves, so two separate clips with the same music would fail.
    EXPECT_NE(menuMusic()->samples(), levelSelectionMusic()->samples());
}

TEST(ContentSounds, VariantsAndWeaponsPickDistinctClips) {
    std::set<const AudioClip*> shots;
    for (int i = 0; i < kWeaponCount; ++i)
        shots.insert(gunshot(i).get());
    EXPECT_EQ(shots.size(), size_t(kWeaponCount));
    EXPECT_GT(gunshot(2)->length(), gunshot(4)->length()); // sniper boom outlasts the smg snap
    // Variant numbers wrap round in both directions: one past the last is the first, and -1 is the
    // last.
    EXPECT_EQ(zombieGroan(kZombieGroanVariants), zombieGroan(0));
    EXPECT_EQ(footstep(-1), footstep(kFootstepVariants - 1));
    EXPECT_NE(footstep(0), zombieGroan(0));

    LogCapture log;
    // Weapon numbers do not wrap: an unknown one is logged and gets the first weapon's shot.
    EXPECT_EQ(gunshot(9), gunshot(0));
    EXPECT_TRUE(log.contains(LogLevel::Error, "gunshot: no weapon 9"));
}
