/*
 * Assembles menu pieces from engine components, with larger builders resting on smaller ones:
 * element creates and places an object, card and label add an image or text to it, and button
 * combines a card, an icon and a caption. Each call creates a new object through the world, under
 * the given parent except for the root canvas, and returns a reference for further setup. Offsets
 * are measured from the parent's centre, which the button arithmetic depends on.
 */
#include "game/menus/MenuWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MenuStyle.h"

namespace menu_widgets {

namespace {

constexpr float kIconInset = 0.55f; // icon size as a share of its button's height
constexpr float kIconGap = 14;      // between a button's icon and its caption
constexpr float kCaptionPad = 18;   // inner margin of a caption
constexpr int kButtonFontSize = 30;

// Reuses a rect transform that the object already has and adds one otherwise, so callers need not
// know whether another component brought one along.
engine::RectTransform& rectOf(GameObject& object) {
    if (auto* r = object.GetComponent<engine::RectTransform>())
        return *r;
    return *object.AddComponent<engine::RectTransform>();
}

} // namespace

GameObject& canvas(engine::World& world, const std::string& name, int sortingOrder) {
    GameObject& root = world.create(name);
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    rectOf(root).stretch();
    return root;
}

GameObject& element(GameObject& parent, const std::string& name, Vec2 offset, Vec2 size) {
    GameObject& object = parent.world().create(name, &parent);
    rectOf(object).place(offset, size);
    return object;
}

GameObject& fill(GameObject& parent, const std::string& name, Color color) {
    GameObject& object = parent.world().create(name, &parent);
    rectOf(object).stretch();
    object.AddComponent<engine::Image>()->color = color;
    return object;
}

GameObject& card(GameObject& parent, const std::string& name, Vec2 offset, Vec2 size, Color color,
                 bool border) {
    GameObject& object = element(parent, name, offset, size);
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->shape = engine::Image::Shape::Rounded;
    image->cornerRadius = menu_style::kRadius;
    if (border) {
        image->borderColor = menu_style::kCardBorder;
        image->borderWidth = 3;
    }
    return object;
}

engine::Text& label(GameObject& parent, const std::string& name, const std::string& text,
                    Vec2 offset, Vec2 size, int fontSize, Color color, bool bold) {
    GameObject& object = element(parent, name, offset, size);
    auto* t = object.AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    return *t;
}

GameObject& icon(GameObject& parent, const std::string& name, const std::string& iconName,
                 Vec2 offset, float size, Color color) {
    GameObject& object = element(parent, name, offset, {size, size});
    auto* image = object.AddComponent<engine::Image>();
    image->shape = engine::Image::Shape::Icon;
    image->icon = iconName;
    image->color = color;
    // Icons ignore pointer hits, so a press on one reaches the button beneath.
    image->raycastTarget = false;
    return object;
}

// Places icon and caption as one centred group. For a 300 by 80 button with both, the icon is 44
// wide and the caption gets 300 - 44 - 36 - 14 = 206. The icon centre lands at -110 and the
// caption centre at 29, so the icon spans -132 to -88 and the caption -74 to 132: a gap of 14 and
// margins of 18.
engine::Button& button(GameObject& parent, const std::string& name, const std::string& caption,
                       Vec2 offset, Vec2 size, Color color, const std::string& iconName) {
    GameObject& object = card(parent, name, offset, size, color, false);
    float iconSize = size.y * kIconInset;
    float captionShift = 0;
    if (!iconName.empty()) {
        float captionWidth = caption.empty() ? 0 : size.x - iconSize - 2 * kCaptionPad - kIconGap;
        // Without a caption the icon sits in the middle of the button.
        float iconX = caption.empty() ? 0 : -(captionWidth + kIconGap) / 2;
        icon(object, "Icon", iconName, {iconX, 0}, iconSize, menu_style::kText);
        captionShift = (iconSize + kIconGap) / 2;
    }
    if (!caption.empty()) {
        // Taking the shift off twice keeps the right margin intact: 300 - 36 - 58 is again 206.
        // With no icon the shift is zero and the caption is centred over the full padded width.
        auto& text = label(object, "Caption", caption, {captionShift, 0},
                           {size.x - 2 * kCaptionPad - 2 * captionShift, size.y}, kButtonFontSize,
                           menu_style::kText, true);
        text.wrap = false;
    }
    return *object.AddComponent<engine::Button>();
}

engine::Button& roundButton(GameObject& parent, const std::string& name,
                            const std::string& iconName, Vec2 offset, float size, Color color) {
    // Built on element instead of card because the shape is a circle, with no corner radius or
    // border to set.
    GameObject& object = element(parent, name, offset, {size, size});
    auto* image = object.AddComponent<engine::Image>();
    image->shape = engine::Image::Shape::Circle;
    image->color = color;
    icon(object, "Icon", iconName, {0, 0}, size * kIconInset, menu_style::kText);
    return *object.AddComponent<engine::Button>();
}

void collapsed(GameObject& object) {
    object.transform().localScale = {0, 0, 0};
}

} // namespace menu_widgets
