#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

#include <functional>
#include <memory>
#include <string>

/// The loading screen. It does not know where it was called from: on its first frame it reads
/// the routing flags of GameManager, picks its mode, sets the flags for the next visit, fills
/// the bar and loads the next scene after the mode's time.
class LoadingScriptHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "LoadingScriptHandler";
    static void reflect(engine::TypeBuilder<LoadingScriptHandler>& t);

    static constexpr float kAdsPreparedAfter = 2;
    static constexpr float kStartupAdsShownAfter = 3;
    static constexpr float kStartupSeconds = 10;
    static constexpr float kWeaponSeconds = 4;
    static constexpr float kLevelSelectionSeconds = 4;
    static constexpr float kPlaySeconds = 5;

    /// The object whose filled image is the loading bar.
    engine::Ref<engine::GameObject> loading;
    std::shared_ptr<GameData> Gdata;
    // Decoration; CountText follows the bar as a percentage.
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::Text> CountText;

    void Start() override;
    void Update() override;

private:
    void LoadAds();
    void ShowNecessaryAds();
    /// Runs the action now, or once the remote ad configuration's request has settled.
    void onceConfigured(std::function<void()> action);
    bool configurationPending() const;
    engine::Routine afterConfiguration(std::function<void()> action);
    void fillBar(float seconds);
    engine::Routine FirstLoadScene();
    engine::Routine SecLoadScene();
    engine::Routine FiveLoadScene();
    engine::Routine thirdLoadScene();
    engine::Routine loadAfter(float seconds, std::string scene);
};
