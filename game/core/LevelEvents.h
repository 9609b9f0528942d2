#pragma once

#include "engine/core/Object.h"

/// What the combat side tells the level controller: the kill total was reached, or the player
/// died. The level controller registers itself here when it is created; the combat components
/// never name its class.
class LevelEvents {
public:
    virtual ~LevelEvents() = default;
    virtual void DelayLevelComplete() = 0;
    virtual void OnLevelCompletePannelShow() = 0;
    virtual void OnLevelFailedPannelShow() = 0;
    /// The player has just died; the level failed panel follows later.
    virtual void OnPlayerDied() {}

    /// Makes `events` (owned by `owner`) the live controller; a dead owner's entry is replaced.
    static void registerController(const engine::Object& owner, LevelEvents& events);
    /// Makes `events` the live controller even while another is live: a mode that runs its own
    /// ending takes the reports over from the level controller.
    static void takeOver(const engine::Object& owner, LevelEvents& events);
    /// True when a live controller is registered.
    static bool available();
    /// The live controller; a MissingReferenceError naming "UIManager" when there is none.
    static LevelEvents& current();
};
