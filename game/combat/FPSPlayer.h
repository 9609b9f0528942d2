#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"
#include "engine/time/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
} // namespace engine
class CameraControl;
class FPSWalker;
class InputControl;
class PlayerWeapons;

/// The player's central component: placement in the selected level, hit points, damage,
/// healing and regeneration, death and the hand-off to the level-failed flow, bullet time and
/// the player's heads-up readings.
class FPSPlayer : public engine::Component {
public:
    static constexpr const char* kTypeName = "FPSPlayer";
    static void reflect(engine::TypeBuilder<FPSPlayer>& t);

    float hitPoints = 100;
    float maximumHitPoints = 200;
    engine::Ref<engine::Image> HealthBarImage;
    engine::Ref<engine::Text> HealthText;
    bool showHpUnderZero = true;
    bool invulnerable = false;
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;
    float healthRegenRate = 25;
    float timeLastDamaged = 0;
    float gotHitTimer = -1;
    engine::Ref<engine::Image> painFadeObj; // full-screen flash image
    engine::Color PainColor = engine::Color::rgb(0xb01010);
    float painScreenKickAmt = 0.016f;
    engine::ClipPtr painLittle, painBig, painDrown, die, dieDrown;
    engine::Ref<engine::AudioSource> otherfx;
    engine::Ref<engine::AudioSource> hitmarkfx;
    bool allowBulletTime = true;
    float bulletTimeSpeed = 0.35f;
    float sloMoMoveSpeed = 2.0f;
    bool bulletTimeActive = false;
    std::vector<engine::Ref<engine::GameObject>> playerSpawnPos;
    std::vector<engine::Ref<engine::GameObject>> levels;
    std::shared_ptr<engine::Prefab> ragdollReplacement;
    engine::Ref<engine::GameObject> ragdoll;
    engine::Ref<engine::GameObject> fpsweapon;
    engine::Ref<engine::GameObject> visiblBody;
    /// Set while the level reloads; the input component then stops firing.
    bool restarting = false;
    engine::Ref<engine::Image> hitMarker;
    float hitMarkerTime = -1;

    engine::Ref<FPSWalker> FPSWalkerComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;

    void ApplyDamage(float damage);
    void ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack);
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    void Die();
    engine::Routine GameOver();
    engine::Routine ActivateBulletTime(float duration);
    void UpdateHitTime();

    void Start() override;
    void Update() override;

    /// Layer pairs whose collisions the player's setup switches off.
    static const std::vector<std::pair<int, int>>& ignoredLayerPairs();

private:
    void placeInLevel();
    void applyIgnoredLayerPairs();
    bool blocks(engine::GameObject* attacker, bool isMeleeAttack) const;
    void updateHealthText();
    void painFeedback(float damage, bool blocked);
    void cameraJolt(float damage, bool blocked);
    void regenerate();
    void bulletTimeStep();
    void showHitMarker();

    float fixedStep_ = 0.02f;
    /// Easing back to normal speed runs only after bullet time, and stops as soon as another
    /// component (pause, focus loss) sets the time scale itself.
    bool returningFromBulletTime_ = false;
    float lastWrittenScale_ = 1;
    bool gameOverStarted_ = false;
};
