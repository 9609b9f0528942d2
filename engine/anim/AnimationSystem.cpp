/*
 * Holds the enabled Animators and Animations and steps them after Update, Animators first.
 * Components may add or remove themselves even while a list is being walked: a removal leaves a
 * null entry, and postUpdate erases those once both walks are over.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end())
        list.push_back(&item);
}

/// Leaves a hole, so a removal during an update does not shift the list being walked.
template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    std::replace(list.begin(), list.end(), &item, static_cast<T*>(nullptr));
}

} // namespace

template <class T>
void AnimationSystem::advanceAll(std::vector<T*>& list, float dt) {
    // Indexing and rereading the size keep the walk valid when an addition reallocates the list;
    // an item added meanwhile is advanced in the same pass.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* item = list[i])
            item->gameObject().world().guard(*item, "advance", [&] { item->advance(dt); });
}

void AnimationSystem::postUpdate(float dt) {
    // Animation stands still while game time does.
    if (dt > 0) {
        advanceAll(animators_, dt);
        advanceAll(animations_, dt);
    }
    // Done even when dt is 0, so holes do not pile up while the game is paused.
    std::erase(animators_, nullptr);
    std::erase(animations_, nullptr);
}

void AnimationSystem::add(Animator& animator) {
    addOnce(animators_, animator);
}

void AnimationSystem::remove(Animator& animator) {
    removeFrom(animators_, animator);
}

void AnimationSystem::add(Animation& animation) {
    addOnce(animations_, animation);
}

void AnimationSystem::remove(Animation& animation) {
    removeFrom(animations_, animation);
}

} // namespace engine
