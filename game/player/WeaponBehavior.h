#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/time/Routine.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
struct RaycastHit;
} // namespace engine
class BladeSwing;
class CameraControl;
class DamageableObject;
class InputControl;
class WeaponEffects;

/// The stats that tell one weapon from another.
struct WeaponStats {
    std::string id;
    int damage;
    float fireRate; // seconds between shots
    int magazine;
    int reserve;
    float reloadTime;
    float spread; // degrees of cone half-angle
    float range;
    float recoil; // degrees of climb per shot
    int pellets;
    float zoomFov;
    bool automatic;
};

/// One of the player's weapons: owning, switching flags, firing with spread, ammunition,
/// reloading, aiming, and the resolution of each hit into damage.
class WeaponBehavior : public engine::Component {
public:
    static constexpr const char* kTypeName = "WeaponBehavior";
    static void reflect(engine::TypeBuilder<WeaponBehavior>& t);

    /// The five weapons in the order the weapon screen numbers them.
    static const std::vector<WeaponStats>& catalogue();
    void configure(const WeaponStats& stats);

    /// A character takes each hit of the player's weapon this many times over (HitObject).
    static constexpr int kHitApplications = 2;
    /// The hit points one bullet or pellet that strikes a character's body takes from it.
    static float damagePerHit(const WeaponStats& stats) {
        return static_cast<float>(stats.damage * kHitApplications);
    }

    /// Layers a shot can strike: characters (13) and world objects (1 and 0).
    static constexpr int kShotMask = (1 << 13) | (1 << 1) | (1 << 0);
    /// Radius of the sweep that catches a shot passing just beside something.
    static constexpr float kNearMissRadius = 0.12f;

    bool haveWeapon = false;
    bool cycleSelect = true;
    bool droppable = true;
    bool dropWillDupe = false;
    bool addsToTotalWeaps = true;
    int weaponNumber = 0;
    bool PistolSprintAnim = false;
    bool isOffhandThrow = false;

    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::GameObject> mainCamTransform;
    engine::Ref<engine::Component> FPSPlayerComponent; // the player (a KitPlayer)
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<engine::GameObject> muzzleFlash;
    /// The blade seen in an off-hand blow; the weapon dips out of its way while it swings.
    engine::Ref<BladeSwing> blade;
    engine::Ref<engine::AudioSource> shotSource;
    engine::ClipPtr fireSnd, reloadSnd, emptySnd;

    std::string weaponId;
    int damage = 20;
    float offhandMeleeDamage = 50;
    float meleeRange = 2;       // metres from the eye an off-hand blow reaches
    float meleeCooldown = 0.8f; // seconds between blows
    float meleeStartTime = -10;
    bool meleeActive = false;
    float meleeSwingDelay = 0;
    int force = 2;
    float damageAmt = 0;
    int hitCount = 0;
    float fireRate = 0.1f;
    float shootStartTime = -10;
    int bulletsPerClip = 30;
    int bulletsLeft = 30;
    int ammo = 90;
    float reloadTime = 2;
    bool reloading = false;
    float spread = 1;
    float range = 100;
    float recoil = 1;
    int projectileCount = 1;
    float zoomFov = 45;
    bool automatic = true;
    bool zoomIsBlock = false;
    float blockDefenseAmt = 0;
    float blockCoverage = 0.5f;
    bool onlyBlockMelee = false;
    bool hitCancelsBlock = false;
    int shotsFired = 0;
    /// The weapon's resting height under the holder; a drawn or reloading weapon eases to it.
    float restHeight = 0;

    /// Resolves one struck object of a shot or blow into damage and effects.
    void HitObject(const engine::RaycastHit& hit, engine::Vec3 directionArg, bool isSecondCast);
    /// Fires one shot when the weapon is ready: spends a round, casts every pellet from the
    /// camera and resolves what each struck. True when it fired.
    bool Fire();
    /// Casts one pellet from `origin` along `direction`: a ray, and when that misses, a thin
    /// sweep. Resolves the struck object; true when something was struck.
    bool CastShot(engine::Vec3 origin, engine::Vec3 direction);
    /// Swings an off-hand blow when the last one has cooled down: a short ray from the eye,
    /// resolved as a melee hit. True when it swung; a swing at nothing still spends the wait.
    bool Melee();
    engine::Routine Reload();
    void StopReload();

    void Start() override;
    void Update() override;
    /// A holstered weapon's reload is cancelled, so it comes back ready to reload again.
    void OnDisable() override;
    /// The directions of this shot's pellets around the camera's forward direction.
    std::vector<engine::Vec3> shotDirections(engine::Vec3 forward, engine::Vec3 right,
                                             engine::Vec3 up);

private:
    /// Hands this hit's damage to a world object, if there is one; true when there was.
    bool damageObject(DamageableObject* target);
    bool canFire() const;
    void castPellets();
    void showMuzzleFlash();
    void settle(float dt);
    engine::RoutineId reloadRoutine_ = 0;
    float muzzleFlashUntil_ = -1;
    int flashes_ = 0;
};
