#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/Text.h"

#include <vector>

/// The level complete panel: pays the level's coins on its first frame and pops its elements
/// in when the level controller has grown its frame; once they are all in, time stops. When the
/// balance then affords the next weapon of the armoury not yet owned, an ARMOURY button beside
/// NEXT LEVEL leads to the weapon screen.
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
    /// The button to the weapon screen, hidden unless a better weapon is affordable.
    engine::Ref<engine::GameObject> armoury;
    /// The weapons' prices in the armoury's order, the order they get better in.
    std::vector<int> prices;
    /// Where NEXT LEVEL stands while ARMOURY stands beside it.
    engine::Vec2 nextBesideOffset;
    engine::Vec2 nextBesideSize;

    /// The armoury's next weapon not owned, when the balance affords it; else -1.
    int affordableUpgrade() const;

    void Start() override;

    void AddCoinsGamePlay();
    void OnFinishPannelOpen();
    void OnFinishPannelClose();

private:
    void offerArmoury();
};
