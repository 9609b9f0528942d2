#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec.h"
#include "engine/time/Routine.h"
#include "game/core/CharacterHit.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Rigidbody;
class Text;
} // namespace engine
class AI;
class Remains;
class RemoveBody;

/// Hit points of a damageable character, what damage does to them, how the character dies and
/// how its kill is counted.
class CharacterDamage : public engine::Component, public CharacterHit {
public:
    static constexpr const char* kTypeName = "CharacterDamage";
    static void reflect(engine::TypeBuilder<CharacterDamage>& t);

    std::shared_ptr<engine::Prefab> bloodPartical;
    /// Splashes, one of which a hit of the player's weapon leaves on the ground beyond it.
    std::vector<std::shared_ptr<engine::Prefab>> bloodMarks;
    engine::Ref<AI> AIComponent;
    engine::Ref<RemoveBody> RemoveBodyComponent;
    bool IsRake = false;
    float hitPoints = 100;
    float initialHitPoints = 100;
    float attackForce = 0.1f;
    std::shared_ptr<engine::Prefab> gunItem;
    engine::Ref<engine::GameObject> gunObj;
    engine::Ref<engine::GameObject> gunInst;
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    std::shared_ptr<engine::Prefab> deadReplacement;
    engine::Ref<engine::GameObject> dead;
    std::shared_ptr<engine::Prefab> blood;
    engine::ClipPtr dieSound;
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15;
    float gunStayTime = -1;
    float sloMoDeathChance = 0;
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f;
    float sloMoBackstabTime = 0.9f;
    engine::Vec3 attackerPos2;
    engine::Vec3 attackDir2;
    bool explosionCheck = false;
    /// Layers the death impulse's sweep searches (layer 13 only).
    int raymask = 1 << 13;
    engine::Ref<engine::Text> enemyCount;
    engine::Ref<engine::Image> EnemyLifeBar;

    void ApplyplayerDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                           engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                           engine::Rigidbody* hitBody, float bodyForce) override;
    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                     engine::GameObject* attacker, bool isPlayer, bool isExplosion,
                     engine::Rigidbody* hitBody, float bodyForce) override;
    /// The way the last shot of the player's weapon that still cost hit points went.
    engine::Vec3 lastShot() const { return lastShot_; }

    void EnemyDie(int value);
    void Die();
    void RagDollDie(engine::Rigidbody* hitBody, float bodyForce);
    engine::Routine ApplyForce(engine::Ref<engine::Rigidbody> body, float force);
    void KillRake();
    engine::Routine GameComplete();
    static void CopyTransformsRecurse(const engine::Transform& src, engine::Transform& dst);

    void OnEnable() override;
    void Update() override;

private:
    void provoke(engine::GameObject* attacker, bool isPlayer);
    /// Where on the ground below the hit, carried on along the shot, its blood lands.
    engine::Vec3 markSpot(engine::Vec3 hitPoint, engine::Vec3 direction) const;
    void markGround(engine::Vec3 hitPoint, engine::Vec3 direction);
    bool backstab() const;
    void playDieSound() const;
    void startPlayerBulletTime(float seconds) const;
    void showCount(int count) const;
    void releaseArrows();
    void ignorePlayerCapsule(engine::GameObject& root) const;
    void deathImpulse(engine::GameObject& body);
    void handOverCorpse(RemoveBody* remover) const;
    void stopCharacter();
    engine::Vec3 blastDirection() const;
    void freezeRagdoll();
    void releaseRagdoll();
    void dropGun();

    engine::Ref<Remains> remains_;
    engine::Vec3 lastShot_;
};
