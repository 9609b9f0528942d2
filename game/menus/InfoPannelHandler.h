#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

/// The information panel: its card, logo and back button pop in, and collapse in a chain.
class InfoPannelHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "InfoPannelHandler";
    static void reflect(engine::TypeBuilder<InfoPannelHandler>& t);

    static constexpr float kCollapseSeconds = 0.1f;

    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> InfoPannel;
    engine::Ref<engine::GameObject> Pannel;
    engine::Ref<engine::GameObject> MainMenuPannel;
    engine::Ref<engine::Image> Logo;
    /// The menu's title, which the panel hides while it shows.
    engine::Ref<engine::GameObject> MenuTitle;

    void OnInfoPannelOpen();
    void OnInfoPannelClose();
};
