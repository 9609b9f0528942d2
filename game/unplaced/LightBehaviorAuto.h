// Kept though no scene places it: the kit's flickering lamp; the renderer lights a scene by its sun
// alone, so a lamp would not show.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/unplaced/CurveKey.h"

#include <vector>

namespace engine {
class Light;
}

/// A light whose brightness follows a curve over a cycle of `GraphScaleX` seconds.
class LightBehaviorAuto : public engine::Component {
public:
    static constexpr const char* kTypeName = "LightBehaviorAuto";
    static void reflect(engine::TypeBuilder<LightBehaviorAuto>& t);

    std::vector<CurveKey> LightCurve;
    float GraphScaleX = 1;
    float GraphScaleY = 1;
    float startTime = 0;
    engine::Ref<engine::Light> lightSource;

    void OnEnable() override;
    void Start() override;
    void Update() override;
};
