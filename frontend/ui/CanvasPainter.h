#pragma once

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/ui/Digest.h"
#include "frontend/ui/LayerDrawing.h"
#include "frontend/ui/UiRenderer.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace frontend {

/// Draws the engine's canvases: every visible element in the UI system's drawing order at its
/// canvas rectangle (so scale tweens show as they play), its image, its text, the looks of
/// pressed and disabled buttons and the caret of the focused input field.
class CanvasPainter {
public:
    /// How a button colours what belongs to it.
    enum class ButtonLook { Normal, Pressed, Disabled };

    explicit CanvasPainter(UiRenderer& renderer) : renderer_(renderer) {}

    /// Lays every root canvas out over the whole screen: its layout size becomes the screen's
    /// size in canvas units, so elements anchored to the edges stay at the edges whatever the
    /// window's shape. 1280x720 on a 16:9 screen. The insets (canvas units) mark the screen's
    /// unsafe margins.
    static void fitCanvases(engine::World& world, engine::Vec2 canvasSize,
                            engine::Vec2 safeInsetMin = {}, engine::Vec2 safeInsetMax = {});

    /// Draws between the renderer's begin and end. `seconds` (real time) blinks the caret. The
    /// on-screen controls, if given, are drawn where their layer comes in the drawing order,
    /// so panels opened over the level cover them as they cover the rest of the HUD.
    void draw(const engine::UiSystem& ui, double seconds, const LayerDrawing* over = nullptr);
    /// Everything `draw` does short of touching the screen: the renderer's batch is filled, and
    /// the rectangles `draw` would clear straight onto the screen go into `clearsDigest`.
    void layOut(const engine::UiSystem& ui, double seconds, const LayerDrawing* over = nullptr);
    /// The rectangles the last `draw` or `layOut` cleared onto the screen, and their colours.
    std::uint64_t clearsDigest() const { return clears_.value(); }
    /// The frame's elements gathered for drawPart(); how many of them lie up to and with the
    /// last shade over the whole canvas (a plain see-through rectangle), 0 without one.
    std::size_t prepare(const engine::UiSystem& ui, engine::Vec2 canvasSize);
    /// Draws the prepared elements from `from` up to `to` (or the last), as draw() would.
    void drawPart(const engine::UiSystem& ui, double seconds, const LayerDrawing* over,
                  std::size_t from, std::size_t to);

    static std::optional<Icon> iconNamed(const std::string& name);
    static TextStyle textStyle(const engine::Text& text, float scale);
    static engine::Color tinted(engine::Color color, ButtonLook look);
    static ButtonLook lookOf(const engine::GameObject& object);

private:
    /// One element to draw, and how much of its image still shows.
    struct Element {
        engine::GameObject* object;
        UiRect rect, shown;
        float scale;
        ButtonLook look;
        const engine::Image* image = nullptr;
        const engine::Text* text = nullptr;
        bool opaque = false;  // a plain rectangle nothing shows through
        bool covered = false; // wholly under a later opaque rectangle
    };

    void collect(const engine::UiSystem& ui);
    /// An element under a layer drawn mostly faded out is left out with it.
    static bool faded(const LayerDrawing& layer, const engine::GameObject& object);
    static bool coversWhatIsBeneath(const engine::Image& image, ButtonLook look);
    static bool shadesEverything(const Element& e, engine::Vec2 canvasSize);
    void hideCovered();
    static void trim(Element& element, const UiRect& cover);
    void clear(const UiRect& rect, engine::Color color);
    void drawImage(const engine::Image& image, const UiRect& rect, float scale, ButtonLook look);
    void drawVignette(const UiRect& rect, engine::Color color);
    void drawEdgeArc(const UiRect& rect, engine::Color color, float degrees);
    void drawText(const engine::Text& text, const UiRect& rect, float scale, ButtonLook look);
    float fittedSize(const std::string& text, const UiRect& rect, TextStyle style,
                     float smallestShare) const;
    /// `text` cut where it fits `width`, with an ellipsis after the cut.
    std::string cutToFit(const std::string& text, float width, const TextStyle& style) const;
    void drawCaret(const engine::Text* text, const UiRect& rect, float scale);

    UiRenderer& renderer_;
    std::vector<Element> elements_;      // kept across frames for its storage
    std::set<std::string> unknownIcons_; // each logged once
    Digest clears_;
    bool onScreen_ = true; // false while laying out only
};

} // namespace frontend
