/*
 * Copies a figure's visible parts and runs the body's end on one clock, age_: fall, lie, sink,
 * destroy. takeFigure has to come first, since it gathers the renderers to fade and records the
 * ground position and standing rotation. pose() and sink() start from those recorded values each
 * frame, not from the current transform, so no error builds up.
 */
#include "game/zombie/DeadBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/support/RandomStream.h"
#include "game/zombie/Remains.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr RunStream dice{4441};
}

void DeadBody::reflect(engine::TypeBuilder<DeadBody>& t) {
    t.extends<engine::Component>()
        .field("lieTime", &DeadBody::lieTime)
        .field("sinkTime", &DeadBody::sinkTime)
        .field("sinkDepth", &DeadBody::sinkDepth);
}

void DeadBody::takeFigure(const engine::GameObject& figure, engine::GameObject* pool,
                          engine::Vec3 shot) {
    transform().setLocalScale(
        figure.transform().localScale()); // a brute falls as large as it stood
    copyParts(figure, gameObject(), pool);
    // The pool is moved rather than copied, hence the skip in copyParts; its renderers join the
    // list so that sink() fades the blood too.
    if (pool) {
        pool->transform().SetParent(&gameObject(), true);
        for (engine::MeshRenderer* r : pool->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderers_.emplace_back(r);
    }
    groundPosition_ = transform().position();
    standingRotation_ = transform().rotation();
    pace_ = dice.range(kPaceLow, kPaceHigh);
    twist_ = turnToward(shot) + dice.range(-kMaxTwist, kMaxTwist);
    lean_ = dice.range(-kMaxLean, kMaxLean);
    Remains::in(gameObject().world()).keepBody(gameObject());
}

void DeadBody::copyParts(const engine::GameObject& from, engine::GameObject& to,
                         const engine::GameObject* skip) {
    for (const engine::GameObject* child : from.transform().children()) {
        // Skipping an inactive child leaves out everything under it as well.
        if (child == skip || !child->activeSelf())
            continue;
        engine::GameObject& part = gameObject().world().create(child->name, &to);
        const engine::Transform& source = child->transform();
        part.transform().setLocalPosition(source.localPosition());
        part.transform().setLocalRotation(source.localRotation());
        part.transform().setLocalScale(source.localScale());
        if (const auto* shown = child->GetComponent<engine::MeshRenderer>()) {
            auto* renderer = part.AddComponent<engine::MeshRenderer>();
            renderer->mesh = shown->mesh;
            renderer->tint = shown->tint;
            renderer->emissive = shown->emissive;
            renderer->shadowRadius = shown->shadowRadius;
            renderers_.emplace_back(renderer);
        }
        copyParts(*child, part, skip);
    }
}

// Signed angle about the vertical from the body's back to the shot. Facing +z with a shot toward
// +x, the cross product's y is -1 and the dot product 0: -90 degrees, clamped to -60.
float DeadBody::turnToward(engine::Vec3 shot) const {
    engine::Vec3 back = transform().forward() * -1;
    back.y = shot.y = 0;
    // A straight vertical shot is also zero once flattened, and has no direction to normalize.
    if (back.length() <= 0 || shot.length() <= 0)
        return 0;
    back = back.normalized();
    shot = shot.normalized();
    float degrees =
        std::atan2(engine::cross(back, shot).y, engine::dot(back, shot)) * engine::kRad2Deg;
    return std::clamp(degrees, -kMaxTurn, kMaxTurn);
}

// A 1.2 second clip at pace 1.2 takes 1 second; without a clip the lying time starts at once.
float DeadBody::fallTime() const {
    return fall ? fall->length / pace_ : 0;
}

void DeadBody::Update() {
    age_ += engine::Time::deltaTime();
    if (!posed_)
        pose();
    if (sinking())
        sink();
}

void DeadBody::pose() {
    if (!fall) {
        posed_ = true;
        return;
    }
    float t = std::min(age_ * pace_, fall->length);
    // Turn and lean grow with the clip: halfway through, a twist_ of 40 has turned the body 20
    // degrees.
    float share = t / fall->length;
    pose_.begin();
    // Short of full weight the pose it died in fills in: the fall starts from there.
    pose_.add(gameObject(), fall, t, std::min(1.0f, age_ / kBlendIn));
    pose_.apply();
    transform().setRotation(standingRotation_ *
                            engine::Quat::euler(0, twist_ * share, lean_ * share));
    // A clip shorter than the blend holds its last frame until the weight reaches 1, otherwise the
    // body would freeze half blended.
    posed_ = t >= fall->length && age_ >= kBlendIn;
}

void DeadBody::sink() {
    // With the default times and a 1 second fall, age 10.25 gives k = 0.5: half faded and 0.225
    // down. A sinkTime of zero removes the body at once.
    float k = sinkTime > 0 ? (age_ - fallTime() - lieTime) / sinkTime : 1;
    if (k >= 1) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    transform().setPosition(groundPosition_ - engine::Vec3::up() * (sinkDepth * k));
    for (const auto& renderer : renderers_) {
        if (!renderer)
            continue;
        renderer->tint.a = 1 - k;
        renderer->shadowRadius = 0; // a shadow would stay on the ground as the body goes under
    }
}
