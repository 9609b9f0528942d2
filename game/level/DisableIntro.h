#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// On its first frame: ends the intro, shows the HUD and the touch controls, and gives the
/// player control.
class DisableIntro : public engine::Component {
public:
    static constexpr const char* kTypeName = "DisableIntro";
    static void reflect(engine::TypeBuilder<DisableIntro>& t);

    engine::Ref<engine::GameObject> intro;
    engine::Ref<engine::GameObject> hud;
    engine::Ref<engine::GameObject> cf;
    /// Carries the player's InputControl.
    engine::Ref<engine::GameObject> fpsMain;

    void Start() override;
};
