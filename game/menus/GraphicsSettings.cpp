#include "game/menus/GraphicsSettings.h"

#include "engine/render/DisplaySettings.h"
#include "engine/runtime/Engine.h"
#include "engine/store/PlayerPrefs.h"

#include <array>

namespace {

using engine::DisplaySettings;
using engine::PlayerPrefs;

constexpr std::array<int, 4> kScaleSteps{100, 85, 70, 50};

int storedScale() {
    int percent =
        PlayerPrefs::GetInt(GraphicsSettings::kRenderScaleKey, DisplaySettings::kMaxRenderScale);
    return std::clamp(percent, DisplaySettings::kMinRenderScale, DisplaySettings::kMaxRenderScale);
}

bool storedDynamic() {
    return PlayerPrefs::GetInt(GraphicsSettings::kDynamicScaleKey, 0) != 0;
}

bool storedCap() {
    return PlayerPrefs::GetInt(GraphicsSettings::kFrameCapKey, 0) != 0;
}

} // namespace

void GraphicsSettings::reflect(engine::TypeBuilder<GraphicsSettings>& t) {
    t.extends<engine::Component>()
        .field("renderScaleText", &GraphicsSettings::renderScaleText)
        .field("frameCapText", &GraphicsSettings::frameCapText)
        .op("NextRenderScale", &GraphicsSettings::NextRenderScale)
        .op("ToggleFrameCap", &GraphicsSettings::ToggleFrameCap);
}

void GraphicsSettings::Awake() {
    apply();
    show();
}

void GraphicsSettings::NextRenderScale() {
    if (storedDynamic()) {
        PlayerPrefs::SetInt(kDynamicScaleKey, 0);
        PlayerPrefs::SetInt(kRenderScaleKey, kScaleSteps.front());
    } else {
        // The first step below the current one; past the last comes the automatic mode.
        int current = storedScale();
        auto next = std::find_if(kScaleSteps.begin(), kScaleSteps.end(),
                                 [&](int step) { return step < current; });
        if (next == kScaleSteps.end())
            PlayerPrefs::SetInt(kDynamicScaleKey, 1);
        else
            PlayerPrefs::SetInt(kRenderScaleKey, *next);
    }
    apply();
    show();
}

void GraphicsSettings::ToggleFrameCap() {
    PlayerPrefs::SetInt(kFrameCapKey, storedCap() ? 0 : DisplaySettings::kBatteryFrameCap);
    apply();
    show();
}

std::string GraphicsSettings::renderScaleCaption() {
    return storedDynamic() ? "AUTO" : std::to_string(storedScale()) + "%";
}

std::string GraphicsSettings::frameCapCaption() {
    return storedCap() ? "30 FPS" : "VSYNC";
}

void GraphicsSettings::apply() {
    auto& display = engine::Engine::current().system<DisplaySettings>();
    bool dynamic = storedDynamic();
    display.dynamicScale = dynamic;
    // The automatic mode starts from full resolution and finds its own level.
    display.setRenderScale(dynamic ? DisplaySettings::kMaxRenderScale : storedScale());
    display.frameCap = storedCap() ? DisplaySettings::kBatteryFrameCap : 0;
}

void GraphicsSettings::show() {
    if (engine::Text* text = renderScaleText.get())
        text->text = renderScaleCaption();
    if (engine::Text* text = frameCapText.get())
        text->text = frameCapCaption();
}
