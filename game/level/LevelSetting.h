#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

/// One level's settings, carried by the scene: its time limit and its spawn point.
struct LevelSetting {
    static constexpr const char* kTypeName = "LevelSetting";
    static void reflect(engine::TypeBuilder<LevelSetting>& t) {
        t.field("LevelTime", &LevelSetting::LevelTime).field("PlayerPos", &LevelSetting::PlayerPos);
    }

    /// Seconds on the level timer when play starts; whole seconds.
    float LevelTime = 0;
    engine::Ref<engine::GameObject> PlayerPos;
};
