#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

/// Building blocks for the scenes' canvases: elements, shapes, labels and buttons.
namespace scenes::ui {

/// A root canvas at the reference resolution.
engine::GameObject& canvas(engine::World& world, std::string name, int sortingOrder = 0);
/// A bare element under `parent`, centred at `offset` from the parent's centre.
engine::GameObject& element(engine::GameObject& parent, std::string name, engine::Vec2 offset,
                            engine::Vec2 size);
/// An element filling its parent, inset by `margin`.
engine::GameObject& fill(engine::GameObject& parent, std::string name, float margin = 0);

engine::Image& shape(engine::GameObject& object, engine::Color color,
                     engine::Image::Shape kind = engine::Image::Shape::Rect,
                     float cornerRadius = 16);

struct LabelStyle {
    int fontSize = 28;
    bool bold = false;
    engine::Color color = engine::Color::rgb(0xffffff);
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    bool outline = false;
};
engine::Text& label(engine::GameObject& object, std::string text, const LabelStyle& style);

/// A rounded button with a bold caption, wired to `target`'s operation.
engine::Button& button(engine::GameObject& parent, std::string name, std::string caption,
                       engine::Vec2 offset, engine::Vec2 size, engine::Color color,
                       engine::Component& target, std::string operation,
                       engine::Value argument = {});

/// The dusk sky with a low sun and a dark skyline that every menu screen stands on.
void duskBackdrop(engine::GameObject& canvas);

} // namespace scenes::ui
