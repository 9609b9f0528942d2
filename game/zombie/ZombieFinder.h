#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine
class EnemyScript;

/// Markers on the HUD pointing to the zombies still standing once few are left, or once the
/// player has gone a while without a kill, each with its distance ("12 m"). A zombie in view
/// has its marker just above it; one out of view has it at the screen's edge, towards it.
/// Markers keep inside the safe area and off the HUD's readings and controls. It sits on a
/// layer filling the canvas, with the markers as its children.
class ZombieFinder : public engine::Component {
public:
    static constexpr const char* kTypeName = "ZombieFinder";
    static void reflect(engine::TypeBuilder<ZombieFinder>& t);

    /// The markers the scene made, hidden; each has a text child for the distance. The nearest
    /// zombies get them when there are more zombies than markers.
    std::vector<engine::Ref<engine::GameObject>> markers;
    std::vector<engine::Ref<engine::Text>> distances;
    /// HUD elements the markers never cover (hidden ones do not count), besides ad banners.
    std::vector<engine::Ref<engine::GameObject>> keepClear;
    engine::Ref<engine::Camera> view;
    int fewLeft = 3;          // markers show with this many zombies left or fewer ...
    float quietSeconds = 30;  // ... or after this long without a kill
    float edgeMargin = 16;    // canvas units kept from the safe area's edges
    float aboveZombie = 2.2f; // metres over a zombie's feet where its marker sits in view
    bool showing = false;
    int shownCount = 0;

    /// The rule: markers show while zombies remain and few do, or none has fallen for a while.
    static bool shows(int left, float secondsSinceKill, int fewLeft, float quietSeconds);

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<EnemyScript*> standing() const;
    /// Puts the `first` nearest to the view at the front of `zombies`, nearest first.
    void nearestFirst(std::vector<EnemyScript*>& zombies, size_t first);
    void hideFrom(size_t first);
    void mark(size_t index, const EnemyScript& zombie, engine::Vec2 canvas,
              const engine::Rect& bounds, const std::vector<engine::Rect>& obstacles);

    int lastLeft_ = -1;
    struct Nearby {
        float distance;
        EnemyScript* zombie;
    };
    std::vector<Nearby> byDistance_; // kept between frames, so ordering allocates nothing
    float lastKillAt_ = 0;
};
