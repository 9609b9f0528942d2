/*
 * Builds small UI trees on a canvas and compares the messages of LayoutCheck::faults with the
 * expected wording and rectangles. Sizes are in canvas units; element offsets run from the centre
 * of the parent to the centre of the element, x to the right and y down. A table test empties the
 * canvas, builds one case and then expects exactly one fault, or none. Whether text fits is
 * decided by a callback in the fixture, so no font is measured. Settings made on engine().ui(),
 * such as the millimetres per unit, stay in force for the later cases of the same test.
 */
#include "engine/ui/LayoutCheck.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <optional>

using namespace engine;

namespace {

/// A 1280x720 canvas with a notch on the left; text fits when it has 20 units a character.
class LayoutCheckTest : public testing_support::EngineTest {
public: // the table's builders reach in
    LayoutCheckTest() {
        canvasObject.AddComponent<RectTransform>();
        canvas = canvasObject.AddComponent<Canvas>();
        // Everything left of x = 80 is outside the safe area, which then runs (80,0)-(1280,720).
        canvas->safeInsetMin = {80, 0};
    }

    // The offset is from centre to centre: {0, 0} with size {200, 80} on the canvas gives
    // (540,320)-(740,400), around the middle (640,360).
    GameObject& element(GameObject& parent, const char* name, Vec2 offset, Vec2 size) {
        GameObject& o = world().create(name, &parent);
        o.AddComponent<RectTransform>()->place(offset, size);
        return o;
    }
    Button& button(GameObject& parent, const char* name, Vec2 offset, Vec2 size = {200, 80}) {
        GameObject& o = element(parent, name, offset, size);
        o.AddComponent<Image>();
        return *o.AddComponent<Button>();
    }
    Text& label(GameObject& parent, const char* name, std::string text, Vec2 offset, Vec2 size) {
        Text* t = element(parent, name, offset, size).AddComponent<Text>();
        t->text = std::move(text);
        return *t;
    }
    /// A dimmed layer over the whole canvas, as a modal panel lays under its card.
    GameObject& shade() {
        // Siblings created later are drawn on top, so call this after building what the layer is
        // to cover.
        GameObject& s = world().create("Shade", &canvasObject);
        s.AddComponent<RectTransform>()->stretch();
        s.AddComponent<Image>()->color = {0, 0, 0, 0.6f};
        return s;
    }
    /// A card in the top left corner holding a label.
    GameObject& nameCard() {
        GameObject& card = element(canvasObject, "NameCard", {-420, -290}, {300, 72});
        card.AddComponent<Image>();
        label(card, "Name", "ASH", {0, 0}, {200, 60});
        return card;
    }
    std::vector<std::string> faults() {
        // The callback returns the size at which the text is drawn, or nullopt when it does not
        // fit. Only width counts: "A VERY LONG NAME" has 16 characters and needs 320 units, too
        // many for a box 200 wide, while 10 characters would just fit.
        return LayoutCheck::faults(engine().ui(),
                                   [](const Text& text, Vec2 box) -> std::optional<float> {
                                       if (float(text.text.size()) * 20 > box.x)
                                           return std::nullopt;
                                       return float(text.fontSize);
                                   });
    }

    GameObject& canvasObject = world().create("Canvas");
    Canvas* canvas;
};

TEST_F(LayoutCheckTest, ContentInsideItsCardAndSideBySideButtonsAreClean) {
    GameObject& card = element(canvasObject, "Card", {0, 0}, {600, 400});
    card.AddComponent<Image>();
    // Ok spans x 420 to 620 and Cancel 660 to 860, so 40 units lie between them. The labels lie on
    // the elements that hold them, and that is no overlap.
    Button& ok = button(card, "Ok", {-120, 100});
    label(ok.gameObject(), "Caption", "OK", {0, 0}, {180, 60});
    button(card, "Cancel", {120, 100});
    label(card, "Title", "SETTINGS", {0, -150}, {400, 60});
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(LayoutCheckTest, EachKindOfFaultIsNamed) {
    struct Case {
        const char* what;
        std::function<void(LayoutCheckTest&)> build;
        const char* found;
    };
    const std::vector<Case> cases{
        {"overlapping buttons",
         [](LayoutCheckTest& t) {
             t.button(t.canvasObject, "Play", {0, 0});
             t.button(t.canvasObject, "Shop", {150, 20});
         },
         "'Play' (540,320)-(740,400) overlaps 'Shop'"},
        {"a label over a button",
         [](LayoutCheckTest& t) {
             t.button(t.canvasObject, "Play", {0, 0});
             // Reaches from y = 390 to 450, so only the lowest 10 units of Play are covered.
             t.label(t.canvasObject, "Coins", "COINS", {0, 60}, {300, 60});
         },
         "'Play' (540,320)-(740,400) overlaps 'Coins'"},
        {"text too long for its box",
         [](LayoutCheckTest& t) {
             t.label(t.canvasObject, "Name", "A VERY LONG NAME", {0, 0}, {200, 60});
         },
         "'Name' (540,330)-(740,390) cannot fit its text \"A VERY LONG NAME\""},
        {"text set too small to read",
         [](LayoutCheckTest& t) {
             t.label(t.canvasObject, "Fine", "FINE", {0, 0}, {200, 60}).fontSize = 14;
         },
         "'Fine' (540,330)-(740,390) draws its text 14.0 units tall (at least 18.7): \"FINE\""},
        {"readable text on a shrunken card",
         [](LayoutCheckTest& t) {
             GameObject& card = t.element(t.canvasObject, "Card", {0, 0}, {600, 400});
             // Half scale turns the 300x60 label into 150x30 and its font size 30 into 15.0 on the
             // canvas. The limit applies to the drawn size, not to fontSize.
             card.transform().setLocalScale({0.5f, 0.5f, 1});
             t.label(card, "Title", "TITLE", {0, 0}, {300, 60}).fontSize = 30;
         },
         "'Title' (565,345)-(715,375) draws its text 15.0 units tall"},
        {"a button under the notch",
         [](LayoutCheckTest& t) {
             GameObject& b = t.button(t.canvasObject, "Back", {0, 0}).gameObject();
             // An anchored element is placed from the safe area's corner: 80 - 60 = 20, so the
             // button starts at x = 20 and is partly under the notch.
             b.GetComponent<RectTransform>()->anchor({0, 0}, {-60, 20}, {100, 80});
         },
         "'Back' (20,20)-(120,100) takes taps outside the safe area (80,0)-(1280,720)"},
        {"a button off the screen",
         [](LayoutCheckTest& t) {
             // Its centre is at x = 1240, so the right edge at 1340 is 60 units past the canvas.
             t.button(t.canvasObject, "Next", {600, 0});
         },
         "'Next' (1140,320)-(1340,400) takes taps outside the safe area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Walks a copy of the child list, which destroying the children may change. Without this
        // clearing and the flush, elements of the previous case could add faults of their own.
        for (GameObject* child : std::vector(canvasObject.transform().children()))
            world().Destroy(*child);
        world().flushDestroys();
        c.build(*this);
        std::vector<std::string> found = faults();
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "none" : found[0] + " | " + found.back());
        EXPECT_NE(found[0].find(c.found), std::string::npos) << found[0];
    }
}

// A 6.4-inch 2400x1080 phone: 1.5 pixels a canvas unit at 411 dots per inch.
TEST_F(LayoutCheckTest, TextAndTapTargetsTooSmallInMillimetresAreNamed) {
    // 1.5 pixels a unit, 25.4 mm an inch and 411 dots an inch make about 0.0927 mm a unit.
    constexpr float kPhoneMmPerUnit = 1.5f * 25.4f / 411;
    struct Case {
        const char* what;
        std::function<void(LayoutCheckTest&)> build;
        const char* found; // empty: clean
    };
    const std::vector<Case> cases{
        {"a caption the size the canvas allows",
         [](LayoutCheckTest& t) {
             // Above the 18.7 units asked for on the canvas, yet 19 * 0.73 * 0.0927 gives capitals
             // of only 1.29 mm. Size 21 gives 1.42 mm and passes the 1.40 mm limit.
             t.label(t.canvasObject, "Hint", "HINT", {0, 0}, {200, 60}).fontSize = 19;
         },
         "'Hint' (540,330)-(740,390) stands its capitals 1.29 mm tall (at least 1.40 mm): "
         "\"HINT\""},
        {"a caption just large enough",
         [](LayoutCheckTest& t) {
             t.label(t.canvasObject, "Hint", "HINT", {0, 0}, {200, 60}).fontSize = 21;
         },
         ""},
        {"a small stepper button",
         [](LayoutCheckTest& t) {
             t.button(t.canvasObject, "More", {0, 0}, {60, 52});
         },
         "'More' (610,334)-(670,386) takes taps on 4.82 mm (at least 7.60 mm)"},
        {"a wide but flat button, measured on its shorter side",
         [](LayoutCheckTest& t) {
             t.button(t.canvasObject, "Close", {0, 0}, {400, 64});
         },
         "'Close' (440,328)-(840,392) takes taps on 5.93 mm"},
        {"a button of 48 dp",
         [](LayoutCheckTest& t) {
             // 84 units come to 7.79 mm, just over the 7.60 mm limit; the 64-unit side of Close
             // gave only 5.93 mm.
             t.button(t.canvasObject, "Play", {0, 0}, {200, 84});
         },
         ""},
    };
    // The share of the font size that a capital takes up, fixed here so that the expected
    // millimetres do not depend on a font.
    engine().ui().capShare = [](const Text&) { return 0.73f; };
    engine().ui().setMillimetresPerUnit(kPhoneMmPerUnit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (GameObject* child : std::vector(canvasObject.transform().children()))
            world().Destroy(*child);
        world().flushDestroys();
        c.build(*this);
        std::vector<std::string> found = faults();
        if (!*c.found) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "none" : found[0] + " | " + found.back());
        EXPECT_NE(found[0].find(c.found), std::string::npos) << found[0];
    }
    // The same button on a 1280x720 screen at 96 dots per inch is a fair size.
    engine().ui().setMillimetresPerUnit(25.4f / 96);
    // At about 0.265 mm a unit the button's 84 units are some 22 mm.
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutCheckTest, WhatAShadeCoversOrWhatIsHiddenIsNotSeen) {
    button(canvasObject, "Play", {0, 0});
    GameObject& shade = world().create("Shade", &canvasObject);
    shade.AddComponent<RectTransform>()->stretch();
    shade.AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    // Resume lies at (590,330)-(790,410), right over Play. That is no fault while the shade is
    // drawn between them.
    button(shade, "Resume", {50, 10});
    EXPECT_TRUE(faults().empty()) << faults().front();

    // A collapsed element (scale 0) and an inactive one are not on screen either.
    shade.SetActive(false);
    // With the shade off, Play is seen again, and both new buttons would overlap it if they were
    // on screen.
    button(canvasObject, "Shrunk", {20, 0}).transform().setLocalScale(Vec3::zero());
    button(canvasObject, "Off", {-20, 0}).gameObject().SetActive(false);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// Banners are drawn above every canvas and hide whatever they overlap: holding a button is no
// excuse, and a shade excuses only what is not to be kept clear.
TEST_F(LayoutCheckTest, OverlaysKeepOffWhatIsSeenTheCardsHoldingItAndWhatIsKeptClear) {
    std::vector<LayoutCheck::Overlay> shown;
    // Captures shown by reference, so each case swaps the overlays by assigning to it. The hook is
    // cleared at the end because the engine, held by the fixture, outlives this local.
    engine().ui().overlays = [&](const Rect&) { return shown; };
    const Rect banner{{100, 12}, {400, 262}};
    struct Case {
        const char* what;
        std::vector<LayoutCheck::Overlay> overlays;
        std::function<void(LayoutCheckTest&)> build;
        const char* found; // null: clean
    };
    const std::vector<Case> cases{
        {"a button under it",
         {{"banner", banner}},
         [](LayoutCheckTest& t) {
             t.button(t.canvasObject, "Play", {-390, -220}, {100, 60});
         },
         "'banner' (100,12)-(400,262) covers 'Play' (200,110)-(300,170)"},
        {"a card whose text lies beside it",
         {{"banner", banner}},
         [](LayoutCheckTest& t) {
             // The card spans x 290 to 790 and meets the banner, but its title starts at 560,
             // right of the banner's edge at 400. The card itself is what is reported.
             GameObject& card = t.element(t.canvasObject, "Card", {-100, -250}, {500, 100});
             card.AddComponent<Image>();
             t.label(card, "Title", "TITLE", {120, 0}, {200, 60});
         },
         "covers 'Card' (290,60)-(790,160)"},
        {"a shaded card kept clear",
         {{"banner", banner}},
         [](LayoutCheckTest& t) {
             // The shade would otherwise excuse the card, as the last row shows;
             // keepClearOfOverlays takes that excuse away.
             t.nameCard().GetComponent<RectTransform>()->keepClearOfOverlays = true;
             t.shade();
         },
         "covers 'NameCard' (70,34)-(370,106)"},
        {"under the notch",
         {{"banner", {{20, 12}, {320, 262}}}},
         [](LayoutCheckTest&) {},
         "'banner' (20,12)-(320,262) takes taps outside the safe area (80,0)-(1280,720)"},
        {"two banners on each other",
         {{"banner", banner}, {"small", {{380, 12}, {700, 62}}}},
         [](LayoutCheckTest&) {},
         "'banner' (100,12)-(400,262) overlaps 'small' (380,12)-(700,62)"},
        {"a shaded card, a bare picture and the shade",
         {{"banner", banner}},
         [](LayoutCheckTest& t) {
             t.nameCard();
             // A picture with no text or control on it may be covered, and the panel starts at x =
             // 590, clear of the banner.
             t.element(t.canvasObject, "Band", {0, -250}, {1280, 100}).AddComponent<Image>();
             GameObject& panel = t.element(t.shade(), "Panel", {200, 0}, {500, 400});
             panel.AddComponent<Image>();
             t.button(panel, "Resume", {0, 0});
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (GameObject* child : std::vector(canvasObject.transform().children()))
            world().Destroy(*child);
        world().flushDestroys();
        shown = c.overlays;
        c.build(*this);
        std::vector<std::string> found = faults();
        if (!c.found) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "none" : found[0] + " | " + found.back());
        EXPECT_NE(found[0].find(c.found), std::string::npos) << found[0];
    }
    engine().ui().overlays = nullptr;
}

TEST_F(LayoutCheckTest, ScreenAnchoredControlsKeepInsideTheSafeAreaButLayersFillTheScreen) {
    GameObject& hud = world().create("Hud", &canvasObject);
    hud.AddComponent<RectTransform>()->stretch();
    GameObject& pause = button(hud, "Pause", {}).gameObject();
    // The inset applies to the anchored button even though its parent is a stretched layer.
    pause.GetComponent<RectTransform>()->anchor({0, 0}, {10, 10}, {80, 80});
    GameObject& shade = world().create("Shade", &canvasObject);
    shade.AddComponent<RectTransform>()->stretch();
    // Centred content ignores the inset: its centre is x = 640, not 680, the middle of the safe
    // area from 80 to 1280.
    GameObject& card = element(canvasObject, "Card", {0, 0}, {400, 200});

    Rect p = pause.GetComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(p.min.x, 90); // the notch's 80 and its own 10
    EXPECT_FLOAT_EQ(p.min.y, 10);
    Rect s = shade.GetComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(s.min.x, 0);
    EXPECT_FLOAT_EQ(s.max.x, 1280);
    // Centred content stays centred on the screen, as the backdrops behind it are.
    EXPECT_FLOAT_EQ(card.GetComponent<RectTransform>()->canvasRect().center().x, 640);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

} // namespace
