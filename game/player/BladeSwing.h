#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

/// The off-hand blade seen in a blow: it comes up into view from below on the right (out),
/// sweeps across the view (strike) and drops away again (back), with its swing sound. Between
/// blows it is hidden. It sits on the blade's holder under the camera; `blade` is the model.
class BladeSwing : public engine::Component {
public:
    static constexpr const char* kTypeName = "BladeSwing";
    static void reflect(engine::TypeBuilder<BladeSwing>& t);

    enum class Phase : int { Idle = 0, Out = 1, Strike = 2, Back = 3 };

    engine::Ref<engine::GameObject> blade;
    engine::Ref<engine::AudioSource> sound;
    engine::ClipPtr swingSound;
    float outTime = 0.07f;    // seconds to come up into view
    float strikeTime = 0.12f; // seconds of the sweep
    float backTime = 0.16f;   // seconds to drop away
    /// Poses in the holder's space: hidden below the view, raised on the right, swept left.
    engine::Vec3 restAt{0.3f, -0.55f, 0.45f}, readyAt{0.22f, -0.14f, 0.5f},
        struckAt{-0.12f, -0.2f, 0.55f};
    engine::Quat restTurn, readyTurn, struckTurn;
    float startedAt = -1; // game time the blow began; -1 before any
    int phase = int(Phase::Idle);

    /// Starts a blow unless one is under way; true when it started.
    bool swing();
    bool swinging() const { return phaseNow() != Phase::Idle; }
    /// The phase `elapsed` seconds into a blow.
    Phase phaseAt(float elapsed) const;

    void Start() override;
    void Update() override;

private:
    Phase phaseNow() const;
    void pose();
};
