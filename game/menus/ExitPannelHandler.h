#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

/// The animated exit confirmation: its card and Yes/No buttons pop in and collapse in a chain.
class ExitPannelHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "ExitPannelHandler";
    static void reflect(engine::TypeBuilder<ExitPannelHandler>& t);

    static constexpr float kYesSeconds = 0.1f;
    static constexpr float kNoSeconds = 0.25f;
    static constexpr float kPannelSeconds = 0.1f;

    engine::Ref<engine::GameObject> ExitPannel;
    engine::Ref<engine::GameObject> Pannel;
    engine::Ref<engine::GameObject> MainMenuPannel;
    engine::Ref<engine::Image> Yes;
    engine::Ref<engine::Image> No;

    void OnExitPannelOpen();
    void OnExitPannelClose();
};
