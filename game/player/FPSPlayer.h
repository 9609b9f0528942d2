#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"
#include "engine/time/Routine.h"
#include "game/core/KitPlayer.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
} // namespace engine
class BulletTimeMeter;
class CameraControl;
class FPSWalker;
class InputControl;
class NPCRegistry;
class PlayerWeapons;

/// The player's central component: placement in the selected level, hit points, damage,
/// healing and regeneration, death and the hand-off to the level-failed flow, bullet time and
/// the player's heads-up readings.
class FPSPlayer : public engine::Component, public KitPlayer {
public:
    static constexpr const char* kTypeName = "FPSPlayer";
    static void reflect(engine::TypeBuilder<FPSPlayer>& t);

    float hitPoints = 100;
    float maximumHitPoints = 200;
    engine::Ref<engine::Image> HealthBarImage;
    engine::Ref<engine::Text> HealthText;
    bool showHpUnderZero = true;
    bool invulnerable = false;
    /// A hit buzzes the device (the player's setting, read at the start).
    bool vibrateOnHit = true;
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;
    float healthRegenRate = 25;
    float timeLastDamaged = 0;
    float gotHitTimer = -1;
    engine::Ref<engine::Image> painFadeObj; // full-screen flash image
    engine::Color PainColor = engine::Color::rgb(0xb01010);
    float painScreenKickAmt = 0.016f;
    /// A red arc at the screen's edge toward where the last blow came from, turning with the
    /// view and fading over `hitDirectionFade` seconds.
    engine::Ref<engine::Image> hitDirectionObj;
    float hitDirectionFade = 1;
    engine::ClipPtr painLittle, painBig, painDrown, die, dieDrown;
    engine::Ref<engine::AudioSource> otherfx;
    engine::Ref<engine::AudioSource> hitmarkfx;
    bool allowBulletTime = true;
    float bulletTimeSpeed = 0.35f;
    float sloMoMoveSpeed = 2.0f;
    bool bulletTimeActive = false;
    /// What bullet time spends; without one it is free.
    engine::Ref<BulletTimeMeter> bulletTimeMeter;
    std::vector<engine::Ref<engine::GameObject>> playerSpawnPos;
    std::vector<engine::Ref<engine::GameObject>> levels;
    std::shared_ptr<engine::Prefab> ragdollReplacement;
    engine::Ref<engine::GameObject> ragdoll;
    engine::Ref<engine::GameObject> fpsweapon;
    engine::Ref<engine::GameObject> visiblBody;
    /// Set while the level reloads; the input component then stops firing.
    bool restarting = false;
    float hitMarkerTime = -1;
    /// Full-screen black that clears over `fadeInTime` real seconds as the level opens.
    engine::Ref<engine::Image> screenFade;
    float fadeInTime = 2;

    /// Optional hunger and thirst: each rises by 1 every interval; at its maximum the player
    /// takes the damage (a negative heal) every damage interval.
    bool usePlayerHunger = false;
    int hungerPoints = 0;
    int maxHungerPoints = 100;
    float hungerInterval = 7;
    float starveInterval = 3;
    float starveDmgAmt = -5;
    bool usePlayerThirst = false;
    int thirstPoints = 0;
    int maxThirstPoints = 100;
    float thirstInterval = 7;
    float thirstDmgInterval = 3;
    float thirstDmgAmt = -5;

    engine::Ref<FPSWalker> FPSWalkerComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<NPCRegistry> NPCRegistryComponent;

    void ApplyDamage(float damage) override;
    void ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack) override;
    /// As above; `struckFrom` (the attacker's position when there is one) aims the hit hint.
    void ApplyDamage(float damage, engine::GameObject* attacker, bool isMeleeAttack,
                     std::optional<engine::Vec3> struckFrom);
    /// Degrees clockwise from straight ahead at which `from` lies seen along `view`'s
    /// forward on the ground plane: 90 on the right, -90 on the left, 180 behind.
    static float bearingOf(engine::Vec3 from, const engine::Transform& view);
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    void Die();
    engine::Routine GameOver();
    engine::Routine ActivateBulletTime(float duration);
    void UpdateHitTime() override;
    float health() const override { return hitPoints; }
    bool isRestarting() const override { return restarting; }
    engine::AudioSource* otherSounds() const override;

    void Start() override;
    void Update() override;

    /// Layer pairs whose collisions the player's setup switches off.
    static const std::vector<std::pair<int, int>>& ignoredLayerPairs();

private:
    void placeInLevel();
    void applyIgnoredLayerPairs();
    bool blocks(engine::GameObject* attacker, bool isMeleeAttack) const;
    /// The health bar (a full bar is 100 hit points) and the health number.
    void updateHealthText();
    void painFeedback(float damage, bool blocked);
    /// Shows the red flash, stronger for more damage; the frame fades it.
    void flashPain(float damage);
    void cameraJolt(float damage, bool blocked);
    void showHitDirection(engine::Vec3 from);
    void hitDirectionStep();
    void regenerate();
    void bulletTimeStep();
    void fadeIn();
    /// One of hunger or thirst: rises on its interval, hurts at its maximum.
    struct Need {
        int& points;
        int max;
        float interval;
        float damageInterval;
        float damage;
        float& lastRise;
        float& lastHurt;
    };
    void needStep(Need need);
    float hungerRise_ = 0, hungerHurt_ = 0, thirstRise_ = 0, thirstHurt_ = 0;

    float fixedStep_ = 0.02f;
    /// Easing back to normal speed runs only after bullet time, and stops as soon as another
    /// component (pause, focus loss) sets the time scale itself.
    bool returningFromBulletTime_ = false;
    float lastWrittenScale_ = 1;
    bool gameOverStarted_ = false;
    engine::Vec3 struckFrom_;
};
