#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine
class AmmoPickup;

/// Marks over the rounds lying in the level (a zombie's dropped magazine, a cache) that the
/// player can see, each with its distance, so they read from across a street. It sits on a
/// layer filling the canvas, with the marks as its children; marks keep inside the safe area
/// and off the HUD's readings and controls.
class PickupBeacons : public engine::Component {
public:
    static constexpr const char* kTypeName = "PickupBeacons";
    static void reflect(engine::TypeBuilder<PickupBeacons>& t);

    /// The marks the scene made, hidden; each has a text child for the distance.
    std::vector<engine::Ref<engine::GameObject>> marks;
    std::vector<engine::Ref<engine::Text>> distances;
    std::vector<engine::Ref<engine::GameObject>> keepClear;
    engine::Ref<engine::Camera> view;
    float range = 60;      // metres: past this a pickup is not worth the walk
    float above = 0.9f;    // metres over the pickup where its mark sits
    float edgeMargin = 12; // canvas units kept from the safe area's edges
    int shownCount = 0;

    /// The rule: a pickup still lying there, within `range`, whose mark lands inside `bounds`.
    static bool shows(bool taken, float distance, float range, std::optional<engine::Vec2> onCanvas,
                      const engine::Rect& bounds);

    void Start() override;
    void LateUpdate() override;

private:
    struct Seen {
        const AmmoPickup* pickup;
        float distance;
        engine::Vec2 at;
    };
    std::vector<Seen> visible(engine::Vec2 canvas, const engine::Rect& bounds) const;
    void hideFrom(size_t first);
};
