/*
 * Plays music and effects through two audio sources, each created as a child object on the first
 * play request if none is assigned. The static switches IsMusicOn and IsSoundOn decide whether a
 * request starts its clip or only loads it into the source. The toggles flip these switches and
 * update a button's icon. Turning music on also starts the loaded clip, while the sound toggle
 * leaves the effect source as it is.
 */
#include "game/sound/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/support/KeepFirstInstance.h"
#include "game/support/Required.h"

engine::Ref<AudioManager> AudioManager::Instance;

namespace {
constexpr const char* kSfxObject = "SfxSource";
constexpr const char* kMusicObject = "SoundSource";
} // namespace

void AudioManager::reflect(engine::TypeBuilder<AudioManager>& t) {
    t.extends<engine::Component>()
        .field("SoundBtnEnabledImage", &AudioManager::SoundBtnEnabledImage)
        .field("SoundBtnDisabledImage", &AudioManager::SoundBtnDisabledImage)
        .field("MusicBtnEnabledImage", &AudioManager::MusicBtnEnabledImage)
        .field("MusicBtnDisabledImage", &AudioManager::MusicBtnDisabledImage)
        .field("SfxSource", &AudioManager::SfxSource)
        .field("SoundSource", &AudioManager::SoundSource)
        .op("StopSingle", &AudioManager::StopSingle)
        .op("StopSFx", &AudioManager::StopSFx)
        .op("ResumeBgSound", &AudioManager::ResumeBgSound)
        .op("SoundToggling", &AudioManager::SoundToggling)
        .op("MusicToggling", &AudioManager::MusicToggling);
}

void AudioManager::Awake() {
    keepFirstInstance(*this, Instance);
}

engine::AudioSource& AudioManager::ensure(engine::Ref<engine::AudioSource>& source,
                                          const char* name) {
    if (!source) {
        engine::GameObject& holder = gameObject().world().create(name, &gameObject());
        engine::AudioSource* created = holder.AddComponent<engine::AudioSource>();
        created->spatialBlend = 0;
        // source refers to the caller's member, so storing the new source here lets later calls
        // reuse it.
        source = created;
    }
    return *source;
}

void AudioManager::setUp(engine::AudioSource& source, engine::ClipPtr clip, float v, bool loop) {
    // The holder takes the clip's name, which must be read before the clip is moved away below.
    if (clip)
        source.gameObject().name = clip->name;
    source.playOnAwake = true;
    source.loop = loop;
    source.volume = v;
    source.clip = std::move(clip);
}

void AudioManager::PlaySingleBg(engine::ClipPtr clip, float v, bool loop) {
    engine::AudioSource& music = ensure(SoundSource, kMusicObject);
    music.music = true;
    if (!IsMusicOn) {
        // The clip is loaded but not started, so MusicToggling can start it once music is switched
        // on. It will loop then, whatever the caller passed.
        setUp(music, std::move(clip), v, true);
        return;
    }
    setUp(music, std::move(clip), v, loop);
    // A play position other than zero is taken to mean paused music, which continues; at zero the
    // clip is started.
    if (music.time() != 0)
        music.UnPause();
    else
        music.Play();
}

void AudioManager::PlaySingleSfx(engine::ClipPtr clip, float v) {
    engine::AudioSource& sfx = ensure(SfxSource, kSfxObject);
    if (!IsSoundOn) {
        setUp(sfx, std::move(clip), v, true);
        return;
    }
    setUp(sfx, std::move(clip), v, false);
    if (!sfx.isPlaying())
        sfx.Play();
}

void AudioManager::StopSingle() {
    // Pausing instead of stopping keeps the play position, which PlaySingleBg checks to choose
    // between continuing and starting.
    if (SoundSource && SoundSource->isPlaying())
        SoundSource->Pause();
}

void AudioManager::StopSFx() {
    if (SfxSource)
        SfxSource->Stop();
}

void AudioManager::StopExtraSFx(const engine::Ref<engine::AudioSource>& source) {
    if (source)
        source->Stop();
}

void AudioManager::ResumeBgSound() {
    if (IsMusicOn && SoundSource && !SoundSource->isPlaying())
        SoundSource->Play();
}

void AudioManager::SoundToggling(const std::string& button) {
    IsSoundOn = !IsSoundOn;
    // The switch has already been flipped, so the icon shows the new state.
    showIcon(button, IsSoundOn ? SoundBtnEnabledImage : SoundBtnDisabledImage);
}

void AudioManager::MusicToggling(const std::string& button) {
    if (IsMusicOn) {
        IsMusicOn = false;
        StopSingle();
        showIcon(button, MusicBtnDisabledImage);
        return;
    }
    IsMusicOn = true;
    // The source is still empty if none was assigned and no music was ever requested; then only
    // the switch and the icon change.
    if (SoundSource && !SoundSource->isPlaying())
        SoundSource->Play();
    showIcon(button, MusicBtnEnabledImage);
}

void AudioManager::showIcon(const std::string& button, const std::string& icon) const {
    required<engine::Image>(gameObject().world().Find(button)).icon = icon;
}
