/*
 * Makes the pieces that the scenes' screens are put together from. element and fill create a child
 * object with its layout, shape and label add one drawn component to an object, and card, icon,
 * button and roundButton combine these. The makers return the new object or component so that
 * callers can set further fields. duskBackdrop lays out a whole background the same way. Offsets
 * are measured from the parent's centre, with y growing downward.
 */
#include "scenes/SceneUi.h"

#include "engine/ui/Canvas.h"
#include "game/menus/MenuStyle.h"
#include "scenes/content/Palette.h"

#include <array>

namespace scenes::ui {

namespace {
constexpr float kCardBorderWidth = 3;
// A button 76 high gets an icon of 76 * 0.55 = 41.8 units.
constexpr float kIconInset = 0.55f; // icon size as a share of its button's height
constexpr float kIconGap = 14;      // between a button's icon and its caption
constexpr float kCaptionPad = 18;   // inner margin of a caption
constexpr int kButtonFontSize = 30;
} // namespace

engine::GameObject& canvas(engine::World& world, std::string name, int sortingOrder) {
    engine::GameObject& root = world.create(std::move(name));
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root.AddComponent<engine::RectTransform>()->stretch();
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

// Unlike icon and scenery, this leaves raycastTarget as Image sets it, so the surface can take
// presses and hold them back from what lies below.
engine::GameObject& fill(engine::GameObject& parent, std::string name, engine::Color color) {
    engine::GameObject& object = fill(parent, std::move(name));
    shape(object, color);
    return object;
}

// Adds an Image each time, so call it once per object. The returned reference lets callers set the
// border, icon or raycastTarget afterwards.
engine::Image& shape(engine::GameObject& object, engine::Color color, engine::Image::Shape kind,
                     float cornerRadius) {
    engine::Image& image = *object.AddComponent<engine::Image>();
    image.color = color;
    image.shape = kind;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::GameObject& card(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                         engine::Vec2 size, engine::Color color, bool border) {
    engine::GameObject& object = element(parent, std::move(name), offset, size);
    engine::Image& image = shape(object, color, engine::Image::Shape::Rounded, menu_style::kRadius);
    if (border) {
        image.borderColor = menu_style::kCardBorder;
        image.borderWidth = kCardBorderWidth;
    }
    return object;
}

engine::Text& label(engine::GameObject& object, std::string text, const LabelStyle& style) {
    engine::Text& t = *object.AddComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = style.fontSize;
    t.bold = style.bold;
    t.color = style.color;
    t.alignment = style.alignment;
    t.outline = style.outline;
    t.wrap = style.wrap;
    return t;
}

engine::Text& label(engine::GameObject& parent, std::string name, std::string text,
                    engine::Vec2 offset, engine::Vec2 size, const LabelStyle& style) {
    return label(element(parent, std::move(name), offset, size), std::move(text), style);
}

engine::GameObject& icon(engine::GameObject& parent, std::string name, std::string iconName,
                         engine::Vec2 offset, float size, engine::Color color) {
    engine::GameObject& object = element(parent, std::move(name), offset, {size, size});
    engine::Image& image = shape(object, color, engine::Image::Shape::Icon);
    image.icon = std::move(iconName);
    // The icon lies over its button's face, so it is left out of press tests and the face stays
    // the target.
    image.raycastTarget = false;
    return object;
}

engine::Button& button(engine::GameObject& parent, std::string name, const std::string& caption,
                       engine::Vec2 offset, engine::Vec2 size, engine::Color color,
                       const std::string& iconName) {
    engine::GameObject& object = card(parent, std::move(name), offset, size, color, false);
    float iconSize = size.y * kIconInset;
    float captionShift = 0;
    if (!iconName.empty()) {
        // Icon, gap and caption are centred as one group. On a 260 x 76 button the icon is 41.8
        // wide, the caption gets 260 - 41.8 - 36 - 14 = 168.2 and iconX is -91.1, which leaves 18
        // units left of the icon. Without a caption the icon sits in the middle.
        float captionWidth = caption.empty() ? 0 : size.x - iconSize - 2 * kCaptionPad - kIconGap;
        float iconX = caption.empty() ? 0 : -(captionWidth + kIconGap) / 2;
        icon(object, "Icon", iconName, {iconX, 0}, iconSize, menu_style::kText);
        // Moves the caption right by half of what the icon and gap take up, 27.9 in that example.
        // The width below loses twice as much, which gives 168.2 again and keeps the 18-unit
        // margin on the right.
        captionShift = (iconSize + kIconGap) / 2;
    }
    if (!caption.empty())
        label(
            object, "Caption", caption, {captionShift, 0},
            {size.x - 2 * kCaptionPad - 2 * captionShift, size.y},
            {.fontSize = kButtonFontSize, .bold = true, .color = menu_style::kText, .wrap = false});
    return *object.AddComponent<engine::Button>();
}

engine::Button& roundButton(engine::GameObject& parent, std::string name, std::string iconName,
                            engine::Vec2 offset, float size, engine::Color color) {
    engine::GameObject& object = element(parent, std::move(name), offset, {size, size});
    shape(object, color, engine::Image::Shape::Circle);
    icon(object, "Icon", std::move(iconName), {0, 0}, size * kIconInset, menu_style::kText);
    return *object.AddComponent<engine::Button>();
}

void collapsed(engine::GameObject& object) {
    object.transform().setLocalScale({0, 0, 0});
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
    // Later elements cover earlier ones, so sky, bands, sun and rooftops have to be created in
    // this order.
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
        // Each band reaches from its top to the bottom of the screen, and the next one covers its
        // lower part. On a 720-unit screen the first is 480 high and centred at 240 + 240 - 360 =
        // 120.
        float height = screen.y - band.top;
        // Twice the reference width: a wider phone's canvas grows sideways and the sky with it.
        scenery(element(canvas, "SkyBand", {0, band.top + height / 2 - screen.y / 2},
                        {2 * screen.x, height}),
                band.color);
    }
    // The sun has the lowest band's colour, so below that band's top at 585 - 360 = 225 its disc
    // melts into the glow and just the upper part stands out.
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
    // x is the roof's centre, and its foot is on the screen's lower edge: a height of 150 puts the
    // centre at 360 - 75 = 285.
    for (const Roof& roof : roofs)
        scenery(element(canvas, "Rooftop", {roof.x, screen.y / 2 - roof.height / 2},
                        {roof.width, roof.height}),
                skyline);
}

} // namespace scenes::ui
