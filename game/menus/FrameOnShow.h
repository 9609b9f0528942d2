#pragma once

#include "engine/core/Component.h"

/// Grows a panel's frame (its first child) back to full size whenever the panel is shown, for
/// panels whose close leaves the frame at scale 0 and whose code only shows them.
class FrameOnShow : public engine::Component {
public:
    static constexpr const char* kTypeName = "FrameOnShow";
    static void reflect(engine::TypeBuilder<FrameOnShow>& t) {
        t.extends<engine::Component>().field("realTime", &FrameOnShow::realTime);
    }

    static constexpr float kSeconds = 0.25f;

    /// Grows on real time: for panels shown while the game's clock is held (over a pause).
    bool realTime = false;

    void OnEnable() override;
};
