#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

/// Building blocks for the scenes' canvases: elements, shapes, cards, labels, icons and
/// buttons, so that every screen shares one look.
namespace scenes::ui {

/// The least a button measures on its shorter side, in canvas units: a fingertip's 48 dp on a
/// dense 6-inch phone, where the canvas's 720 units span 67 mm.
inline constexpr float kTapSide = 88;

/// A root canvas at the reference resolution.
engine::GameObject& canvas(engine::World& world, std::string name, int sortingOrder = 0);
/// A bare element under `parent`, centred at `offset` from the parent's centre.
engine::GameObject& element(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                            engine::Vec2 size);
/// An element filling its parent, inset by `margin`.
engine::GameObject& fill(engine::GameObject& parent, std::string name, float margin = 0);
/// An element filling its parent, painted `color`: a sky, or a shade that keeps presses from
/// what lies below it.
engine::GameObject& fill(engine::GameObject& parent, std::string name, engine::Color color);

/// Paints the object: a shape of `kind` in `color`.
engine::Image& shape(engine::GameObject& object, engine::Color color,
                     engine::Image::Shape kind = engine::Image::Shape::Rect,
                     float cornerRadius = 16);
/// A rounded card of the menu look, with its border unless `border` is false.
engine::GameObject& card(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                         engine::Vec2 size, engine::Color color, bool border = true);

struct LabelStyle {
    int fontSize = 28;
    bool bold = false;
    engine::Color color = engine::Color::rgb(0xffffff);
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    bool outline = false;
    bool wrap = true;
};
/// Writes `text` on the object.
engine::Text& label(engine::GameObject& object, std::string text, const LabelStyle& style);
/// A label on an element of its own.
engine::Text& label(engine::GameObject& parent, std::string name, std::string text,
                    engine::Vec2 offset, engine::Vec2 size, const LabelStyle& style);

/// A drawn icon by name ("lock", "coin", "gear", ...); it takes no press.
engine::GameObject& icon(engine::GameObject& parent, std::string name, std::string iconName,
                         engine::Vec2 offset, float size, engine::Color color);
/// A rounded button with a bold caption and an optional icon left of it.
engine::Button& button(engine::GameObject& parent, std::string name, const std::string& caption,
                       engine::Vec2 offset, engine::Vec2 size, engine::Color color,
                       const std::string& iconName = "");
/// A round button holding only an icon.
engine::Button& roundButton(engine::GameObject& parent, std::string name, std::string iconName,
                            engine::Vec2 offset, float size, engine::Color color);
/// Sets the object's scale to zero: panels grow their frames and elements from nothing.
void collapsed(engine::GameObject& object);

/// The dusk sky with a low sun and a dark skyline that the loading screen stands on.
void duskBackdrop(engine::GameObject& canvas);

} // namespace scenes::ui
