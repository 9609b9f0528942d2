#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/support/RandomStream.h"

#include <vector>

namespace engine {
class AudioSource;
}
class CharacterDamage;
class EnemyScript;

/// A zombie's groans: one of its clips now and then through its own positional source, at
/// seeded random intervals, more often while it chases, and one at once as it notices the
/// player and starts the chase; and its footsteps through a second positional source while it
/// moves within `stepRange` of the player, so one coming from behind is heard before it
/// strikes. Silent once it is dead.
class ZombieVoice : public engine::Component {
public:
    static constexpr const char* kTypeName = "ZombieVoice";
    static void reflect(engine::TypeBuilder<ZombieVoice>& t);

    engine::Ref<engine::AudioSource> voice;
    std::vector<engine::ClipPtr> groans;
    /// Seconds between groans are drawn from this range ...
    float minInterval = 4;
    float maxInterval = 9;
    /// ... and scaled by this while chasing.
    float chaseShare = 0.4f;
    float volume = 1;
    unsigned seed = 1;
    int groanCount = 0;
    int noticeCount = 0; // groans on starting a chase

    engine::Ref<engine::AudioSource> feet;
    std::vector<engine::ClipPtr> steps;
    float stepRange = 8;        // metres from the player within which steps are heard
    float runStepEvery = 0.34f; // seconds between steps while chasing ...
    float walkStepEvery = 0.6f; // ... and while patrolling
    float stepVolume = 0.8f;
    int stepCount = 0;

    void Start() override;
    void Update() override;

private:
    bool alive() const;
    bool chasing() const;
    void scheduleNext();
    void groan();
    void noticeStep();
    void stepStep();

    engine::Ref<EnemyScript> mind_;
    engine::Ref<CharacterDamage> damage_;
    RandomStream dice_{1};
    float nextGroanAt_ = 0;
    float nextStepAt_ = 0;
    bool wasChasing_ = false;
};
