#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class FPSPlayer;

/// Bullet time as a resource: a charge of real seconds that the slowed world spends and kills
/// earn back. Bullet time cannot start on an empty meter and ends when the meter empties.
class BulletTimeMeter : public engine::Component {
public:
    static constexpr const char* kTypeName = "BulletTimeMeter";
    static void reflect(engine::TypeBuilder<BulletTimeMeter>& t);

    /// Real seconds of bullet time in a full meter.
    static constexpr float kFullCharge = 5;
    /// Share of a full meter each kill earns back.
    static constexpr float kKillRefill = 1.0f / 3.0f;

    /// Real seconds left; the level starts with a full meter.
    float charge = kFullCharge;
    /// The HUD's bar, filled by the share of the meter left.
    engine::Ref<engine::Image> fill;

    bool canStart() const { return charge > 0; }
    /// A kill earns back its share of the meter.
    void onKill();

    void Start() override;
    void Update() override;

private:
    void show() const;

    engine::Ref<FPSPlayer> player_;
};
