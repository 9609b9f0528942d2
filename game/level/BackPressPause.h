// No scene uses this: the level's own pause (UIManager) answers the back key, and a second toggle
// of the same menu would fight it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// A stand-alone back-key toggle of a pause menu. The first press after start hides the menu and
/// runs the level; the next shows it and stops time; presses alternate from then on.
class BackPressPause : public engine::Component {
public:
    static constexpr const char* kTypeName = "BackPressPause";
    static void reflect(engine::TypeBuilder<BackPressPause>& t);

    engine::Ref<engine::GameObject> pauseMenu;

    void Start() override;
    void Update() override;

private:
    bool pause = false;
};
