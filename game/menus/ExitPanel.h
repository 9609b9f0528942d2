#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The back key's exit dialog: every press of the device back key toggles it.
class ExitPanel : public engine::Component {
public:
    static constexpr const char* kTypeName = "ExitPanel";
    static void reflect(engine::TypeBuilder<ExitPanel>& t);

    bool isExit = false;
    engine::Ref<engine::GameObject> exitDialog;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> settingPanel;

    void Start() override;
    void Update() override;
    void Yes();
    void No();
};
