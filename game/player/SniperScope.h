#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
} // namespace engine
class CameraControl;
class InputControl;
class PlayerWeapons;

/// The scope view of the scoped weapon: while the player aims it and the view has narrowed to
/// its aim, the scope overlay shows and the first-person weapon model is hidden. Anything
/// else (release, another weapon, death, a hidden HUD) puts both back.
class SniperScope : public engine::Component {
public:
    static constexpr const char* kTypeName = "SniperScope";
    static void reflect(engine::TypeBuilder<SniperScope>& t);

    engine::Ref<PlayerWeapons> loadout;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<engine::Camera> CameraComponent;
    engine::Ref<engine::Component> FPSPlayerComponent; // the player (a KitPlayer)
    /// The overlay under the HUD root; shown only while the HUD itself is.
    engine::Ref<engine::GameObject> overlay;
    std::string scopedWeaponId = "sniper";
    /// Degrees above the weapon's aim field of view at which the view counts as aimed in.
    float aimTolerance = 2;
    bool scoped = false;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool wanted() const;
    bool hudShown() const;
    void hideModel(engine::GameObject& weapon);
    void release();

    engine::Ref<engine::GameObject> hiddenWeapon_;
    std::vector<engine::Ref<engine::MeshRenderer>> hidden_;
};
