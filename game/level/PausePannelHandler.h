#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// The pause panel's buttons: they pop in one after another on real time and collapse together.
class PausePannelHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "PausePannelHandler";
    static void reflect(engine::TypeBuilder<PausePannelHandler>& t);

    static constexpr float kCollapseSeconds = 0.1f;

    engine::Ref<engine::GameObject> Resume;
    engine::Ref<engine::GameObject> Restart;
    engine::Ref<engine::GameObject> MainMenu;
    /// Opens the settings over the pause; optional.
    engine::Ref<engine::GameObject> Settings;
    /// The panel's frame.
    engine::Ref<engine::GameObject> panel;

    void OnPausePannelOpen();
    void OnPausePannelClose();
    /// The panel at its full size with every button in place, no animation: for a pause the
    /// player did not ask for and is not watching (the app lost the focus).
    void ShowOpened();
};
