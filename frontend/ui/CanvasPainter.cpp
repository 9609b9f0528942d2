/*
 * Paints the game's UI objects through the renderer, or runs the same pass without touching the
 * screen. prepare gathers the draw list into elements_ and hides or trims what later opaque
 * rectangles cover; drawPart then walks a range of those elements in order. Opaque rectangles at
 * the bottom of the stack become direct screen clears, and everything after the first batched
 * element goes into the renderer's batch. Elements point at live UI objects, so prepare must run
 * again whenever the UI has changed. Button state reaches images and text as a tint.
 */
#include "frontend/ui/CanvasPainter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frontend/text/TextFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <epoxy/gl.h>
#include <map>

namespace frontend {

using engine::Color;

namespace {

constexpr float kPressedShade = 0.75f;
constexpr float kLayerChildrenFrom = 0.5f; // a layer's opacity its children need to be drawn
constexpr float kDisabledAlpha = 0.5f;
constexpr float kDisabledGrey = 0.6f; // how far a disabled colour goes toward its grey
constexpr float kOutlineEm = 0.035f;  // outline width as a share of the font size
constexpr float kMaxOutline = 4;      // reference units: thicker outlines look chunky
constexpr float kLineHeightEm = TextFit::kLineHeightEm;
constexpr float kCutOverlap = 2;        // reference units a cut rectangle reaches under its cover
constexpr float kCaretWidth = 3;        // reference units
constexpr float kVignetteDepth = 0.45f; // of the shorter side, from each edge
// Where the frames lie, as shares of the depth; the alpha falls with the square of what is left.
constexpr float kVignetteFrames[] = {0, 0.12f, 0.3f, 0.55f, 1};
constexpr int kVignetteCornerSteps = 6;
constexpr float kVignetteGain = 2.5f;
constexpr float kVignetteMaxAlpha = 0.7f;
constexpr int kArcSegments = 14;
constexpr float kArcHalfSpan = 0.42f;  // radians either side of the arc's middle
constexpr float kArcInset = 0.04f;     // of the shorter side, from the edge to the band
constexpr float kArcThickness = 0.05f; // of the shorter side
constexpr float kCaretGap = 3;         // between the last character and the caret
constexpr float kCaretHeightEm = 1.1f; // caret height as a share of the font size
constexpr double kCaretBlinkSeconds = 0.5;
constexpr float kFieldPadding = 12; // caret inset in a field without a label

UiRect toUiRect(const engine::Rect& r) {
    return {r.min.x, r.min.y, r.size().x, r.size().y};
}

FillMethod fillMethod(engine::Image::FillMethod m) {
    switch (m) {
    case engine::Image::FillMethod::Vertical:
        return FillMethod::Vertical;
    case engine::Image::FillMethod::Radial360:
        return FillMethod::Radial360;
    case engine::Image::FillMethod::Horizontal:
        break;
    }
    return FillMethod::Horizontal;
}

HAlign hAlign(engine::TextAnchor a) {
    switch (a) {
    case engine::TextAnchor::UpperLeft:
    case engine::TextAnchor::MiddleLeft:
    case engine::TextAnchor::LowerLeft:
        return HAlign::Left;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight:
        return HAlign::Right;
    default:
        return HAlign::Centre;
    }
}

VAlign vAlign(engine::TextAnchor a) {
    switch (a) {
    case engine::TextAnchor::UpperLeft:
    case engine::TextAnchor::UpperCenter:
    case engine::TextAnchor::UpperRight:
        return VAlign::Top;
    case engine::TextAnchor::LowerLeft:
    case engine::TextAnchor::LowerCenter:
    case engine::TextAnchor::LowerRight:
        return VAlign::Bottom;
    default:
        return VAlign::Middle;
    }
}

} // namespace

void CanvasPainter::fitCanvases(engine::World& world, engine::Vec2 canvasSize,
                                engine::Vec2 safeInsetMin, engine::Vec2 safeInsetMax) {
    for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>()) {
        engine::GameObject* parent = canvas->transform().parent();
        // Only outermost canvases are resized; one nested in another is left as it is. The search
        // starts at the parent, so a canvas never finds itself.
        if (!parent || !parent->GetComponentInParent<engine::Canvas>()) {
            canvas->referenceResolution = canvasSize;
            canvas->safeInsetMin = safeInsetMin;
            canvas->safeInsetMax = safeInsetMax;
        }
    }
}

// The name must match exactly; "speaker" and "speaker_on" give the same icon. An unknown name
// gives nullopt, which drawImage reports.
std::optional<Icon> CanvasPainter::iconNamed(const std::string& name) {
    static const std::map<std::string, Icon, std::less<>> kIcons{
        {"circle", Icon::Circle},
        {"ring", Icon::Ring},
        {"play", Icon::Play},
        {"pause", Icon::Pause},
        {"lock", Icon::Lock},
        {"coin", Icon::Coin},
        {"gear", Icon::Gear},
        {"speaker", Icon::SpeakerOn},
        {"speaker_on", Icon::SpeakerOn},
        {"speaker_off", Icon::SpeakerOff},
        {"star", Icon::Star},
        {"heart", Icon::Heart},
        {"crosshair", Icon::Crosshair},
        {"info", Icon::Info},
        {"share", Icon::Share},
        {"exit", Icon::Exit},
        {"home", Icon::Home},
        {"restart", Icon::Restart},
        {"next", Icon::Next},
        {"video", Icon::Video},
        {"weapon_ak47", Icon::WeaponAk47},
        {"weapon_m4", Icon::WeaponM4},
        {"weapon_sniper", Icon::WeaponSniper},
        {"weapon_shotgun", Icon::WeaponShotgun},
        {"weapon_mp5", Icon::WeaponMp5},
        {"melee", Icon::Melee},
        {"rifle", Icon::Rifle},
        {"trophy", Icon::Trophy},
        {"camera", Icon::Camera},
    };
    auto it = kIcons.find(name);
    if (it == kIcons.end())
        return std::nullopt;
    return it->second;
}

Color CanvasPainter::tinted(Color c, ButtonLook look) {
    switch (look) {
    case ButtonLook::Pressed:
        return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    case ButtonLook::Disabled: {
        // The grey weighs the channels by perceived brightness. Opaque red (1, 0, 0) has grey 0.3
        // and ends as (0.58, 0.18, 0.18) at alpha 0.5.
        float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        return {engine::lerp(c.r, grey, kDisabledGrey), engine::lerp(c.g, grey, kDisabledGrey),
                engine::lerp(c.b, grey, kDisabledGrey), c.a * kDisabledAlpha};
    }
    case ButtonLook::Normal:
        break;
    }
    return c;
}

// Walks up from the object to the nearest button, so a button's label and icon share its look. The
// first button found decides, even if one further up is disabled, and disabled wins over pressed.
CanvasPainter::ButtonLook CanvasPainter::lookOf(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->transform().parent()) {
        const engine::Button* b = o->GetComponent<engine::Button>();
        if (!b)
            continue;
        if (!b->enabled() || !b->interactable)
            return ButtonLook::Disabled;
        return b->pressed ? ButtonLook::Pressed : ButtonLook::Normal;
    }
    return ButtonLook::Normal;
}

TextStyle CanvasPainter::textStyle(const engine::Text& text, float scale) {
    TextStyle style;
    style.face = text.bold ? FontFace::Bold : FontFace::Regular;
    style.size = float(text.fontSize) * scale;
    style.color = text.color;
    style.hAlign = hAlign(text.alignment);
    style.vAlign = vAlign(text.alignment);
    style.wrap = text.wrap;
    if (text.outline) {
        style.outlineColor = text.outlineColor;
        // The limits apply before scaling: font size 20 gives 0.7, raised to 1; 40 gives 1.4; 200
        // gives 7, cut to 4.
        style.outlineWidth =
            std::clamp(float(text.fontSize) * kOutlineEm, 1.0f, kMaxOutline) * scale;
    }
    return style;
}

void CanvasPainter::draw(const engine::UiSystem& ui, double seconds, const LayerDrawing* over) {
    onScreen_ = true;
    prepare(ui, renderer_.scaler().canvasSize());
    drawPart(ui, seconds, over, 0, elements_.size());
}

// Runs the same steps as draw, but clear only records its rectangles in clears_ and leaves the
// screen alone. The other renderer calls are still made. The flag goes back to true at the end.
void CanvasPainter::layOut(const engine::UiSystem& ui, double seconds, const LayerDrawing* over) {
    onScreen_ = false;
    prepare(ui, renderer_.scaler().canvasSize());
    drawPart(ui, seconds, over, 0, elements_.size());
    onScreen_ = true;
}

// Returns how many elements lie up to and including the topmost visible shade over the whole
// canvas, or 0 without one. With a shade at index 3 of 6 it returns 4: [0, 4) is the shade and
// what it dims, [4, 6) what stands above it.
std::size_t CanvasPainter::prepare(const engine::UiSystem& ui, engine::Vec2 canvasSize) {
    clears_ = {};
    // Order matters: hideCovered works on the list collect has just filled, and the search below
    // relies on its `covered` flags.
    collect(ui);
    hideCovered();
    for (std::size_t i = elements_.size(); i > 0; --i)
        if (!elements_[i - 1].covered && shadesEverything(elements_[i - 1], canvasSize))
            return i;
    return 0;
}

bool CanvasPainter::shadesEverything(const Element& e, engine::Vec2 canvasSize) {
    // An unseen one (a fade standing clear) dims nothing.
    if (!e.image || e.opaque || e.text || e.image->shape != engine::Image::Shape::Rect ||
        e.image->type != engine::Image::Type::Simple || e.image->borderWidth > 0 ||
        tinted(e.image->color, e.look).a <= 0)
        return false;
    const UiRect& r = e.shown;
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= canvasSize.x && r.y + r.height >= canvasSize.y;
}

void CanvasPainter::drawPart(const engine::UiSystem& ui, double seconds, const LayerDrawing* over,
                             std::size_t from, std::size_t to) {
    const engine::InputField* field = ui.focusedField();
    // The caret shows for the first half of each second: at 2.3 it is on, at 2.7 off.
    bool caretOn = field && std::fmod(seconds, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    const engine::Text* caretText = caretOn ? field->textComponent.get() : nullptr;
    // The renderer draws its batch at its end, after any clear; so only the elements before
    // the first batched one can be cleared onto the screen instead.
    bool batching = false;
    to = std::min(to, elements_.size());
    for (std::size_t i = from; i < to; ++i) {
        const Element& e = elements_[i];
        // A covered element loses everything drawn with it: image, text, layer and caret.
        if (e.covered || (over && faded(*over, *e.object)))
            continue;
        // Once something is batched, even an opaque rectangle must go through drawImage to keep
        // its place in the order.
        if (e.image && e.opaque && !batching)
            clear(e.shown, tinted(e.image->color, e.look));
        else if (e.image)
            drawImage(*e.image, e.shown, e.scale, e.look);
        // A cleared rectangle does not set the flag, so a whole row of opaque backdrops at the
        // bottom can be cleared.
        batching = batching || (e.image && !e.opaque) || e.text;
        if (e.text)
            drawText(*e.text, e.rect, e.scale, e.look);
        // The layer's drawing goes right above the element that carries its name, over that
        // element's own image and text but under all later elements.
        if (over && e.object->name == over->layerName()) {
            over->draw(renderer_);
            batching = true;
        }
        if (!caretOn)
            continue;
        // The caret follows the field's label, or sits in the field when it has none.
        bool atLabel = caretText && e.text == caretText;
        // Used only for a field without a text component; with one, the caret waits for the
        // label's element.
        bool atField = !caretText && e.object == &field->gameObject();
        if (atLabel || atField) {
            drawCaret(caretText, e.rect, e.scale);
            batching = true;
        }
    }
}

// Tells whether the object lies under the layer's object while the layer is less than half opaque.
// The search begins at the parent, so the layer's own element is still drawn.
bool CanvasPainter::faded(const LayerDrawing& layer, const engine::GameObject& object) {
    if (layer.opacity() >= kLayerChildrenFrom)
        return false;
    for (const engine::GameObject* up = object.transform().parent(); up;
         up = up->transform().parent())
        if (up->name == layer.layerName())
            return true;
    return false;
}

void CanvasPainter::clear(const UiRect& rect, Color color) {
    // A plain opaque rectangle is a scissored clear: the software rasteriser fills those far
    // faster than it shades the same pixels. Its edges land on whole pixels.
    float s = renderer_.scaler().scale();
    float height = renderer_.scaler().drawableSize().y;
    // Both edges are rounded, not origin and size, so neighbours that share an edge also share a
    // pixel column. At scale 1.5 a rectangle from 1 to 3 fills pixels 2 to 5, and one starting at
    // 3 starts at 5.
    auto px = [&](float v) { return int(std::floor(v * s + 0.5f)); };
    int x0 = px(rect.x), x1 = px(rect.x + rect.width);
    int y0 = px(rect.y), y1 = px(rect.y + rect.height);
    if (x1 <= x0 || y1 <= y0)
        return;
    // Recorded before the onScreen_ test, so layOut notes the same clears as draw. Rectangles that
    // round to nothing have already returned and leave no trace.
    for (int v : {x0, y0, x1, y1})
        clears_.add(v);
    clears_.add(color);
    if (!onScreen_)
        return;
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts scissor rows from the bottom: with a height of 1080, rows 100 to 300 from the
    // top start at 780.
    glScissor(x0, int(height) - y1, x1 - x0, y1 - y0);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Keeps the order of the draw list, which the other steps read as bottom to top. Objects without
// an area are dropped, but those with neither image nor text stay, because a layer or a caret may
// still be drawn at them.
void CanvasPainter::collect(const engine::UiSystem& ui) {
    elements_.clear();
    for (engine::GameObject* object : ui.drawList()) {
        const auto* rt = object->GetComponent<engine::RectTransform>();
        engine::Rect r = rt->canvasRect();
        if (r.size().x <= 0 || r.size().y <= 0)
            continue;
        // The rectangle is stored twice: `rect` stays whole for text and caret, while `shown` may
        // be trimmed. Cutting a background therefore never moves its label.
        Element e{object, toUiRect(r), toUiRect(r), rt->canvasScale(), lookOf(*object)};
        const auto* image = object->GetComponent<engine::Image>();
        e.image = image && image->enabled() ? image : nullptr;
        const auto* text = object->GetComponent<engine::Text>();
        e.text = text && text->enabled() ? text : nullptr;
        e.opaque = e.image && coversWhatIsBeneath(*e.image, e.look);
        elements_.push_back(e);
    }
}

bool CanvasPainter::coversWhatIsBeneath(const engine::Image& image, ButtonLook look) {
    // Tested after tinting: a disabled button's image has its alpha halved, so it no longer hides
    // what lies under it.
    return image.shape == engine::Image::Shape::Rect && image.type == engine::Image::Type::Simple &&
           tinted(image.color, look).a >= 1 &&
           (image.borderWidth <= 0 || tinted(image.borderColor, look).a >= 1);
}

void CanvasPainter::hideCovered() {
    // Full-screen backdrops lie under bands and panels: what later opaque rectangles cover
    // is left out, the software rasteriser's time going mostly on filling pixels.
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        // Only later elements lie above this one. They have not been trimmed yet, as the outer
        // loop reaches them afterwards, and the search stops once the element is fully hidden.
        for (size_t j = i + 1; j < elements_.size() && !e.covered; ++j)
            if (elements_[j].opaque)
                trim(e, elements_[j].rect);
    }
}

// Hides the element if the cover spans it both ways; otherwise cuts off the covered side, provided
// the cover spans the full width or height and reaches an edge. A cover in the middle changes
// nothing, since the rest would not be one rectangle.
void CanvasPainter::trim(Element& e, const UiRect& cover) {
    UiRect& s = e.shown;
    bool spansX = cover.x <= s.x && cover.x + cover.width >= s.x + s.width;
    bool spansY = cover.y <= s.y && cover.y + cover.height >= s.y + s.height;
    if (spansX && spansY) {
        e.covered = true;
        return;
    }
    // Elements that are not opaque can still be hidden whole above, just not cut.
    if (!e.opaque)
        return; // only plain rectangles can be cut without changing their shape
    // The cut stays a little under the cover, so no seam shows between their soft edges.
    float bottom = s.y + s.height, right = s.x + s.width;
    // Top edge covered: a 100 high rectangle under a cover 30 high now starts at 28 and is 72
    // high. The far edge was saved beforehand because s.y changes first.
    if (spansX && cover.y <= s.y && cover.y + cover.height > s.y) {
        s.y = cover.y + cover.height - kCutOverlap;
        s.height = bottom - s.y;
    } else if (spansX && cover.y + cover.height >= bottom && cover.y < bottom) {
        s.height = cover.y + kCutOverlap - s.y;
    } else if (spansY && cover.x <= s.x && cover.x + cover.width > s.x) {
        s.x = cover.x + cover.width - kCutOverlap;
        s.width = right - s.x;
    } else if (spansY && cover.x + cover.width >= right && cover.x < right) {
        s.width = cover.x + kCutOverlap - s.x;
    }
}

void CanvasPainter::drawImage(const engine::Image& image, const UiRect& rect, float scale,
                              ButtonLook look) {
    Color color = tinted(image.color, look);
    // A transparent fill is still drawn when it has a border.
    if (color.a <= 0 && image.borderWidth <= 0)
        return;
    float half = std::min(rect.width, rect.height) * 0.5f;
    float radius = 0;
    switch (image.shape) {
    case engine::Image::Shape::Icon:
        if (std::optional<Icon> icon = iconNamed(image.icon))
            renderer_.drawIcon(*icon, rect, color);
        else if (unknownIcons_.insert(image.icon).second)
            engine::Log::warning("UI: no drawn icon is named \"", image.icon, "\" (on ",
                                 image.gameObject().name, ")");
        return;
    case engine::Image::Shape::Rounded:
        // Capped at half the shorter side, where the corner arcs meet. A circle always uses that
        // value, so in an oblong rectangle it becomes a pill.
        radius = std::min(image.cornerRadius * scale, half);
        break;
    case engine::Image::Shape::Circle:
        radius = half;
        break;
    case engine::Image::Shape::Rect:
        break;
    case engine::Image::Shape::Vignette:
        drawVignette(rect, color);
        return;
    case engine::Image::Shape::EdgeArc:
        drawEdgeArc(rect, color, image.rotation);
        return;
    }
    // Filled images return here, so their border settings have no effect.
    if (image.type == engine::Image::Type::Filled) {
        ImageFill fill{fillMethod(image.fillMethod),
                       image.fillOrigin == 0 ? FillOrigin::Start : FillOrigin::End,
                       image.fillAmount};
        renderer_.drawImage(rect, color, fill, radius);
        return;
    }
    renderer_.drawBox(rect,
                      {color, radius, tinted(image.borderColor, look), image.borderWidth * scale});
}

void CanvasPainter::drawVignette(const UiRect& rect, Color color) {
    // Frames further in, each fainter than the one outside it; the bands between them shade
    // smoothly. Every frame rounds its corners about the same centres, so the bands run parallel
    // round the corners too, and the screen's corners beyond the outermost arc take its colour.
    float depth = std::min(rect.width, rect.height) * kVignetteDepth;
    // It covers little, so it is strong; never so strong that the controls under it vanish.
    float edge = std::min(kVignetteMaxAlpha, color.a * kVignetteGain);
    // The order belongs to the angles in `frame`: top right, bottom right, bottom left, top left,
    // a quarter turn each, starting straight up. Changing one without the other would twist the
    // outline.
    const engine::Vec2 centres[] = {{rect.x + rect.width - depth, rect.y + depth},
                                    {rect.x + rect.width - depth, rect.y + rect.height - depth},
                                    {rect.x + depth, rect.y + rect.height - depth},
                                    {rect.x + depth, rect.y + depth}};
    // Builds an outline of 28 points, 7 to a corner. The count and the angles are the same for
    // each frame, so the points of two outlines pair up in a band.
    auto frame = [&](float radius, bool square) {
        std::vector<engine::Vec2> outline;
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= kVignetteCornerSteps; ++i) {
                float a = (float(c) - 1 + float(i) / kVignetteCornerSteps) * engine::kPi * 0.5f;
                engine::Vec2 d{std::cos(a), std::sin(a)};
                if (square) // the ray to the rectangle's edge instead of the arc
                    d = d * (1 / std::max(std::abs(d.x), std::abs(d.y)));
                outline.push_back(centres[c] + d * radius);
            }
        return outline;
    };
    auto alpha = [&](size_t k) {
        // The shares of `edge` come out as 1, 0.77, 0.49, 0.2 and 0, so the innermost frame is
        // fully clear.
        float left = 1 - kVignetteFrames[k];
        return color.withAlpha(edge * left * left);
    };
    std::vector<engine::Vec2> outer = frame(depth, false);
    // Fills the corners between the rectangle and the outermost arc in one even colour. Along the
    // straight sides the two outlines coincide and this band has no width.
    renderer_.drawBand(frame(depth, true), outer, alpha(0), alpha(0));
    for (size_t i = 1; i < std::size(kVignetteFrames); ++i) {
        // The last frame has radius 0, so each corner shrinks to its centre.
        std::vector<engine::Vec2> inner = frame(depth * (1 - kVignetteFrames[i]), false);
        renderer_.drawBand(outer, inner, alpha(i - 1), alpha(i));
        outer = std::move(inner);
    }
}

void CanvasPainter::drawEdgeArc(const UiRect& rect, Color color, float degrees) {
    // A band on the ellipse inside the edges, cut into short quads whose colour thins towards
    // the ends, so it reads as a soft crescent pointing out of the screen.
    engine::Vec2 c{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    float shorter = std::min(rect.width, rect.height);
    float inset = shorter * kArcInset, band = shorter * kArcThickness;
    // In a 1600 by 900 rectangle the inset is 36 and the band 45, giving outer radii of 764 and
    // 414 and inner radii of 719 and 369.
    engine::Vec2 outer{rect.width * 0.5f - inset, rect.height * 0.5f - inset};
    engine::Vec2 inner{outer.x - band, outer.y - band};
    auto at = [&](engine::Vec2 radii, float a) {
        // Angle 0 is the top and angles grow clockwise, as y points down: 90 degrees is the right
        // edge.
        return engine::Vec2{c.x + radii.x * std::sin(a), c.y - radii.y * std::cos(a)};
    };
    float middle = degrees * engine::kDeg2Rad;
    float step = 2 * kArcHalfSpan / kArcSegments;
    for (int i = 0; i < kArcSegments; ++i) {
        float a0 = middle - kArcHalfSpan + step * float(i), a1 = a0 + step;
        // Taken at the middle of each quad. The first has t = -0.93 and keeps 14% of the alpha,
        // while the two in the centre keep over 99%.
        float t = (float(i) + 0.5f) / kArcSegments * 2 - 1; // -1 .. 1 along the arc
        std::array<engine::Vec2, 4> quad{at(outer, a0), at(outer, a1), at(inner, a1),
                                         at(inner, a0)};
        engine::Vec2 mid = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
        renderer_.drawPolygon(mid, quad, color.withAlpha(color.a * (1 - t * t)));
    }
}

void CanvasPainter::drawText(const engine::Text& text, const UiRect& rect, float scale,
                             ButtonLook look) {
    if (text.text.empty())
        return;
    TextStyle style = textStyle(text, scale);
    style.color = tinted(style.color, look);
    style.outlineColor = tinted(style.outlineColor, look);
    // Shrinking comes before cutting, so the ellipsis is used only when the text is still too wide
    // at the fitted size. Wrapped text is never cut here.
    style.size = fittedSize(text.text, rect, style, TextFit::smallestShare(float(text.fontSize)));
    if (text.ellipsis && !text.wrap)
        renderer_.drawText(cutToFit(text.text, rect.width, style), rect, style);
    else
        renderer_.drawText(text.text, rect, style);
}

std::string CanvasPainter::cutToFit(const std::string& text, float width,
                                    const TextStyle& style) const {
    if (renderer_.measureText(text, style) <= width)
        return text;
    static constexpr char32_t kEllipsis = 0x2026;
    std::u32string chars = engine::decodeUtf8(text);
    // A view into `chars`, which must stay alive and unchanged during the loop.
    std::u32string_view kept = chars;
    while (!kept.empty()) {
        kept = engine::withoutLastCharacter(kept);
        std::string cut = engine::encodeUtf8(kept) + engine::encodeUtf8({&kEllipsis, 1});
        // The whole string is measured again with its ellipsis, so its width is part of the limit.
        if (renderer_.measureText(cut, style) <= width)
            return cut;
    }
    // Reached when not even the ellipsis alone fits; it is returned anyway, so the result may be
    // wider than `width`.
    return engine::encodeUtf8({&kEllipsis, 1});
}

float CanvasPainter::fittedSize(const std::string& text, const UiRect& rect, TextStyle style,
                                float smallestShare) const {
    // A label that would spill out of its rectangle is drawn smaller, within reason, rather
    // than over its neighbours; never so small it cannot be read.
    float full = style.size;
    float smallest = full * smallestShare;
    if (!style.wrap) {
        float width = renderer_.measureText(text, style);
        // Takes the width to grow in step with the size. A text 200 wide at size 40 in a 150 wide
        // rectangle gets 30; with a smallest share of 0.7 it never goes below 28, even if it then
        // still spills over. The height is not checked for a single line.
        return width > rect.width ? std::max(smallest, full * rect.width / width) : full;
    }
    // Tried step by step because smaller letters may also need fewer lines, so the height does not
    // shrink in proportion. `style` is a copy, and the caller's size stays as it was. At the
    // smallest size the result is accepted whether it fits or not.
    for (;; style.size = std::max(smallest, style.size * TextFit::kFitStep)) {
        size_t lines = renderer_.wrapText(text, rect.width, style).size();
        if (float(lines) * style.size * kLineHeightEm <= rect.height || style.size <= smallest)
            return style.size;
    }
}

// Without a label these defaults put the caret at the left padding, centred vertically. With one,
// it takes the label's colour, size and alignment.
void CanvasPainter::drawCaret(const engine::Text* text, const UiRect& rect, float scale) {
    Color color{1, 1, 1, 1};
    float size = 28 * scale;
    float x = rect.x + kFieldPadding * scale;
    HAlign align = HAlign::Left;
    VAlign vertical = VAlign::Middle;
    if (text) {
        TextStyle style = textStyle(*text, scale);
        color = text->color;
        size = style.size;
        align = style.hAlign;
        vertical = style.vAlign;
        float width = text->text.empty() ? 0 : renderer_.measureText(text->text, style);
        // In an empty label the caret stands exactly where the first character will start, without
        // a gap.
        float gap = text->text.empty() ? 0 : kCaretGap * scale;
        // Centred text ends at half the sum of both widths: 80 wide in a 200 wide rectangle gives
        // 140, plus the gap. Right-aligned text ends at the right edge whatever its width.
        x = align == HAlign::Left     ? rect.x + width + gap
            : align == HAlign::Centre ? rect.x + (rect.width + width) * 0.5f + gap
                                      : rect.x + rect.width;
        // Text longer than the field would push the caret outside, so it stops at the right edge.
        x = std::min(x, rect.x + rect.width);
    }
    float height = size * kCaretHeightEm;
    float y = vertical == VAlign::Top      ? rect.y
              : vertical == VAlign::Middle ? rect.y + (rect.height - height) * 0.5f
                                           : rect.y + rect.height - height;
    renderer_.drawBox({x, y, kCaretWidth * scale, height}, {color});
}

} // namespace frontend
