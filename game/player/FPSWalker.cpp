/*
 * Moves the player's capsule once a frame from the input component's values and then places the
 * camera at eye height. Update runs its four steps in a fixed order: the controls are read first,
 * the capsule moves by them, overlaps with navigation agents are pushed out, and the camera bobs
 * last. The steps talk through the component's own fields, so the bob relies on the `moving` and
 * `grounded` values that the move has just written. Vertical speed carries over from frame to
 * frame, which is how jumps and falls build up.
 */
#include "game/player/FPSWalker.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "game/player/InputControl.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSameSpot = 1e-3f; // metres: too close to tell a direction

engine::NavigationSystem& navigation() {
    return engine::currentSystem<engine::NavigationSystem>();
}
} // namespace

using engine::Vec3;

void FPSWalker::reflect(engine::TypeBuilder<FPSWalker>& t) {
    t.extends<engine::Component>()
        .field("walkSpeed", &FPSWalker::walkSpeed)
        .field("sprintSpeed", &FPSWalker::sprintSpeed)
        .field("speedMult", &FPSWalker::speedMult)
        .field("inputX", &FPSWalker::inputX)
        .field("inputY", &FPSWalker::inputY)
        .field("sprintActive", &FPSWalker::sprintActive)
        .field("crouched", &FPSWalker::crouched)
        .field("grounded", &FPSWalker::grounded)
        .field("hideWeapon", &FPSWalker::hideWeapon)
        .field("footstepsPlayed", &FPSWalker::footstepsPlayed);
}

void FPSWalker::Start() {
    if (!InputComponent)
        InputComponent = gameObject().GetComponent<InputControl>();
    if (!capsule)
        capsule = gameObject().GetComponent<engine::CharacterController>();
    // Update uses the capsule without a null check, so the component switches itself off when
    // there is none.
    if (!capsule) {
        engine::Log::error("FPSWalker on ", gameObject().name,
                           " has no CharacterController to move; the walker stays off");
        setEnabled(false);
        return;
    }
    capsule->height = capsuleHeight;
    capsule->radius = capsuleRadius;
    // Half the height up puts the capsule's bottom at the object's origin: a height of 1.8 gives a
    // centre at 0.9.
    capsule->center = {0, capsuleHeight / 2, 0};
}

void FPSWalker::Update() {
    float dt = engine::Time::deltaTime();
    // With no time elapsed the whole frame is skipped, and the input fields keep their last
    // values.
    if (dt <= 0)
        return;
    readInput();
    move(dt);
    keepClearOfCharacters();
    bob(dt);
}

void FPSWalker::keepClearOfCharacters() {
    const Vec3 centre = transform().position();
    Vec3 push;
    // The navigation's own list: walking the whole world for them costs more than the push.
    for (const engine::NavMeshAgent* agent : navigation().agents()) {
        if (!agent->isActiveAndEnabled())
            continue;
        Vec3 away = centre - agent->transform().position();
        // Only the ground distance counts, so the push never lifts or lowers the player.
        away.y = 0;
        float reach = capsuleRadius + agent->radius;
        float apart = away.length();
        if (apart >= reach)
            continue;
        // Right on top of one: out along the way the player faces away from it.
        Vec3 out = apart > kSameSpot ? away * (1 / apart) : transform().forward() * -1.0f;
        // Each overlap adds its own depth: radii of 0.4 and 0.5 with centres 0.6 apart give a push
        // of 0.3. Pushes from several agents are summed and applied as one move.
        push = push + out * (reach - apart);
    }
    if (push.length() > 0)
        capsule->Move(push);
}

void FPSWalker::readInput() {
    if (!InputComponent || !InputComponent->enabled()) {
        // `crouched` is left as it was, so losing the input does not make the player stand up.
        inputX = inputY = 0;
        sprintActive = false;
        return;
    }
    const InputControl& in = *InputComponent;
    inputX = std::clamp(in.moveX, -1.0f, 1.0f);
    inputY = std::clamp(in.moveY, -1.0f, 1.0f);
    crouched = in.crouchHold;
    // A cancelled sprint stays cancelled until the control is let go, so holding it down does not
    // start the sprint again.
    if (cancelSprint && !in.sprintHold)
        cancelSprint = false;
    sprintActive = in.sprintHold && !cancelSprint && !crouched && inputY > 0;
    // `crouched` was refreshed just above, so a jump pressed in the same frame as crouch is
    // ignored.
    if (in.jumpPress && grounded && !crouched) {
        verticalSpeed = jumpSpeed;
        grounded = false;
    }
}

void FPSWalker::move(float dt) {
    float speed = crouched ? crouchSpeed : sprintActive ? sprintSpeed : walkSpeed;
    Vec3 local{inputX, 0, inputY};
    // Caps diagonals, where (1, 1) has length 1.41, while shorter input is kept so that a
    // half-pushed stick walks at half speed.
    if (local.length() > 1)
        local = local.normalized();
    moving = local.length() > 0.01f;
    Vec3 step = transform().rotation() * local * (speed * speedMult * dt);
    // Gravity is taken off before the step: a jump at 5 with gravity 18 and a 0.02 s frame leaves
    // 4.64, a rise of about 0.093.
    verticalSpeed -= gravity * dt;
    step.y = verticalSpeed * dt;
    engine::CollisionFlags flags = capsule->Move(step);
    grounded = capsule->isGrounded();
    // Without this reset, gravity would keep adding up on the ground and the player would leave a
    // ledge already falling fast.
    if (grounded && verticalSpeed < 0)
        verticalSpeed = -groundStickSpeed;
    // Hitting a ceiling ends the rise at once; otherwise the capsule would hang there until
    // gravity had used up the jump speed.
    if (engine::hasFlag(flags, engine::CollisionFlags::Above) && verticalSpeed > 0)
        verticalSpeed = 0;
}

void FPSWalker::bob(float dt) {
    float eye = crouched ? crouchEyeHeight : standingEyeHeight;
    // Sprinting speeds up both bob and footsteps: 7 / 4 is 1.75, so a step interval of 0.5 s
    // becomes about 0.29 s.
    float pace = sprintActive ? sprintSpeed / walkSpeed : 1.0f;
    if (moving && grounded) {
        bobPhase_ += bobSpeed * pace * dt;
        stepTimer_ += pace * dt;
        if (stepTimer_ >= stepInterval) {
            stepTimer_ = 0;
            ++footstepsPlayed;
            if (footstepSource && footstepSource->clip)
                footstepSource->Play();
        }
    } else {
        // The sine of zero is zero, so the camera returns to plain eye height when the player
        // stops or leaves the ground. The step timer is not cleared, so a part-finished stride
        // carries on.
        bobPhase_ = 0;
    }
    if (cameraObj)
        cameraObj->transform().setLocalPosition({0, eye + std::sin(bobPhase_) * bobAmount, 0});
}
