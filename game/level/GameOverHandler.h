#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

/// The level failed panel: pays the level's coins on its first frame and pops its elements in
/// when the level controller has grown its frame. It leaves the time scale to its callers.
class GameOverHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "GameOverHandler";
    static void reflect(engine::TypeBuilder<GameOverHandler>& t);

    static constexpr float kButtonCollapse = 0.1f;
    static constexpr float kCoinCollapse = 0.25f;
    static constexpr float kPanelCollapse = 0.5f;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> Restart;
    engine::Ref<engine::GameObject> MainMenu;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::GameObject> b;
    engine::Ref<engine::GameObject> CoinImage;
    engine::Ref<engine::Text> CoinText;

    void Start() override;

    void AddCoinsGamePlay();
    void OnGOverPannelOpen();
    void OnGOverPannelClose();
};
