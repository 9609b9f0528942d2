/*
 * Shows a marker and plays a sound on request, then counts the display time down in Update and
 * hides the marker again.
 */
#include "game/zombie/HeadShotCue.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/sound/SoundManager.h"

void HeadShotCue::reflect(engine::TypeBuilder<HeadShotCue>& t) {
    t.extends<engine::Component>()
        .field("marker", &HeadShotCue::marker)
        .field("shown", &HeadShotCue::shown);
}

HeadShotCue* HeadShotCue::in(engine::World& world) {
    return world.FindObjectOfType<HeadShotCue>();
}

void HeadShotCue::Start() {
    if (marker)
        marker->gameObject().SetActive(false);
}

void HeadShotCue::show() {
    std::uint64_t frame = engine::Time::frameCount();
    // shownFrame_ starts at 0, so without the shown test a first hit in frame 0 would pass for a
    // repeat.
    if (shown > 0 && frame == shownFrame_)
        return;
    shownFrame_ = frame;
    ++shown;
    // A new hit restarts the time instead of adding to it.
    left_ = kShownSeconds;
    if (marker)
        marker->gameObject().SetActive(true);
    if (sound)
        SoundManager::Instance()->PlayEffect(sound);
}

void HeadShotCue::Update() {
    if (left_ <= 0)
        return;
    // Unscaled time keeps slow motion from stretching the marker's stay.
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ <= 0 && marker)
        marker->gameObject().SetActive(false);
}
