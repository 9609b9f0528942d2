/*
 * Turns a hit into a brief bend of the spine and head. hit() stores the angle, the duration and
 * the sideways share; LateUpdate counts the time down and has bend() lay that frame's rotation
 * over the animated pose.
 */
#include "game/zombie/HitReaction.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

void HitReaction::reflect(engine::TypeBuilder<HitReaction>& t) {
    t.extends<engine::Component>()
        .field("spine", &HitReaction::spine)
        .field("head", &HitReaction::head);
}

void HitReaction::hit(float share, engine::Vec3 direction) {
    bool heavy = share >= kHeavyShare;
    float degrees = heavy ? kStaggerDegrees : kFlinchDegrees;
    // A flinch never cuts short a stagger under way.
    if (reacting() && degrees < degrees_ * (left_ / length_))
        return;
    // A weaker hit gets here once the old one has faded enough: a 28-degree stagger turns away a
    // 12-degree flinch while more than about 0.26 of its 0.6 seconds remain.
    degrees_ = degrees;
    length_ = left_ = heavy ? kStaggerSeconds : kFlinchSeconds;
    engine::Vec3 across = transform().right();
    float along = direction.length() > 0 ? engine::dot(direction.normalized(), across) : 0;
    side_ = std::clamp(along, -1.0f, 1.0f);
}

void HitReaction::bend(engine::GameObject& part, Bent& bent, engine::Quat by) {
    engine::Transform& t = part.transform();
    if (!bent.valid || !(t.localRotation() == bent.written))
        bent.base = t.localRotation(); // the animation posed it afresh
    bent.written = bent.base * by;
    t.setLocalRotation(bent.written);
    bent.valid = true;
}

void HitReaction::LateUpdate() {
    if (!reacting())
        return;
    left_ = std::max(0.0f, left_ - engine::Time::deltaTime());
    // Snaps back from the hit at once and eases upright again.
    float t = 1 - left_ / length_;
    // The root puts the peak at a quarter of the time, 0.15 s into a stagger. At t = 1 the sine is
    // about 0, so the last frame puts the pose back.
    float amount = degrees_ * std::sin(engine::kPi * std::sqrt(t));
    if (spine)
        bend(*spine, spineBent_, engine::Quat::euler(-amount, side_ * amount * 0.5f, 0));
    if (head)
        bend(*head, headBent_, engine::Quat::euler(-amount * kHeadShare, 0, 0));
}
