#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

/// A self-contained second player with its own music and sound switches, for scenes that wire
/// its toggles to buttons. Nothing else in the game calls it.
class AudioManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "AudioManager";
    static void reflect(engine::TypeBuilder<AudioManager>& t);

    static engine::Ref<AudioManager> Instance;
    // Not stored: every run starts with both on.
    static inline bool IsSoundOn = true;
    static inline bool IsMusicOn = true;

    // Icons shown on a toggle button's image.
    std::string SoundBtnEnabledImage;
    std::string SoundBtnDisabledImage;
    std::string MusicBtnEnabledImage;
    std::string MusicBtnDisabledImage;
    engine::Ref<engine::AudioSource> SfxSource;
    engine::Ref<engine::AudioSource> SoundSource;

    void Awake() override;

    void PlaySingleBg(engine::ClipPtr clip, float v, bool loop);
    void PlaySingleSfx(engine::ClipPtr clip, float v);
    void StopSingle();
    void StopSFx();
    void StopExtraSFx(const engine::Ref<engine::AudioSource>& source);
    void ResumeBgSound();
    /// `button` names the scene object whose image shows the switch's state.
    void SoundToggling(const std::string& button);
    void MusicToggling(const std::string& button);

private:
    engine::AudioSource& ensure(engine::Ref<engine::AudioSource>& source, const char* name);
    static void setUp(engine::AudioSource& source, engine::ClipPtr clip, float v, bool loop);
    void showIcon(const std::string& button, const std::string& icon) const;
};
