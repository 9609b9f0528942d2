#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

/// The settings panel's display rows: the 3D view's resolution (fixed steps or automatic) and
/// the frame pace (the display's own, or 30 a second to save battery). Stored in the prefs and
/// handed to the engine's display settings when the menu opens and on every change.
class GraphicsSettings : public engine::Component {
public:
    static constexpr const char* kTypeName = "GraphicsSettings";
    static void reflect(engine::TypeBuilder<GraphicsSettings>& t);

    static constexpr const char* kRenderScaleKey = "RenderScale";      // percent
    static constexpr const char* kDynamicScaleKey = "RenderScaleAuto"; // 0 or 1
    static constexpr const char* kFrameCapKey = "FrameCap";            // 0 (vsync) or 30

    engine::Ref<engine::Text> renderScaleText;
    engine::Ref<engine::Text> frameCapText;

    void Awake() override;
    /// 100 %, 85 %, 70 %, 50 %, automatic, and round again.
    void NextRenderScale();
    void ToggleFrameCap();

    /// What the rows show for the stored settings.
    static std::string renderScaleCaption();
    static std::string frameCapCaption();
    /// Hands the stored settings to the engine, read within their ranges.
    static void apply();

private:
    void show();
};
