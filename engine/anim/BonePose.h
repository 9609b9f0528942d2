#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

/// The transforms an object's clips drive, found by part name under the object once per clip
/// and cached, with the local pose each had when first found (its rest pose). A pose is built
/// from weighted clip samples; where the weights of a part fall short of 1 the rest pose
/// fills in. Parts no clip keys a position for keep their position.
class BonePose {
public:
    void begin();
    void add(GameObject& root, const AnimationClipPtr& clip, float time, float weight);
    /// Writes the blended local pose of every part sampled since begin().
    void apply();
    /// Forgets the cached parts, for clips that must be looked up again.
    void clear();

private:
    struct Bone {
        Ref<GameObject> object;
        Quat restRotation;
        Vec3 restPosition;
        Quat rotation;
        Vec3 position;
        float weight = 0;
        float positionWeight = 0;
    };
    const std::vector<int>& bind(GameObject& root, const AnimationClipPtr& clip);
    std::vector<int> lookUp(GameObject& root, const AnimationClip& clip);
    int boneFor(GameObject& object);

    std::vector<Bone> bones_;
    struct Binding {
        AnimationClipPtr clip;
        std::vector<int> bones;
        uint64_t checkedAt = 0; // objects destroyed when its parts were last seen alive
    };
    std::vector<Binding> bindings_;
    std::vector<int> touched_;
};

} // namespace engine
