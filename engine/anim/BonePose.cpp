/*
 * Blends weighted clip samples into one local pose per part and writes it to the transforms. A
 * pose goes through begin(), an add() for each clip, then apply(). bind() resolves a clip's tracks
 * to indices into bones_, where clips that drive the same part share an entry and so blend with
 * each other. touched_ lists the entries sampled for the pose being built, and apply() leaves the
 * others alone.
 */
#include "engine/anim/BonePose.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

GameObject* findDescendant(GameObject& root, std::string_view name) {
    for (GameObject* child : root.transform().children()) {
        if (child->name == name)
            return child;
        if (GameObject* deeper = findDescendant(*child, name))
            return deeper;
    }
    return nullptr;
}

/// A part is the object itself (""), a path of child names ("arm/hand"), or a name found
/// anywhere below, depth first.
GameObject* findPart(GameObject& root, const std::string& part) {
    if (part.empty())
        return &root;
    if (part.find('/') == std::string::npos)
        return findDescendant(root, part);
    GameObject* at = &root;
    std::size_t begin = 0;
    // For "arm/hand" the passes look up arm at 0 to 3 and hand at 4 to 8; begin is then 9 and the
    // loop ends. A missing child ends it early with null.
    while (at && begin <= part.size()) {
        std::size_t end = part.find('/', begin);
        if (end == std::string::npos)
            end = part.size();
        at = at->transform().Find(std::string_view(part).substr(begin, end - begin));
        begin = end + 1;
    }
    return at;
}

} // namespace

int BonePose::boneFor(GameObject& object) {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].object.get() == &object)
            return static_cast<int>(i);
    // The rest pose is read before this BonePose first writes to the part; later clips reuse it.
    Bone b;
    b.object = &object;
    b.restRotation = object.transform().localRotation();
    b.restPosition = object.transform().localPosition();
    bones_.push_back(b);
    return static_cast<int>(bones_.size() - 1);
}

std::vector<int> BonePose::lookUp(GameObject& root, const AnimationClip& clip) {
    std::vector<int> bones;
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* part = findPart(root, track.part);
        // The -1 for a part not found keeps the list in step with clip.tracks, which add() walks
        // by the same index.
        bones.push_back(part ? boneFor(*part) : -1);
    }
    return bones;
}

const std::vector<int>& BonePose::bind(GameObject& root, const AnimationClipPtr& clip) {
    const uint64_t destroyed = World::objectsDestroyed();
    for (Binding& binding : bindings_) {
        if (binding.clip != clip)
            continue;
        if (binding.checkedAt == destroyed)
            return binding.bones; // nothing destroyed since the parts were seen
        bool intact = true;
        // Tracks without a part count as intact, so they are not searched for again until a part
        // the clip did find is destroyed.
        for (int b : binding.bones)
            intact = intact && (b < 0 || bones_[b].object);
        if (!intact)
            binding.bones = lookUp(root, *clip); // a part was destroyed: find the parts again
        binding.checkedAt = destroyed;
        return binding.bones;
    }
    bindings_.push_back({clip, lookUp(root, *clip), destroyed});
    return bindings_.back().bones;
}

void BonePose::begin() {
    for (int b : touched_) {
        bones_[b].weight = 0;
        bones_[b].positionWeight = 0;
    }
    touched_.clear();
}

void BonePose::add(GameObject& root, const AnimationClipPtr& clip, float time, float weight) {
    if (!clip || weight <= 0)
        return;
    const std::vector<int>& bones = bind(root, clip);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i] < 0)
            continue;
        Bone& b = bones_[bones[i]];
        const TrackSample s = sampleTrack(clip->tracks[i], time);
        // A weight of 0 marks the first sample, which is why zero weights are refused above. That
        // sample overwrites what an earlier pose left.
        if (b.weight == 0) {
            touched_.push_back(bones[i]);
            b.rotation = s.rotation;
        } else {
            // A running average: after weights 0.5 and 0.25 the second sample counts 0.25 / 0.75,
            // a third.
            b.rotation = Quat::slerp(b.rotation, s.rotation, weight / (b.weight + weight));
        }
        b.weight += weight;
        if (s.hasPosition) {
            b.position = b.positionWeight == 0
                             ? s.position
                             : lerp(b.position, s.position, weight / (b.positionWeight + weight));
            b.positionWeight += weight;
        }
    }
}

void BonePose::apply() {
    for (int index : touched_) {
        Bone& b = bones_[index];
        GameObject* object = b.object.get();
        if (!object)
            continue;
        Transform& t = object->transform();
        // A total of 0.7 goes seven tenths of the way from the rest pose to the blend.
        const float w = std::min(b.weight, 1.0f);
        t.setLocalRotation(w < 1 ? Quat::slerp(b.restRotation, b.rotation, w) : b.rotation);
        // Parts whose clips key no position keep the position code gave them.
        const float pw = std::min(b.positionWeight, 1.0f);
        if (pw > 0)
            t.setLocalPosition(pw < 1 ? lerp(b.restPosition, b.position, pw) : b.position);
    }
}

void BonePose::clear() {
    // Rest poses go too: the next lookup takes whatever local pose the parts then have.
    bones_.clear();
    bindings_.clear();
    touched_.clear();
}

} // namespace engine
