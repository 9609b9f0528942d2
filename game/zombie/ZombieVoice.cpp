/*
 * Decides each frame whether a zombie groans or takes an audible step; a dead one does neither.
 * Update runs noticeStep() before it checks the groan timer, so a new chase groans and draws a
 * fresh wait first, which keeps the regular groan from following in the same frame. Groans and
 * steps have separate timers but draw from the same dice_, so adding or removing a draw shifts the
 * picks and waits after it.
 */
#include "game/zombie/ZombieVoice.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/zombie/CharacterDamage.h"
#include "game/zombie/EnemyScript.h"

#include <algorithm>

void ZombieVoice::reflect(engine::TypeBuilder<ZombieVoice>& t) {
    t.extends<engine::Component>()
        .field("voice", &ZombieVoice::voice)
        .field("minInterval", &ZombieVoice::minInterval)
        .field("maxInterval", &ZombieVoice::maxInterval)
        .field("chaseShare", &ZombieVoice::chaseShare)
        .field("volume", &ZombieVoice::volume)
        .field("groanCount", &ZombieVoice::groanCount)
        .field("noticeCount", &ZombieVoice::noticeCount)
        .field("stepRange", &ZombieVoice::stepRange)
        .field("stepCount", &ZombieVoice::stepCount);
}

void ZombieVoice::Start() {
    mind_ = gameObject().GetComponent<EnemyScript>();
    damage_ = gameObject().GetComponent<CharacterDamage>();
    if (!voice)
        voice = gameObject().GetComponent<engine::AudioSource>();
    if (!voice || groans.empty())
        engine::Log::error("ZombieVoice on ", gameObject().name,
                           ": no voice source or no groan clips; it stays silent");
    // Seeded before scheduleNext() makes the first draw, so even the first wait follows this
    // zombie's seed.
    dice_ = RandomStream{seed};
    scheduleNext();
}

bool ZombieVoice::alive() const {
    // A missing component does not count against it: with neither present the zombie is taken as
    // alive.
    return (!mind_ || mind_->EnemyAlive) && (!damage_ || damage_->hitPoints > 0);
}

bool ZombieVoice::chasing() const {
    return mind_ && mind_->currentState == EnemyStates::Chasing;
}

void ZombieVoice::scheduleNext() {
    // With the default values the wait is 4 to 9 seconds, or 1.6 to 3.6 during a chase.
    float wait = dice_.range(minInterval, maxInterval) * (chasing() ? chaseShare : 1.0f);
    nextGroanAt_ = engine::Time::time() + wait;
}

void ZombieVoice::Update() {
    if (!alive())
        return;
    noticeStep();
    stepStep();
    // A chase that starts mid-wait brings the next groan forward.
    float chaseBy = engine::Time::time() + maxInterval * chaseShare;
    if (chasing() && nextGroanAt_ > chaseBy)
        nextGroanAt_ = chaseBy;
    if (engine::Time::time() < nextGroanAt_)
        return;
    groan();
    scheduleNext();
}

void ZombieVoice::groan() {
    if (!voice || groans.empty())
        return;
    auto pick = static_cast<std::size_t>(dice_.unit() * static_cast<float>(groans.size()));
    // With 3 clips a draw of 0.7 gives 2.1, so clip 2. The min() keeps a draw that rounds up to
    // the size from running past the last clip.
    voice->PlayOneShot(engine::at(groans, std::min(pick, groans.size() - 1)), volume);
    ++groanCount;
}

void ZombieVoice::noticeStep() {
    bool now = chasing();
    if (now && !wasChasing_) {
        // It has seen the player: heard at once, wherever it stands.
        groan();
        ++noticeCount;
        scheduleNext();
    }
    // Updated on both paths, so a chase that goes on groans here once, while one dropped and taken
    // up again groans anew.
    wasChasing_ = now;
}

void ZombieVoice::stepStep() {
    float now = engine::Time::time();
    bool moving = mind_ && (mind_->currentState == EnemyStates::Chasing ||
                            mind_->currentState == EnemyStates::Patrolling);
    const engine::GameObject* player = mind_ ? mind_->objectToChase.get() : nullptr;
    if (!moving || !player || !feet || steps.empty() || now < nextStepAt_)
        return;
    if (engine::distance(transform().position(), player->transform().position()) > stepRange)
        return;
    auto pick = static_cast<std::size_t>(dice_.unit() * static_cast<float>(steps.size()));
    feet->PlayOneShot(engine::at(steps, std::min(pick, steps.size() - 1)), stepVolume);
    ++stepCount;
    // Set only when a step sounds, so a zombie coming into range after a silence is heard at once,
    // not after a full interval.
    nextStepAt_ = now + (chasing() ? runStepEvery : walkStepEvery);
}
