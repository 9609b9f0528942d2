#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "frontend/input/InputFeed.h"
#include "frontend/ui/LayerDrawing.h"

#include <array>
#include <cstdint>
#include <map>

namespace frontend {

/// One on-screen control: the object the scene names it by, what it does, and how it looks.
struct TouchControl {
    enum class Kind { Stick, Look, Hold, Toggle };
    const char* objectName;
    Kind kind;
    const char* control = nullptr; // the named button it holds
    const char* caption = "";      // none: the fire button's crosshair, or the scene's own icon
    bool looks = false;            // drags on it turn the view
};

inline constexpr const char* kFireControlName = "Fire";

inline constexpr std::array<TouchControl, 8> kTouchControls{{
    {"MoveStick", TouchControl::Kind::Stick},
    {"LookArea", TouchControl::Kind::Look, nullptr, "", true},
    {"FireButton", TouchControl::Kind::Hold, kFireControlName, "", true},
    {"AimButton", TouchControl::Kind::Toggle, "Zoom", "AIM"},
    {"ReloadButton", TouchControl::Kind::Hold, "Reload", "RELOAD"},
    {"JumpButton", TouchControl::Kind::Hold, "Jump", "JUMP"},
    // These two show the icon the scene gives them: the weapon in hand, the blade.
    {"WeaponButton", TouchControl::Kind::Hold, "Select Next Weapon"},
    {"MeleeButton", TouchControl::Kind::Hold, "Melee Attack"},
}};

/// The on-screen controls over the level's control layer: the scene places bare rectangles
/// under the layer object and turns them on and off; this draws them half see-through, sized
/// for thumbs, and turns fingers on them into the named controls the keyboard and pads feed.
///
/// The move stick floats: it centres where the thumb lands in its area and its deflection
/// feeds "Joystick Move X/Y". Drags in the look area (and on the fire button, so one thumb can
/// fire and turn) feed "Touch Look X/Y". Fire, reload, jump, the weapon switch and the blow are
/// held while touched; aim toggles.
///
/// They are for fingers only: while the player plays on mouse, keyboard or pad they fade out
/// (the scene's icons on them with them), and the first touch fades them back in.
class TouchControls : public LayerDrawing {
public:
    static constexpr const char* kLayerName = "cf";
    static constexpr float kStickRadius = 85;           // canvas units of full deflection
    static constexpr float kMinThumbSize = 118;         // smallest drawn and touched button
    static constexpr float kLookUnitsPerCanvas = 0.12f; // look input per canvas unit dragged
    static constexpr float kFadeSeconds = 0.2f;         // to fade in or out when the device changes

    using Kind = TouchControl::Kind;
    static constexpr const auto& kControls = kTouchControls;

    explicit TouchControls(InputFeed& feed) : feed_(feed) {}

    /// Finds the layer and where its controls are this frame. Controls the scene turned off
    /// let go of their fingers.
    void sync(const engine::World& world);
    /// True while the layer is shown.
    bool shown() const { return shown_; }
    /// Where a control is drawn and touched, in canvas units.
    UiRect controlRect(size_t index) const;
    /// Whether fingers play now (else mouse, keyboard or pad); the controls fade towards it
    /// over `seconds` of real time since the last call.
    void followDevice(bool touching, float seconds);
    bool touching() const { return touching_; }

    /// A finger (or the free mouse) goes down; true when a control takes it.
    bool press(std::int64_t finger, engine::Vec2 canvasPoint);
    void move(std::int64_t finger, engine::Vec2 canvasPoint);
    void release(std::int64_t finger);
    void releaseAll();
    bool holds(std::int64_t finger) const { return grabs_.contains(finger); }

    std::string_view layerName() const override { return kLayerName; }
    void draw(UiRenderer& renderer) const override;
    float opacity() const override { return opacity_; }

private:
    struct Slot {
        UiRect rect;
        bool shown = false;
        bool on = false; // a toggle that is on
    };
    struct Grab {
        size_t control;
        engine::Vec2 origin, last;
    };

    static bool inside(const UiRect& r, engine::Vec2 p);
    int controlAt(engine::Vec2 p) const;
    void look(engine::Vec2 delta);
    void stick(engine::Vec2 deflection);
    void letGo(const Grab& grab);
    void drawStick(UiRenderer& renderer, const Slot& slot) const;
    void drawButton(UiRenderer& renderer, size_t index) const;
    engine::Color faded(engine::Color c) const { return c.withAlpha(c.a * opacity_); }

    InputFeed& feed_;
    std::array<Slot, kControls.size()> slots_{};
    std::map<std::int64_t, Grab> grabs_;
    bool shown_ = false;
    bool touching_ = true;
    float opacity_ = 1;
};

} // namespace frontend
