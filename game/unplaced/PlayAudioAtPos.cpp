/*
 * Plays one-shot sounds on pooled child objects that outlive the caller. PlayClipAt finds or
 * creates the pool, takes a voice from freeVoice and sets it up afresh. An inactive object marks a
 * free voice: Update switches finished ones off, and freeVoice looks for those.
 */
#include "game/unplaced/PlayAudioAtPos.h"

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
    engine::World& world = engine::currentWorld();
    PlayAudioAtPos* pool = world.FindObjectOfType<PlayAudioAtPos>();
    if (!pool)
        pool = world.create("One-shot sounds").AddComponent<PlayAudioAtPos>();
    engine::AudioSource& voice = pool->freeVoice();
    // A reused voice was switched off by Update, so it must be active again before Play.
    voice.gameObject().SetActive(true);
    voice.transform().setPosition(pos);
    voice.clip = clip;
    voice.volume = vol;
    voice.spatialBlend = blend;
    voice.pitch = pitch;
    voice.minDistance = minDist;
    voice.maxDistance = maxDist;
    voice.loop = false;
    voice.Play();
}

engine::AudioSource& PlayAudioAtPos::freeVoice() {
    // Voices destroyed elsewhere are dropped first, since the loop below dereferences each entry.
    std::erase_if(voices_, [](const auto& v) { return !v; });
    for (const auto& v : voices_)
        if (!v->gameObject().activeSelf())
            return *v;
    // With eight voices all active, a ninth sound takes over the first entry and overwrites its
    // settings.
    if (static_cast<int>(voices_.size()) >= kPoolSize)
        return *voices_.front(); // the oldest voice gives way
    auto& voice =
        *gameObject().world().create("one-shot", &gameObject()).AddComponent<engine::AudioSource>();
    voices_.emplace_back(voice);
    return voice;
}

void PlayAudioAtPos::Update() {
    for (const auto& v : voices_)
        if (v && v->gameObject().activeSelf() && !v->isPlaying())
            v->gameObject().SetActive(false);
}
