#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine {
class AudioSource;
class CharacterController;
} // namespace engine
class InputControl;

/// The player's legs: walking, sprinting, crouching, jumping, head bob and footsteps, on the
/// input component's movement values. The body is the character controller on the same object
/// (its feet at the object's origin): it stops at walls, slides along them and steps up low
/// ledges; gravity is applied here.
class FPSWalker : public engine::Component {
public:
    static constexpr const char* kTypeName = "FPSWalker";
    static void reflect(engine::TypeBuilder<FPSWalker>& t);

    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::GameObject> cameraObj; // bobbed up and down
    engine::Ref<engine::AudioSource> footstepSource;
    /// The player's collision capsule, sized from capsuleHeight and capsuleRadius.
    engine::Ref<engine::CharacterController> capsule;
    float walkSpeed = 4;
    float sprintSpeed = 7;
    float crouchSpeed = 2;
    float jumpSpeed = 5;
    float gravity = 18;
    float standingEyeHeight = 1.6f;
    float crouchEyeHeight = 1.0f;
    float capsuleHeight = 1.8f;
    float capsuleRadius = 0.4f;
    float bobAmount = 0.05f;
    float bobSpeed = 9;
    float stepInterval = 0.5f; // seconds between footsteps at walking speed
    float speedMult = 1;       // bullet time lets the player move faster than the world
    float inputX = 0, inputY = 0;
    bool cancelSprint = false;
    bool sprintActive = false;
    bool crouched = false;
    bool grounded = true;
    bool hideWeapon = false;
    bool holdingBreath = false;
    bool drowning = false;
    /// True while moving at all (the weapons lower into their running pose when sprinting).
    bool moving = false;
    float verticalSpeed = 0;
    /// Downward speed kept while grounded, so the capsule follows slopes and steps down.
    float groundStickSpeed = 2;
    int footstepsPlayed = 0;

    void Start() override;
    void Update() override;

private:
    void readInput();
    void move(float dt);
    /// Characters walking the navigation mesh do not collide with the player's layer, so the
    /// capsule is moved out of any of them it overlaps: the player cannot walk into a zombie
    /// and the camera never ends up inside one.
    void keepClearOfCharacters();
    void bob(float dt);
    float bobPhase_ = 0;
    float stepTimer_ = 0;
};
