#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class DisplaySettings;
}

/// The settings panel's display rows: the 3D view's resolution (fixed steps, then automatic)
/// and the frame pace (the display's own, or 30 a second to save battery).
class GraphicsSettings : public engine::Component {
public:
    static constexpr const char* kTypeName = "GraphicsSettings";
    static void reflect(engine::TypeBuilder<GraphicsSettings>& t);

    engine::Ref<engine::Text> renderScaleText;
    engine::Ref<engine::Text> frameCapText;

    void OnEnable() override;
    /// 100 %, 85 %, 70 %, 50 %, automatic, and round again.
    void NextRenderScale();
    void ToggleFrameCap();

    /// What the rows show for the current settings.
    static std::string renderScaleCaption(const engine::DisplaySettings& display);
    static std::string frameCapCaption(const engine::DisplaySettings& display);

private:
    void show();
};
