/*
 * Checks how the canvas painter reads the UI tree, without drawing a pixel. One test loads the
 * registered scenes one after another and looks up their icons, one changes a button's state and
 * asks for the look of the objects around it, and one lays a canvas out for a given screen size.
 */
#include "frontend/ui/CanvasPainter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneCatalog.h"
#include "support/TestEngine.h"
#include "tests/frontend/FrontendTestUi.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

using Look = CanvasPainter::ButtonLook;

class CanvasPainterTest : public testing_support::EngineTest {};

TEST_F(CanvasPainterTest, EveryIconTheScenesShowIsOneTheFrontEndDraws) {
    scenes::registerScenes(engine().scenes().registry);
    for (const std::string& scene : engine().scenes().registry.names()) {
        engine().scenes().loadNow(scene);
        world().forEachComponent([&](engine::Component& c) {
            // Other components, and images of another shape, carry no icon to look up and are
            // passed over.
            auto* image = dynamic_cast<engine::Image*>(&c);
            if (!image || image->shape != engine::Image::Shape::Icon)
                return;
            EXPECT_TRUE(CanvasPainter::iconNamed(image->icon))
                << scene << ": " << image->gameObject().name << " shows \"" << image->icon << "\"";
        });
    }
}

TEST_F(CanvasPainterTest, AButtonsLookReachesEverythingUnderIt) {
    auto& counter = *world().create("Counter").AddComponent<frontend_test::ClickCounter>();
    auto& root = frontend_test::canvas(world());
    engine::Button& button = frontend_test::button(root, counter, {0, 0}, {100, 50});
    engine::GameObject& caption =
        frontend_test::element(button.gameObject(), "Caption", {0, 0}, {100, 50});
    EXPECT_EQ(CanvasPainter::lookOf(caption), Look::Normal);
    button.pressed = true;
    EXPECT_EQ(CanvasPainter::lookOf(caption), Look::Pressed);
    // The button is still pressed here, so this also checks that disabled wins over pressed.
    button.interactable = false;
    EXPECT_EQ(CanvasPainter::lookOf(caption), Look::Disabled);
    // The look passes down from the button to its children, not up to the canvas holding it.
    EXPECT_EQ(CanvasPainter::lookOf(root), Look::Normal);
}

TEST_F(CanvasPainterTest, RootCanvasesAreLaidOutOverTheWholeScreen) {
    auto& root = frontend_test::canvas(world());
    engine::GameObject& corner = world().create("Corner", &root);
    // Anchored to the far corner with no offset, so its far edge lands on the screen size itself.
    // A canvas left at 1280 wide would give 1280 instead of 1600.
    corner.AddComponent<engine::RectTransform>()->anchor({1, 1}, {0, 0}, {100, 100});
    CanvasPainter::fitCanvases(world(), {1600, 720}); // a wide phone
    engine::Rect r = corner.GetComponent<engine::RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(r.max.x, 1600);
    EXPECT_FLOAT_EQ(r.max.y, 720);
}

} // namespace
} // namespace frontend
