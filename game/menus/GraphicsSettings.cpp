/*
 * Changes the display settings from two rows of the settings panel and captions them. The values
 * live in the engine's DisplaySettings and no copy is kept here, so each action reads the current
 * state, sets the next one and calls show() to rewrite both captions.
 */
#include "game/menus/GraphicsSettings.h"

#include "engine/core/EngineSystem.h"
#include "engine/render/DisplaySettings.h"
#include "game/menus/MenuSound.h"

#include <algorithm>
#include <array>

namespace {

using engine::DisplaySettings;

// Must stay in descending order: the search in NextRenderScale takes the first entry below the
// current scale.
constexpr std::array<int, 4> kScaleSteps{100, 85, 70, 50};

DisplaySettings& display() {
    return engine::currentSystem<DisplaySettings>();
}

} // namespace

void GraphicsSettings::reflect(engine::TypeBuilder<GraphicsSettings>& t) {
    t.extends<engine::Component>()
        .field("renderScaleText", &GraphicsSettings::renderScaleText)
        .field("frameCapText", &GraphicsSettings::frameCapText)
        .op("NextRenderScale", &GraphicsSettings::NextRenderScale)
        .op("ToggleFrameCap", &GraphicsSettings::ToggleFrameCap);
}

void GraphicsSettings::OnEnable() {
    show();
}

void GraphicsSettings::NextRenderScale() {
    DisplaySettings& d = display();
    MenuSound::click();
    if (d.dynamicScale()) {
        // Automatic is the last stop of the round, so a press there goes back to the fixed 100.
        d.setDynamicScale(false);
        d.setRenderScale(kScaleSteps.front());
    } else {
        // The first step below the current one; past the last comes the automatic mode, which
        // starts from full resolution and finds its own level.
        auto next = std::find_if(kScaleSteps.begin(), kScaleSteps.end(),
                                 [&](int step) { return step < d.renderScale(); });
        // From 85 the search finds 70; from 50 nothing is smaller and it reaches the end. A scale
        // between steps, such as 80, drops to the next lower one, 70.
        if (next == kScaleSteps.end()) {
            d.setDynamicScale(true);
            d.setRenderScale(DisplaySettings::kMaxRenderScale);
        } else {
            d.setRenderScale(*next);
        }
    }
    show();
}

void GraphicsSettings::ToggleFrameCap() {
    DisplaySettings& d = display();
    MenuSound::click();
    // Zero means no cap. Any positive cap is switched off, not just the battery one.
    d.setFrameCap(d.frameCap() > 0 ? 0 : DisplaySettings::kBatteryFrameCap);
    show();
}

std::string GraphicsSettings::renderScaleCaption(const DisplaySettings& d) {
    // In automatic mode the scale itself is not shown, since it can move without a press.
    return d.dynamicScale() ? "AUTO" : std::to_string(d.renderScale()) + "%";
}

std::string GraphicsSettings::frameCapCaption(const DisplaySettings& d) {
    return d.frameCap() > 0 ? "30 FPS" : "VSYNC";
}

void GraphicsSettings::show() {
    // Either row may be left unset; the other is still written.
    if (engine::Text* text = renderScaleText.get())
        text->text = renderScaleCaption(display());
    if (engine::Text* text = frameCapText.get())
        text->text = frameCapCaption(display());
}
