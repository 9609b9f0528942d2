/*
 * Checks the render scale and frame cap from both ends: through the settings buttons, and through
 * values already lying in the store. The display system is asked for its state after each press
 * and the button's caption is compared with it, so the two can't drift apart. Restarting the
 * engine shows what was really stored and how it is read back.
 */
#include "engine/render/DisplaySettings.h"

#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/menus/GraphicsSettings.h"
#include "menus/MenuFixture.h"

#include <gtest/gtest.h>

using engine::DisplaySettings;

namespace {

class DisplaySettingsTest : public menu_tests::MenuTest {
protected:
    DisplaySettings& display() { return engine().system<DisplaySettings>(); }
    // Finds the text beneath the named button, so the button must exist in the open scene and
    // carry a label.
    std::string caption(const char* button) {
        return object(button).GetComponentInChildren<engine::Text>()->text;
    }
};

TEST_F(DisplaySettingsTest, TheRowsStepThroughTheChoicesAndTheStoreKeepsThem) {
    open("MainMenu");
    press("MainMenuHandler.SettingBtn");
    advance(1.5);
    EXPECT_EQ(caption("RenderScaleButton"), "100%");
    EXPECT_EQ(caption("FrameCapButton"), "VSYNC");

    // The state expected after one press, in both the system and the caption.
    struct Step {
        int percent;
        bool dynamic;
        const char* shown;
    };
    // The order is the cycle itself, starting from 100%. The automatic step also reports 100
    // percent, so only the dynamic flag and the caption tell it from the plain 100% that follows.
    const Step steps[] = {{85, false, "85%"},
                          {70, false, "70%"},
                          {50, false, "50%"},
                          {100, true, "AUTO"},
                          {100, false, "100%"}};
    for (const Step& s : steps) {
        press("GraphicsSettings.NextRenderScale");
        EXPECT_EQ(display().renderScale(), s.percent) << s.shown;
        EXPECT_EQ(display().dynamicScale(), s.dynamic) << s.shown;
        EXPECT_EQ(caption("RenderScaleButton"), s.shown);
    }
    // After the full cycle the scale is back at its starting value; one more step to 85 makes sure
    // the restart is tested with a value that had to be stored.
    press("GraphicsSettings.NextRenderScale");
    press("GraphicsSettings.ToggleFrameCap");
    EXPECT_EQ(display().frameCap(), DisplaySettings::kBatteryFrameCap);
    EXPECT_EQ(caption("FrameCapButton"), "30 FPS");

    restart();
    EXPECT_EQ(display().renderScale(), 85) << "kept across a restart";
    EXPECT_EQ(display().frameCap(), DisplaySettings::kBatteryFrameCap);
}

TEST_F(DisplaySettingsTest, StoredValuesOutOfRangeAreBroughtBackIntoIt) {
    struct Case {
        int storedScale, storedCap;
        int scale, cap;
    };
    // Scale 10 rises to 50 and 400 falls to 100; cap 7 rises to 30 and -3 becomes 0. A scale of 77
    // is kept although the button offers no such step, so only the range is enforced.
    for (const Case& c : {Case{10, 7, 50, 30}, Case{400, -3, 100, 0}, Case{77, 0, 77, 0}}) {
        // Written straight to the store, past the setters, so the correction has to happen when
        // the restarted engine loads the values.
        engine().store().setInt(DisplaySettings::kRenderScaleKey, c.storedScale);
        engine().store().setInt(DisplaySettings::kFrameCapKey, c.storedCap);
        restart();
        EXPECT_EQ(display().renderScale(), c.scale) << c.storedScale;
        EXPECT_EQ(display().frameCap(), c.cap) << c.storedCap;
    }
}

} // namespace
