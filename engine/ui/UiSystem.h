#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutCheck.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class World;
class GameObject;
class Button;
class Canvas;
class InputField;

/// Walks the canvases in drawing order and turns pointer presses into clicks and focus.
class UiSystem {
public:
    explicit UiSystem(World& world) : world_(world) {}

    /// Every visible UI object in drawing order (later ones are drawn on top).
    std::vector<GameObject*> drawList() const;
    /// The first root canvas in drawing order, which the front end fits to the screen as it
    /// fits them all; null before one is made.
    const Canvas* screenCanvas() const;
    /// The screen's safe area on the canvas, as the front end last fitted the canvases to the
    /// screen; the whole canvas of `canvasSize` before it has.
    Rect safeArea(Vec2 canvasSize) const { return safeArea_.value_or(Rect{{0, 0}, canvasSize}); }
    void setSafeArea(const Rect& area) { safeArea_ = area; }
    /// Millimetres one canvas unit spans on the screen, as the front end last fitted the
    /// canvases to a screen of known density; nothing before it has.
    std::optional<float> millimetresPerUnit() const { return millimetresPerUnit_; }
    void setMillimetresPerUnit(float mm) { millimetresPerUnit_ = mm; }
    /// Active, and no zero scale on it or any parent.
    static bool visible(const GameObject& object);

    /// The topmost button or field under a point, if it takes input.
    GameObject* hitTest(Vec2 canvasPoint) const;
    /// The topmost graphic that takes a press at a point, whatever it belongs to (a panel's
    /// shade, a label, a button's face); null when the press reaches the world.
    GameObject* topmostAt(Vec2 canvasPoint) const;
    /// Where a finger presses a UI element: the centre of its rectangle on the canvas.
    static Vec2 centreOf(const GameObject& element);
    /// A tap at the button's centre reaches it: nothing else lies on top there.
    bool reachable(const Button& button) const;
    /// A finger's press and release at one point, at once.
    void tap(Vec2 canvasPoint);
    /// Visible, interactable buttons wired to "Class.Operation", topmost last.
    std::vector<Button*> buttonsWiredTo(std::string_view listenerName) const;

    void pointerDown(Vec2 canvasPoint);
    void pointerUp(Vec2 canvasPoint);
    InputField* focusedField() const;
    /// Gives a field the focus as a press on it would (the script driver types into it).
    void focus(InputField& field);
    void clearFocus();

    /// How labels are measured, set by the front end; the layout check uses it.
    LayoutCheck::TextSize textSize;
    /// How tall a capital of a label stands, as a share of its font size; set by the front end
    /// from its fonts, for the layout check's millimetres.
    LayoutCheck::CapShare capShare;
    /// What the ad system draws above every canvas, for the layout check; empty without one.
    LayoutCheck::Overlays overlays;

private:
    std::vector<Canvas*> rootCanvases() const;
    void collect(GameObject& object, std::vector<GameObject*>& out) const;
    World& world_;
    std::optional<Rect> safeArea_;
    std::optional<float> millimetresPerUnit_;
    Ref<GameObject> pressed_;
    Ref<InputField> focused_;
};

/// The running engine's screen space. Defined with the engine, in engine/runtime/.
UiSystem& currentUi();

} // namespace engine
