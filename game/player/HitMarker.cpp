/*
 * Keeps one current mark, its kind and the time it was shown, and derives everything visible from
 * those two values. A report finds the level's marker and calls show, which accepts or rejects the
 * new kind, plays its sound and refreshes the looks. Update repeats the refresh each frame, so a
 * mark expires by the clock without a separate timer.
 */
#include "game/player/HitMarker.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>

using engine::Time;

void HitMarker::reflect(engine::TypeBuilder<HitMarker>& t) {
    t.extends<engine::Component>()
        .field("hitShown", &HitMarker::hitShown)
        .field("killShown", &HitMarker::killShown)
        .field("kind", &HitMarker::kind)
        .field("shownAt", &HitMarker::shownAt);
}

void HitMarker::report(Kind kind) {
    if (HitMarker* marker = engine::currentWorld().FindObjectOfType<HitMarker>())
        marker->show(kind);
}

void HitMarker::show(Kind next) {
    Kind now = showing();
    // An equal kind passes and restarts the time; only a weaker one is dropped, and only while the
    // stronger still shows.
    if (next == Kind::None || (now != Kind::None && int(next) < int(now)))
        return;
    // A shot reports each of its hits; it is heard once.
    bool heard = now == next && shownAt == Time::time();
    // Stored after `heard` is worked out, because that test needs the previous mark's time.
    kind = int(next);
    shownAt = Time::time();
    if (engine::ClipPtr clip = soundOf(next); clip && sound && !heard)
        sound->PlayOneShot(clip);
    refresh();
}

HitMarker::Kind HitMarker::showing() const {
    auto k = Kind(kind);
    if (k == Kind::None || shownAt < 0 || Time::time() - shownAt >= shownFor(k))
        return Kind::None;
    return k;
}

void HitMarker::Start() {
    refresh();
}

void HitMarker::Update() {
    refresh();
}

float HitMarker::shownFor(Kind k) const {
    return k == Kind::Kill ? killShown : hitShown;
}

engine::GameObject* HitMarker::lookOf(Kind k) const {
    engine::GameObject* look = nullptr;
    if (k == Kind::Kill)
        look = killLook.get();
    else if (k == Kind::Head)
        look = headLook.get();
    return look ? look : hitLook.get();
}

engine::ClipPtr HitMarker::soundOf(Kind k) const {
    engine::ClipPtr clip;
    if (k == Kind::Kill)
        clip = killSound;
    else if (k == Kind::Head)
        clip = headSound;
    return clip ? clip : hitSound;
}

// Looks are compared by object and not by kind, so a head shot without its own look still lights
// up the hit's.
void HitMarker::refresh() {
    Kind now = showing();
    engine::GameObject* shown = now == Kind::None ? nullptr : lookOf(now);
    for (engine::GameObject* look : {hitLook.get(), headLook.get(), killLook.get()})
        if (look)
            look->SetActive(look == shown);
    if (!shown)
        return;
    // A pop time of zero goes straight to full size. Otherwise, 0.06 s into a 0.12 s pop, t is 0.5
    // and a starting scale of 1.4 has come down to 1.2.
    float t = popTime > 0 ? std::clamp((Time::time() - shownAt) / popTime, 0.0f, 1.0f) : 1;
    float scale = popScale + (1 - popScale) * t;
    shown->transform().setLocalScale(engine::Vec3{scale, scale, 1});
}
