/*
 * Holds the state behind the game's music and effects playback: a default music clip, three on/off
 * switches, and a source and a volume for each of two channels. Callers reach the one instance
 * through Instance(), which returns an empty reference once that instance has been destroyed, so
 * the result needs a check before use. Settings follow a pair pattern, where the overload without
 * an argument reads and the one taking a value writes.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/support/Singleton.h"

/// The one player of menu and level sound: a music channel that loops one clip and an effects
/// channel that mixes short clips over each other. Found or created through Singleton.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* kTypeName = "SoundManager";
    static void reflect(engine::TypeBuilder<SoundManager>& t);

    static constexpr const char* kSettingsKey = "sounds_settings_key";
    static constexpr const char* kEffectsLabel = "(AudioSource)FG";
    static constexpr const char* kMusicLabel = "(AudioSource)BG";

    engine::ClipPtr _defaultBGClip;
    bool _soundEnabled = true;
    bool _effectEnabled = true;
    bool _musicEnabled = true;
    engine::Ref<engine::AudioSource> _BGAudioSource;
    engine::Ref<engine::AudioSource> _FGAudioSource;
    // Both volumes are 0 until something assigns them, unlike the switches above, which start on.
    float _effectsVolume = 0;
    float _musicVolume = 0;

    void Awake() override;

    void PlayBackgroundMusic(engine::ClipPtr _clip);
    void PlayEffect(engine::ClipPtr _clip);
    void PlayVocal(engine::ClipPtr _clip);
    void StopEffect(engine::ClipPtr _clip);
    bool IsEffectsPlaying() const;
    void Play();
    void Pause();
    void Resume();

    bool EnableSounds() const { return _soundEnabled; }
    void EnableSounds(bool value);
    bool MusicEnabled() const { return _musicEnabled; }
    void MusicEnabled(bool value);
    bool EffectsEnabled() const { return _effectEnabled; }
    void EffectsEnabled(bool value);
    void MusicVolume(float value);
    void EffectsVolume(float value);
    // Hands out a reference to the field itself, so a later DefaultBGClip(clip) changes what a
    // caller still holding it sees.
    const engine::ClipPtr& DefaultBGClip() const { return _defaultBGClip; }
    // Only stores the clip; this call neither starts nor swaps any music.
    void DefaultBGClip(engine::ClipPtr clip) { _defaultBGClip = std::move(clip); }

private:
    engine::AudioSource& addChannel(const char* label);
    void setMusicChannel(bool on);
    void readStoredFlag();
};
