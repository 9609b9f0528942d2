#include "scenes/SceneUi.h"

#include "engine/ui/Canvas.h"
#include "scenes/content/Palette.h"

#include <array>

namespace scenes::ui {

namespace {
constexpr int kCaptionSize = 30;
constexpr float kButtonRadius = 18;
} // namespace

engine::GameObject& canvas(engine::World& world, std::string name, int sortingOrder) {
    engine::GameObject& root = world.create(std::move(name));
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root.AddComponent<engine::RectTransform>();
    return root;
}

engine::GameObject& element(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                            engine::Vec2 size) {
    engine::GameObject& object = parent.world().create(std::move(name), &parent);
    object.AddComponent<engine::RectTransform>()->place(offset, size);
    return object;
}

engine::GameObject& fill(engine::GameObject& parent, std::string name, float margin) {
    engine::GameObject& object = parent.world().create(std::move(name), &parent);
    object.AddComponent<engine::RectTransform>()->stretch(margin);
    return object;
}

engine::Image& shape(engine::GameObject& object, engine::Color color, engine::Image::Shape kind,
                     float cornerRadius) {
    engine::Image& image = *object.AddComponent<engine::Image>();
    image.color = color;
    image.shape = kind;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& label(engine::GameObject& object, std::string text, const LabelStyle& style) {
    engine::Text& t = *object.AddComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = style.fontSize;
    t.bold = style.bold;
    t.color = style.color;
    t.alignment = style.alignment;
    t.outline = style.outline;
    return t;
}

engine::Button& button(engine::GameObject& parent, std::string name, std::string caption,
                       engine::Vec2 offset, engine::Vec2 size, engine::Color color,
                       engine::Component& target, std::string operation, engine::Value argument) {
    engine::GameObject& object = element(parent, std::move(name), offset, size);
    shape(object, color, engine::Image::Shape::Rounded, kButtonRadius);
    engine::Button& b = *object.AddComponent<engine::Button>();
    b.addListener(target, std::move(operation), std::move(argument));
    engine::GameObject& text = fill(object, "Caption");
    label(text, std::move(caption), {.fontSize = kCaptionSize, .bold = true});
    return b;
}

namespace {
// Scenery never takes a press.
void scenery(engine::GameObject& object, engine::Color color,
             engine::Image::Shape kind = engine::Image::Shape::Rect) {
    shape(object, color, kind).raycastTarget = false;
}
} // namespace

void duskBackdrop(engine::GameObject& canvas) {
    namespace palette = content::palette;
    scenery(fill(canvas, "Sky"), palette::kSkyZenith);
    // Bands from the top down, each lower and warmer, read as a gradient at a glance.
    struct Band {
        float top;
        engine::Color color;
    };
    constexpr std::array<Band, 4> bands{{{240, palette::kSkyHigh},
                                         {400, palette::kSkyMid},
                                         {520, palette::kSkyHorizon},
                                         {585, palette::kSkyGlow}}};
    const engine::Vec2 screen = engine::Canvas::kReferenceResolution;
    for (const Band& band : bands) {
        float height = screen.y - band.top;
        scenery(element(canvas, "SkyBand", {0, band.top + height / 2 - screen.y / 2},
                        {screen.x, height}),
                band.color);
    }
    scenery(element(canvas, "Sun", {250, 190}, {260, 260}), palette::kSkyGlow,
            engine::Image::Shape::Circle);
    // Rooftops: widths and heights of a small town against the last light.
    struct Roof {
        float x, width, height;
    };
    constexpr std::array<Roof, 9> roofs{{{-600, 120, 150},
                                         {-470, 150, 95},
                                         {-330, 90, 190},
                                         {-200, 170, 120},
                                         {-40, 110, 165},
                                         {100, 190, 85},
                                         {280, 100, 210},
                                         {420, 150, 130},
                                         {570, 140, 175}}};
    const engine::Color skyline =
        palette::mix(palette::kSkyZenith, engine::Color::rgb(0x000000), 0.4f);
    for (const Roof& roof : roofs)
        scenery(element(canvas, "Rooftop", {roof.x, screen.y / 2 - roof.height / 2},
                        {roof.width, roof.height}),
                skyline);
}

} // namespace scenes::ui
