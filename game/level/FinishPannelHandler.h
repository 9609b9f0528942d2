#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// The level complete panel: pays the level's coins on its first frame and pops its elements
/// in when the level controller has grown its frame; once they are all in, time stops.
class FinishPannelHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "FinishPannelHandler";
    static void reflect(engine::TypeBuilder<FinishPannelHandler>& t);

    static constexpr float kElementCollapse = 0.1f;
    static constexpr float kPanelCollapse = 0.5f;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> next;
    engine::Ref<engine::GameObject> Restart;
    engine::Ref<engine::GameObject> MainMenu;
    engine::Ref<engine::GameObject> CoinImage;
    engine::Ref<engine::Text> CoinText;

    void Start() override;

    void AddCoinsGamePlay();
    void OnFinishPannelOpen();
    void OnFinishPannelClose();
};
