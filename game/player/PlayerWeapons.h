#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class InputControl;
class WeaponBehavior;

/// The player's weapon slots: draws the weapon chosen before the level, switches, drops.
class PlayerWeapons : public engine::Component {
public:
    static constexpr const char* kTypeName = "PlayerWeapons";
    static void reflect(engine::TypeBuilder<PlayerWeapons>& t);

    engine::Ref<engine::GameObject> playerObj;
    std::vector<engine::Ref<engine::GameObject>> weaponOrder;
    int firstWeapon = 0;
    int backupWeapon = 0;
    int currentWeapon = 0;
    float switchTime = 0;
    bool dropWeapon = false;
    bool deadDropped = false;
    bool grenadePulling = false;
    engine::ClipPtr changesnd;
    /// The camera's clip that dips the view on every switch.
    static constexpr const char* kCameraSwitchClip = "CameraSwitch";
    engine::Ref<engine::Animation> cameraAnimation;
    /// The ammunition display: rounds in the magazine and in reserve of the weapon in hand,
    /// amber and marked "LOW" once the reserve holds no more than the last magazine.
    engine::Ref<engine::Text> ammoText;
    static constexpr const char* kLowMark = " LOW";
    /// The touch screen's weapon button: shows the icon of the weapon in hand, named
    /// `kWeaponIconPrefix` and the weapon's id.
    engine::Ref<engine::Image> weaponIcon;
    static constexpr const char* kWeaponIconPrefix = "weapon_";
    engine::Ref<engine::Component> FPSPlayerComponent; // the player (a KitPlayer)
    engine::Ref<InputControl> InputComponent;

    /// The weapon component in hand, or null before the first draw.
    WeaponBehavior* current() const;
    /// The slot in hand, or the one a switch under way is drawing.
    int heading() const;
    WeaponBehavior* weaponAt(int index) const;

    /// Marks as carried the starting weapon and every weapon the armoury has unlocked.
    void takeOwnership(const std::vector<engine::Flag>& unlocked);
    /// The reserve is down to its last magazine (a weapon with magazines).
    static bool lowReserve(const WeaponBehavior& weapon);
    /// The slot a number key selects: key 1 the first weapon, ..., key 0 the tenth.
    static int slotOfKey(int key);

    engine::Routine SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
    void DropWeapon(int weapon);

    void Start() override;
    void Update() override;
    /// A switch stopped half way (its routine ends with the component) draws nothing.
    void OnDisable() override;

private:
    void readSwitchInputs();
    void showAmmo();
    void showWeaponIcon();
    int nextOwned(int step) const;
    bool refused(int index, bool isOffhandThrow) const;
    /// The slot the latest switch draws, -1 when none is under way; a switch asked for during
    /// another's put-away takes over from it, so the last key pressed wins.
    int switchTarget_ = -1;
    int switchSerial_ = 0;
};
