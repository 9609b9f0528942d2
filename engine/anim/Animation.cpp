/*
 * Plays named clips, holding for each a slot with its state, playhead and fade. Play, CrossFade
 * and Stop only change those values; advance then moves the enabled clips, blends them by weight
 * into one pose, stops the finished ones and sends the events they passed. The default clip gets
 * its slot on the first lookup or Play that needs it.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Resets only the state. The fade belongs to the slot, so callers clear fadeRate themselves.
void stop(AnimationState& s) {
    s.enabled = false;
    s.weight = 0;
    s.time = 0;
}

} // namespace

void Animation::Start() {
    if (playAutomatically && clip)
        Play();
}

void Animation::OnEnable() {
    currentSystem<AnimationSystem>().add(*this);
}

void Animation::OnDisable() {
    currentSystem<AnimationSystem>().remove(*this);
}

// The pointer is good only until a clip is added, since slots_ may then reallocate.
Animation::Slot* Animation::slot(const std::string& name) {
    for (Slot& s : slots_)
        if (s.state->name == name)
            return &s;
    return nullptr;
}

const Animation::Slot* Animation::slot(const std::string& name) const {
    for (const Slot& s : slots_)
        if (s.state->name == name)
            return &s;
    return nullptr;
}

void Animation::AddClip(AnimationClipPtr added, std::string name) {
    if (!added) {
        Log::error("Animation on '", this->name(), "': AddClip was given no clip");
        return;
    }
    if (name.empty())
        name = added->name;
    if (Slot* existing = slot(name)) {
        // The state object is kept, so its time, weight and enabled flag carry over to the new
        // clip; only the loop setting is replaced.
        existing->state->clip = added;
        existing->state->loop = added->loop;
        return;
    }
    Slot s;
    // Allocated separately so that a pointer from findState stays valid when slots_ grows.
    s.state = std::make_unique<AnimationState>();
    s.state->name = name;
    s.state->loop = added->loop;
    s.state->clip = std::move(added);
    slots_.push_back(std::move(s));
}

AnimationClipPtr Animation::GetClip(const std::string& name) const {
    const Slot* s = slot(name);
    return s ? s->state->clip : nullptr;
}

AnimationState* Animation::findState(const std::string& name) {
    // Lets the default clip be found by name even before the first Play.
    ensureDefaultClip();
    Slot* s = slot(name);
    return s ? s->state.get() : nullptr;
}

AnimationState& Animation::state(const std::string& name) {
    AnimationState* s = findState(name);
    if (!s)
        throw MissingReferenceError("AnimationState '" + name + "' of '" + this->name() + "'");
    return *s;
}

AnimationState* Animation::require(const std::string& name, const char* operation) {
    AnimationState* s = findState(name);
    if (!s)
        Log::error("Animation on '", this->name(), "' has no clip '", name, "' to ", operation);
    return s;
}

void Animation::ensureDefaultClip() {
    // Compares the clip itself, not its name, so a default clip already added under another name
    // gets no second slot.
    if (clip && std::none_of(slots_.begin(), slots_.end(),
                             [&](const Slot& s) { return s.state->clip == clip; }))
        AddClip(clip, clip->name);
}

bool Animation::Play() {
    ensureDefaultClip();
    if (!clip) {
        Log::error("Animation on '", name(), "' has no default clip to play");
        return false;
    }
    // Searches by clip because its slot may carry a different name from the clip's own.
    for (Slot& s : slots_)
        if (s.state->clip == clip)
            return Play(s.state->name);
    return false;
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = require(name, "play");
    if (!target)
        return false;
    for (Slot& s : slots_) {
        if (s.state.get() == target) {
            // Cancels any running fade; otherwise the next advance would pull the full weight set
            // below towards the old target.
            s.fadeRate = 0;
            continue;
        }
        stop(*s.state);
        s.fadeRate = 0;
    }
    target->enabled = true;
    target->weight = 1;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = require(name, "cross-fade");
    if (!target)
        return;
    // Written as a negation so that NaN, like zero and negative lengths, switches at once instead
    // of giving an unusable rate.
    if (!(fadeLength > 0)) {
        Play(name);
        return;
    }
    for (Slot& s : slots_) {
        const bool isTarget = s.state.get() == target;
        // A clip that is not enabled has nothing to fade out.
        if (!isTarget && !s.state->enabled)
            continue;
        s.fadeTarget = isTarget ? 1.0f : 0.0f;
        // The rate covers a full change of weight: a length of 0.5 gives 2 per second, so a clip
        // at weight 0.5 fades out in 0.25 seconds.
        s.fadeRate = 1.0f / fadeLength;
    }
    target->enabled = true;
}

void Animation::Stop() {
    for (Slot& s : slots_) {
        stop(*s.state);
        s.fadeRate = 0;
    }
}

void Animation::Stop(const std::string& name) {
    // Unlike Rewind by name, an unknown name is ignored without an error, and the default clip is
    // not added.
    if (Slot* s = slot(name)) {
        stop(*s->state);
        s->fadeRate = 0;
    }
}

void Animation::Rewind() {
    for (Slot& s : slots_)
        s.state->time = 0;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = require(name, "rewind"))
        s->time = 0;
}

bool Animation::isPlaying() const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [](const Slot& s) { return s.state->enabled; });
}

bool Animation::isPlaying(const std::string& name) const {
    const Slot* s = slot(name);
    return s && s->state->enabled;
}

// Steps one enabled slot: the fade first, then the playhead, which collects the events it passes
// for advance to send.
void Animation::advanceSlot(Slot& s, float dt, std::vector<const AnimationEvent*>& events) {
    AnimationState& st = *s.state;
    if (s.fadeRate > 0) {
        const float step = s.fadeRate * dt;
        // The clamp makes the weight land exactly on the target, which the equality test below
        // relies on.
        st.weight = st.weight < s.fadeTarget ? std::min(st.weight + step, s.fadeTarget)
                                             : std::max(st.weight - step, s.fadeTarget);
        if (st.weight == s.fadeTarget)
            s.fadeRate = 0;
        // A clip that has faded out stops here, before its playhead moves, so it passes no events
        // in this step.
        if (st.weight <= 0 && s.fadeTarget <= 0) {
            stop(st);
            return;
        }
    }
    if (!st.clip)
        return;
    // Code may have moved the time since the last step (for example to the clip's end).
    if (std::abs(s.head.time - st.time) > 1e-6)
        s.head.reset(st.time);
    // Speed scales the step: at speed 2, a dt of 0.02 moves the playhead by 0.04 seconds.
    s.finished = s.head.advance(*st.clip, st.loop, static_cast<double>(dt) * st.speed, events);
    // Copied back so that the next step can tell a time set from outside by comparing the two.
    st.time = static_cast<float>(s.head.time);
}

void Animation::advance(float dt) {
    std::vector<const AnimationEvent*> passed;
    for (Slot& s : slots_)
        if (s.state->enabled)
            advanceSlot(s, dt, passed);
    applyPose();
    // A clip that ran out shows its last pose, then stops and rewinds.
    for (Slot& s : slots_)
        if (s.finished) {
            s.finished = false;
            stop(*s.state);
            s.head.reset();
            s.fadeRate = 0;
        }
    // The names are copied first because a handler may replace a clip and leave the event pointers
    // dangling.
    std::vector<std::string> operations;
    for (const AnimationEvent* e : passed)
        operations.push_back(e->operation);
    // Sent last, so a handler that calls Play is not undone by the loop that stops finished clips.
    for (const std::string& op : operations)
        gameObject().SendMessage(op);
}

void Animation::Sample() {
    applyPose();
}

void Animation::applyPose() {
    float total = 0;
    for (const Slot& s : slots_)
        if (s.state->enabled)
            total += s.state->weight;
    // With no weight to apply, the children keep the pose they have.
    if (total <= 0)
        return;
    // Weights are scaled down only when they exceed 1 in total: 1 and 0.5 become 2/3 and 1/3,
    // while a lone clip at 0.4 stays at 0.4.
    const float norm = total > 1 ? 1 / total : 1;
    pose_.begin();
    for (const Slot& s : slots_)
        if (s.state->enabled)
            pose_.add(gameObject(), s.state->clip, s.state->time, s.state->weight * norm);
    pose_.apply();
}

} // namespace engine
