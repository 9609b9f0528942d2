/*
 * Holds shared clips behind a static Instance, which Awake fills only when it is empty, so a
 * second registry does not replace a live one.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// The registry of the clips screens share; screens name a clip here instead of holding one.
class AudioClipsSource : public engine::Component {
public:
    static constexpr const char* kTypeName = "AudioClipsSource";
    static void reflect(engine::TypeBuilder<AudioClipsSource>& t) {
        t.extends<engine::Component>();
    }

    // Empty until a registry has run Awake.
    static engine::Ref<AudioClipsSource> Instance;

    // Nothing in this class fills the clips; they are assigned from outside, and reflect does not
    // list them.
    engine::ClipPtr MainMenuClip;
    engine::ClipPtr LevelSelectionClip;
    engine::ClipPtr GamePlayClip;
    engine::ClipPtr PlayButtonClick;
    engine::ClipPtr CloseButtonClip;
    engine::ClipPtr GenericButtonClip;
    engine::ClipPtr LevelFailedClip;
    engine::ClipPtr LevelSuccessClip;
    engine::ClipPtr AchievementUnlockedClip;
    engine::ClipPtr JumpScars;
    engine::ClipPtr typewritterEfect;
    engine::ClipPtr grab;
    engine::ClipPtr zombideath;
    engine::ClipPtr zombiattack;

    void Awake() override;
};
