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
        .field("groanCount", &ZombieVoice::groanCount);
}

void ZombieVoice::Start() {
    mind_ = gameObject().GetComponent<EnemyScript>();
    damage_ = gameObject().GetComponent<CharacterDamage>();
    if (!voice)
        voice = gameObject().GetComponent<engine::AudioSource>();
    if (!voice || groans.empty())
        engine::Log::error("ZombieVoice on ", gameObject().name,
                           ": no voice source or no groan clips; it stays silent");
    dice_ = RandomStream{seed};
    scheduleNext();
}

bool ZombieVoice::alive() const {
    return (!mind_ || mind_->EnemyAlive) && (!damage_ || damage_->hitPoints > 0);
}

bool ZombieVoice::chasing() const {
    return mind_ && mind_->currentState == EnemyStates::Chasing;
}

void ZombieVoice::scheduleNext() {
    float wait = dice_.range(minInterval, maxInterval) * (chasing() ? chaseShare : 1.0f);
    nextGroanAt_ = engine::Time::time() + wait;
}

void ZombieVoice::Update() {
    if (!alive())
        return;
    // A chase that starts mid-wait brings the next groan forward.
    float chaseBy = engine::Time::time() + maxInterval * chaseShare;
    if (chasing() && nextGroanAt_ > chaseBy)
        nextGroanAt_ = chaseBy;
    if (engine::Time::time() < nextGroanAt_)
        return;
    if (voice && !groans.empty()) {
        auto pick = static_cast<std::size_t>(dice_.unit() * static_cast<float>(groans.size()));
        voice->PlayOneShot(engine::at(groans, std::min(pick, groans.size() - 1)), volume);
        ++groanCount;
    }
    scheduleNext();
}
