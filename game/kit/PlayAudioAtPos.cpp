/*
 * Plays one-shot clips through reusable AudioSource children of a single pool object, which is
 * created when a call finds none. An inactive child marks a free voice: PlayClipAt activates it
 * and starts the clip, and Update deactivates it once it has stopped playing.
 */
#include "game/kit/PlayAudioAtPos.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

void PlayAudioAtPos::reflect(engine::TypeBuilder<PlayAudioAtPos>& t) {
    t.extends<engine::Component>();
}

void PlayAudioAtPos::PlayClipAt(const engine::ClipPtr& clip, engine::Vec3 pos, float vol,
                                float blend, float pitch, float minDist, float maxDist) {
    if (!clip) {
        engine::Log::error("PlayClipAt: no clip to play");
        return;
    }
    engine::World& world = engine::Engine::current().world();
    PlayAudioAtPos* pool = world.FindObjectOfType<PlayAudioAtPos>();
    if (!pool)
        pool = world.create("One-shot sounds").AddComponent<PlayAudioAtPos>();
    engine::AudioSource* voice = nullptr;
    // The argument true includes inactive children; without it the free voices would not be found.
    auto sources = pool->gameObject().GetComponentsInChildren<engine::AudioSource>(true);
    for (auto* s : sources)
        if (!s->gameObject().activeSelf()) {
            voice = s;
            break;
        }
    if (!voice) {
        if (static_cast<int>(sources.size()) >= kPoolSize)
            voice = sources.front(); // the oldest voice gives way
        else
            voice =
                world.create("one-shot", &pool->gameObject()).AddComponent<engine::AudioSource>();
    }
    voice->gameObject().SetActive(true);
    voice->transform().setPosition(pos);
    voice->clip = clip;
    voice->volume = vol;
    voice->spatialBlend = blend;
    voice->pitch = pitch;
    voice->minDistance = minDist;
    voice->maxDistance = maxDist;
    // A reused voice keeps its former settings, so they are all written again; a voice left
    // looping would not end and so would not become free.
    voice->loop = false;
    voice->Play();
}

void PlayAudioAtPos::Update() {
    for (auto* s : gameObject().GetComponentsInChildren<engine::AudioSource>())
        if (!s->isPlaying())
            s->gameObject().SetActive(false);
}
