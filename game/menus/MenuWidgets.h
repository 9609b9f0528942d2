#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

/// Builders for the menu screens' UI pieces, so every screen shares one look.
namespace menu_widgets {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

/// A root canvas object.
GameObject& canvas(engine::World& world, const std::string& name, int sortingOrder = 0);
/// A bare rect element centred at `offset` from its parent's centre.
GameObject& element(GameObject& parent, const std::string& name, Vec2 offset, Vec2 size);
/// An element that fills its parent.
GameObject& fill(GameObject& parent, const std::string& name, Color color);
/// A rounded card with an optional border.
GameObject& card(GameObject& parent, const std::string& name, Vec2 offset, Vec2 size, Color color,
                 bool border = true);
engine::Text& label(GameObject& parent, const std::string& name, const std::string& text,
                    Vec2 offset, Vec2 size, int fontSize, Color color, bool bold = false);
/// A drawn icon by name ("lock", "coin", "gear", ...).
GameObject& icon(GameObject& parent, const std::string& name, const std::string& iconName,
                 Vec2 offset, float size, Color color);
/// A rounded button with a caption and an optional icon left of it.
engine::Button& button(GameObject& parent, const std::string& name, const std::string& caption,
                       Vec2 offset, Vec2 size, Color color, const std::string& iconName = "");
/// A round button holding only an icon.
engine::Button& roundButton(GameObject& parent, const std::string& name,
                            const std::string& iconName, Vec2 offset, float size, Color color);
/// Sets the object's scale to zero: panels grow their frames and elements from nothing.
void collapsed(GameObject& object);

} // namespace menu_widgets
