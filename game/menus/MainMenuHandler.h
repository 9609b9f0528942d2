/*
 * Holds the scene objects the main menu works on, together with the handlers its buttons call. The
 * public references are registered by name in reflect, and Start needs PlayButton, the four sound
 * buttons and Gdata in place when it runs. Most panel references are first used when a button asks
 * for them. The private helpers serve Start and the sound toggles, which share one way of showing
 * a pair of buttons.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

#include <memory>
#include <string>

/// The main menu's controller: the pulsing Play button, the routing flags after a level, the
/// sound toggles, the player name, and the buttons that open the menu's panels and links.
class MainMenuHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "MainMenuHandler";
    static void reflect(engine::TypeBuilder<MainMenuHandler>& t);

    // The pulse's far end: Play shrinks to 95 percent and comes back.
    static constexpr float kPulseScale = 0.95f;
    static constexpr float kPulseSeconds = 0.75f;
    static constexpr float kPopInSeconds = 0.25f;

    // Set in Awake, and only while it is empty.
    static engine::Ref<MainMenuHandler> Instance;

    // These two have no default, so their buttons open whatever the registered fields supply.
    std::string RateUsAndriod;
    std::string MoreAppAndriod;
    // The build's fixed pages, kept on the component so a build can point them elsewhere.
    std::string FacebookPage = "https://www.facebook.com/zedfallgame";
    std::string TwitterPage = "https://twitter.com/zedfallgame";
    std::string YoutubePage = "https://www.youtube.com/@zedfallgame";
    std::string PrivacyPolicy = "https://zedfall.github.io/privacy-policy.html";

    engine::Ref<engine::Button> LeaderboardButton;
    // The gear: ShareButtonClick hides it and Cross brings it back.
    engine::Ref<engine::GameObject> SettingButton;
    engine::Ref<engine::GameObject> Socialmediabutton;
    // This refers to the image component, so the handlers go through its gameObject() to hide the
    // whole title.
    engine::Ref<engine::Image> Logo;
    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::GameObject> MainMenuPannel;
    engine::Ref<engine::GameObject> InfoPannel;
    engine::Ref<engine::GameObject> TutorialPannel;
    engine::Ref<engine::GameObject> ChangeNamePannel;
    // LeaderBoardButtonClick activates this object's parent, so it must not be a root object.
    engine::Ref<engine::GameObject> LeaderBoardPannel;
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::GameObject> ExitPanel;
    // The shared game record; the menu reads the player's name from it and writes a new one back.
    std::shared_ptr<GameData> Gdata;
    // Each sound setting has two buttons in the scene: the first shows while the sound is on, the
    // "Disable" one while it is off.
    engine::Ref<engine::Button> EffectsButton;
    engine::Ref<engine::Button> EffectButtonDisable;
    engine::Ref<engine::Button> MusicButton;
    engine::Ref<engine::Button> MusicButtonDisable;
    bool musicStatus = true;
    bool effectStatus = true;

    void Awake() override;
    void Start() override;

    void PlayButtonClick();
    void ONWeaponbtnClick();
    void SettingsButtonClick();
    void SettingBtn();
    void OnGameSettingPannelShow();
    void Cross();
    void ShareButtonClick();
    void Fb();
    void Twitter();
    void YouTube();
    void Privacy();
    void MoreGamesButtonClick();
    void RateUsButtonClick();
    void TutorialButtonClick();
    void InfoButtonClick();
    void ExitButtonClick();
    void OnClickExitYes();
    void ChangeNameButtonClick();
    void UpdatePlayerName(const std::string& playerName);
    void LeaderBoardButtonClick();
    void OnLeaderboardReadyToShow();
    void EffectsEnable();
    void MusicEnable();

private:
    void showStoredName();
    static void showPair(engine::Button& on, engine::Button& off, bool enabled);
};
