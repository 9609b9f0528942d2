#pragma once

#include "frontend/ui/UiRenderer.h"

#include <string_view>

namespace frontend {

/// Something drawn over one named object of a canvas, at that object's place in the painter's
/// order, so panels above the object still cover it. The painter knows it only by this face.
class LayerDrawing {
public:
    virtual ~LayerDrawing() = default;
    virtual std::string_view layerName() const = 0;
    virtual void draw(UiRenderer& renderer) const = 0;
    /// How much of the layer shows, 0 to 1; the object's own children are left out below half.
    virtual float opacity() const { return 1; }
};

} // namespace frontend
