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
