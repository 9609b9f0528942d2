#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The settings panel: pops its toggles in after the frame and hands the menu back on close.
class SettingPannelHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "SettingPannelHandler";
    static void reflect(engine::TypeBuilder<SettingPannelHandler>& t);

    static constexpr float kCollapseSeconds = 0.1f;

    engine::Ref<engine::GameObject> music;
    engine::Ref<engine::GameObject> sound;
    engine::Ref<engine::GameObject> display; // the 3D view's resolution
    engine::Ref<engine::GameObject> pace;    // the frame rate cap
    engine::Ref<engine::GameObject> info;
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> SettingPanel;

    void OnSettingPannelOpen();
    void OnSettingPannelClose();
};
