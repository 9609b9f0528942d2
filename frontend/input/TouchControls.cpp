/*
 * Turns fingers on the level's control layer into buttons, stick axes and look deltas, and draws
 * the controls. `sync` reads from the scene which controls show and where, into `slots_`; hit
 * tests and drawing rely on that, so it runs before them. `press` ties a finger to one control in
 * `grabs_`, `move` and `release` follow that tie wherever the finger goes, and `letGo` undoes what
 * the grab was holding. Positions are in canvas units throughout.
 */
#include "frontend/input/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string_view>

namespace frontend {

using engine::Color;
using engine::Vec2;

namespace {

constexpr const char* kMoveX = "Joystick Move X";
constexpr const char* kMoveY = "Joystick Move Y";
constexpr const char* kLookX = "Touch Look X";
constexpr const char* kLookY = "Touch Look Y";
/// Sources of the touch buttons in the feed, apart from keys and pad buttons.
constexpr int kTouchSourceBase = 200000;

constexpr float kKnobShare = 0.45f; // knob radius as a share of the stick's
constexpr Color kBase{1, 1, 1, 0.16f};
constexpr Color kRim{1, 1, 1, 0.38f};
constexpr Color kKnob{1, 1, 1, 0.42f};
constexpr Color kHeld{1, 1, 1, 0.34f};
constexpr Color kFire{0.86f, 0.2f, 0.16f, 0.42f};
constexpr Color kFireHeld{0.95f, 0.3f, 0.22f, 0.62f};
constexpr Color kMark{1, 1, 1, 0.85f};
constexpr float kRimWidth = 3;
constexpr float kCaptionEm = 0.2f; // caption size as a share of the button's diameter
constexpr float kIconShare = 0.5f;

} // namespace

bool TouchControls::inside(const UiRect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void TouchControls::sync(const engine::World& world) {
    engine::GameObject* layer = world.Find(kLayerName);
    // Without a visible layer no slot is shown, which lets the loops below release everything
    // still in use.
    shown_ = layer && engine::UiSystem::visible(*layer);
    for (size_t i = 0; i < kControls.size(); ++i) {
        Slot& slot = slots_[i];
        engine::GameObject* object =
            layer ? layer->transform().Find(kControls[i].objectName) : nullptr;
        const auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        slot.shown = shown_ && rt && engine::UiSystem::visible(*object);
        // A hidden slot keeps its old rectangle, which is harmless because hit testing and drawing
        // skip slots that are not shown.
        if (slot.shown) {
            engine::Rect r = rt->canvasRect();
            slot.rect = {r.min.x, r.min.y, r.size().x, r.size().y};
        }
    }
    // A control that vanishes under a finger must let go here, or its button or stick would stay
    // held. `erase` returns the next entry, so the iterator advances only when the grab is kept.
    for (auto it = grabs_.begin(); it != grabs_.end();) {
        if (slots_[it->second.control].shown) {
            ++it;
            continue;
        }
        letGo(it->second);
        it = grabs_.erase(it);
    }
    // Toggles outlive their grabs, so a hidden one that is on needs its own release, under the
    // same source number that `press` used.
    for (size_t i = 0; i < kControls.size(); ++i)
        if (!slots_[i].shown && slots_[i].on) {
            slots_[i].on = false;
            feed_.button(kControls[i].control, false, kTouchSourceBase + int(i));
        }
}

void TouchControls::followDevice(bool touching, float seconds) {
    touching_ = touching;
    // A full fade takes `kFadeSeconds`, so a frame of a quarter of that moves the opacity by 0.25.
    // Negative time counts as 0, and a fade time of 0 switches at once.
    float step = kFadeSeconds > 0 ? std::max(seconds, 0.0f) / kFadeSeconds : 1;
    opacity_ = touching ? std::min(1.0f, opacity_ + step) : std::max(0.0f, opacity_ - step);
}

UiRect TouchControls::controlRect(size_t index) const {
    UiRect r = slots_[index].rect;
    Kind kind = kControls[index].kind;
    if (kind == Kind::Look || kind == Kind::Stick)
        return r;
    // Buttons are round, at least a thumb wide, centred where the scene put them.
    float size = std::max({r.width, r.height, kMinThumbSize});
    Vec2 c = r.centre();
    return {c.x - size * 0.5f, c.y - size * 0.5f, size, size};
}

int TouchControls::controlAt(Vec2 p) const {
    // Buttons lie over the areas, so they are tried first.
    for (Kind pass : {Kind::Hold, Kind::Stick, Kind::Look})
        for (size_t i = 0; i < kControls.size(); ++i) {
            // Toggles are hit as round buttons, in the same pass as Hold.
            Kind kind = kControls[i].kind == Kind::Toggle ? Kind::Hold : kControls[i].kind;
            if (kind != pass || !slots_[i].shown)
                continue;
            UiRect r = controlRect(i);
            // `controlRect` makes buttons square, so half the width is the radius: in a button 100
            // wide, a point 50 from the centre still hits and 51 misses.
            bool hit =
                kind == Kind::Hold ? (p - r.centre()).length() <= r.width * 0.5f : inside(r, p);
            if (hit)
                return int(i);
        }
    return -1;
}

bool TouchControls::press(std::int64_t finger, Vec2 p) {
    // A finger holds one control at a time, though several fingers may hold the same one.
    if (!shown_ || grabs_.contains(finger))
        return false;
    int index = controlAt(p);
    if (index < 0)
        return false;
    auto i = size_t(index);
    // Origin and last point both start at the touch, so the stick begins centred and the first
    // look delta counts from here.
    grabs_[finger] = {i, p, p};
    const TouchControl& c = kControls[i];
    if (c.kind == Kind::Hold)
        feed_.button(c.control, true, kTouchSourceBase + index);
    // Each press flips a toggle and lifting the finger changes nothing, so it stays on until
    // pressed again or hidden.
    if (c.kind == Kind::Toggle) {
        slots_[i].on = !slots_[i].on;
        feed_.button(c.control, slots_[i].on, kTouchSourceBase + index);
    }
    return true;
}

void TouchControls::move(std::int64_t finger, Vec2 p) {
    auto it = grabs_.find(finger);
    if (it == grabs_.end())
        return;
    Grab& g = it->second;
    Kind kind = kControls[g.control].kind;
    // The stick is measured from where the finger landed, not from the control's centre: a drag of
    // half `kStickRadius` to the right gives (0.5, 0). Other controls marked `looks` turn the view
    // while held, buttons included.
    if (kind == Kind::Stick)
        stick((p - g.origin) * (1 / kStickRadius));
    else if (kControls[g.control].looks)
        look(p - g.last);
    // Kept up to date for every kind: look takes the next delta from it, and `drawStick` places
    // the knob by it.
    g.last = p;
}

void TouchControls::release(std::int64_t finger) {
    auto it = grabs_.find(finger);
    if (it == grabs_.end())
        return;
    letGo(it->second);
    grabs_.erase(it);
}

void TouchControls::releaseAll() {
    for (auto& [finger, grab] : grabs_)
        letGo(grab);
    grabs_.clear();
}

// Does not touch `grabs_`, so callers can run it while iterating and remove the entry afterwards.
// Look deltas last one frame and need no undoing.
void TouchControls::letGo(const Grab& grab) {
    const TouchControl& c = kControls[grab.control];
    if (c.kind == Kind::Stick)
        stick({});
    if (c.kind == Kind::Hold)
        feed_.button(c.control, false, kTouchSourceBase + int(grab.control));
}

void TouchControls::stick(Vec2 d) {
    // Keeps the direction but caps the length at 1: (3, 4) becomes (0.6, 0.8), fed as 0.6 and
    // -0.8. Shorter drags pass unchanged, so the stick stays analogue.
    if (d.length() > 1)
        d = d.normalized();
    feed_.axis(kMoveX, d.x);
    feed_.axis(kMoveY, -d.y); // screen y grows downwards, the stick's up is forward
}

void TouchControls::look(Vec2 delta) {
    feed_.addDelta(kLookX, delta.x * kLookUnitsPerCanvas);
    feed_.addDelta(kLookY, -delta.y * kLookUnitsPerCanvas);
}

void TouchControls::draw(UiRenderer& renderer) const {
    if (!shown_ || opacity_ <= 0)
        return;
    // Look areas are shown to hit testing but draw nothing.
    for (size_t i = 0; i < kControls.size(); ++i) {
        if (!slots_[i].shown)
            continue;
        if (kControls[i].kind == Kind::Stick)
            drawStick(renderer, slots_[i]);
        else if (kControls[i].kind != Kind::Look)
            drawButton(renderer, i);
    }
}

void TouchControls::drawStick(UiRenderer& renderer, const Slot& slot) const {
    Vec2 centre = slot.rect.centre();
    Vec2 knob = centre;
    // At rest the stick sits in the middle of its slot; while held, its base moves to where the
    // finger landed and the knob follows, stopped at the rim. This mirrors the cap in `stick`.
    for (const auto& [finger, g] : grabs_)
        if (kControls[g.control].kind == Kind::Stick) {
            centre = g.origin;
            Vec2 d = g.last - g.origin;
            knob = centre + (d.length() > kStickRadius ? d.normalized() * kStickRadius : d);
        }
    float r = kStickRadius;
    renderer.drawBox({centre.x - r, centre.y - r, 2 * r, 2 * r},
                     {faded(kBase), r, faded(kRim), kRimWidth});
    float k = r * kKnobShare;
    renderer.drawBox({knob.x - k, knob.y - k, 2 * k, 2 * k}, {faded(kKnob), k});
}

void TouchControls::drawButton(UiRenderer& renderer, size_t index) const {
    // Lit while a toggle is on or any finger holds the button.
    bool held = slots_[index].on;
    for (const auto& [finger, g] : grabs_)
        held = held || g.control == index;
    const TouchControl& c = kControls[index];
    bool fire = std::string_view(c.control) == kFireControlName;
    UiRect r = controlRect(index);
    Color fill = fire ? (held ? kFireHeld : kFire) : (held ? kHeld : kBase);
    renderer.drawBox(r, {faded(fill), r.width * 0.5f, faded(kRim), kRimWidth});
    if (*c.caption == 0 && !fire)
        return; // the scene's icon lies over the button
    if (fire) {
        // The icon spans half the button: 60 wide in a button of 120, centred.
        float s = r.width * kIconShare;
        Vec2 c = r.centre();
        renderer.drawIcon(Icon::Crosshair, {c.x - s * 0.5f, c.y - s * 0.5f, s, s}, faded(kMark));
        return;
    }
    TextStyle style;
    style.face = FontFace::Bold;
    style.size = r.width * kCaptionEm;
    style.color = faded(kMark);
    style.hAlign = HAlign::Centre;
    style.vAlign = VAlign::Middle;
    renderer.drawText(c.caption, r, style);
}

} // namespace frontend
