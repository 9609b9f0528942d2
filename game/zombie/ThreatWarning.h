#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <optional>

namespace engine {
class Camera;
class Image;
} // namespace engine
class EnemyScript;

/// An arc at the screen's edge pointing to the nearest zombie closing in out of view, before
/// it lands a blow: one chasing or striking within `range` that the camera does not see. It
/// fades in quickly and out slowly, and turns with the view. It sits on the full-canvas arc.
class ThreatWarning : public engine::Component {
public:
    static constexpr const char* kTypeName = "ThreatWarning";
    static void reflect(engine::TypeBuilder<ThreatWarning>& t);

    engine::Ref<engine::Image> arc;
    engine::Ref<engine::Camera> view;
    float range = 4;          // metres
    float fadeIn = 0.12f;     // seconds to full
    float fadeOut = 0.4f;     // seconds to nothing
    float chestHeight = 1.2f; // where on a zombie the view must see it
    bool warning = false;

    /// The rule: a zombie after the player, this close, that the view does not show.
    static bool warns(bool closingIn, float distance, float range, bool inView);

    void Start() override;
    void LateUpdate() override;

private:
    /// The nearest zombie the rule warns of, or null.
    const EnemyScript* threat() const;
    /// The arc's canvas size, where the view's picture is placed; none without a rect.
    std::optional<engine::Vec2> screenSize() const;
    bool seen(const EnemyScript& zombie, std::optional<engine::Vec2> screen) const;
};
