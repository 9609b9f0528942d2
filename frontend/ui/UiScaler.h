#pragma once

#include "engine/math/Vec.h"

namespace frontend {

/// Maps the UI's reference space (1280x720 by default, origin top left, y down) onto the
/// drawable. The canvas always fills the drawable, no letterbox: one scale factor, blended in
/// log space between matching the reference width (match 0) and the reference height (match 1),
/// and the canvas grows along the other axis to cover the rest.
class UiScaler {
public:
    static constexpr engine::Vec2 kDefaultReference{1280, 720};

    explicit UiScaler(engine::Vec2 reference = kDefaultReference, float match = 0.5f);

    void setDrawable(int widthPx, int heightPx);
    /// 0 matches the reference width, 1 its height; values between blend the two.
    void setMatch(float match);
    /// The most pixels a reference unit may span (0: no limit); a smaller scale grows the canvas.
    void setMaxScale(float pixelsPerUnit);

    /// Pixels per reference unit.
    float scale() const { return scale_; }
    /// The drawable's extent in reference units.
    engine::Vec2 canvasSize() const { return canvas_; }
    engine::Vec2 drawableSize() const { return drawable_; }

    engine::Vec2 toPixels(engine::Vec2 referencePoint) const { return referencePoint * scale_; }
    engine::Vec2 toReference(engine::Vec2 pixelPoint) const { return pixelPoint * (1 / scale_); }

private:
    engine::Vec2 reference_;
    float match_;
    float maxScale_ = 0;
    engine::Vec2 drawable_;
    engine::Vec2 canvas_;
    float scale_ = 1;
};

} // namespace frontend
