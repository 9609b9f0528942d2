/*
 * Drives the main menu: Start brings sound, routing flags, button states and the player's name
 * into line, and the methods registered in reflect then answer the menu's buttons. Panels are
 * separate objects, so a handler that opens one usually hides others that would share the screen,
 * and Cross restores the main view. The settings, info and exit panels can also pop in, with a
 * callback that runs the panel's own opening method. The player's name is kept in both the game
 * record and PlayerPrefs, and scene changes mostly go through the Loading scene, which chooses the
 * destination from GameManager's flags.
 */
#include "game/menus/MainMenuHandler.h"

#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentDataManager.h"
#include "game/core/PlayerName.h"
#include "game/menus/ExitPannelHandler.h"
#include "game/menus/InfoPannelHandler.h"
#include "game/menus/MenuSound.h"
#include "game/menus/SettingPannelHandler.h"
#include "game/monetization/AdPlacements.h"
#include "game/support/Required.h"
#include "game/transitions/ScalePresets.h"

using engine::GameObject;
using engine::Ref;

engine::Ref<MainMenuHandler> MainMenuHandler::Instance;

void MainMenuHandler::reflect(engine::TypeBuilder<MainMenuHandler>& t) {
    t.extends<engine::Component>()
        .field("RateUsAndriod", &MainMenuHandler::RateUsAndriod)
        .field("MoreAppAndriod", &MainMenuHandler::MoreAppAndriod)
        .field("FacebookPage", &MainMenuHandler::FacebookPage)
        .field("TwitterPage", &MainMenuHandler::TwitterPage)
        .field("YoutubePage", &MainMenuHandler::YoutubePage)
        .field("PrivacyPolicy", &MainMenuHandler::PrivacyPolicy)
        .field("LeaderboardButton", &MainMenuHandler::LeaderboardButton)
        .field("SettingButton", &MainMenuHandler::SettingButton)
        .field("Socialmediabutton", &MainMenuHandler::Socialmediabutton)
        .field("Logo", &MainMenuHandler::Logo)
        .field("PlayButton", &MainMenuHandler::PlayButton)
        .field("NameText", &MainMenuHandler::NameText)
        .field("MainMenuPannel", &MainMenuHandler::MainMenuPannel)
        .field("InfoPannel", &MainMenuHandler::InfoPannel)
        .field("TutorialPannel", &MainMenuHandler::TutorialPannel)
        .field("ChangeNamePannel", &MainMenuHandler::ChangeNamePannel)
        .field("LeaderBoardPannel", &MainMenuHandler::LeaderBoardPannel)
        .field("SettingPanel", &MainMenuHandler::SettingPanel)
        .field("ExitPanel", &MainMenuHandler::ExitPanel)
        .field("Gdata", &MainMenuHandler::Gdata)
        .field("EffectsButton", &MainMenuHandler::EffectsButton)
        .field("EffectButtonDisable", &MainMenuHandler::EffectButtonDisable)
        .field("MusicButton", &MainMenuHandler::MusicButton)
        .field("MusicButtonDisable", &MainMenuHandler::MusicButtonDisable)
        .field("musicStatus", &MainMenuHandler::musicStatus)
        .field("effectStatus", &MainMenuHandler::effectStatus)
        .op("PlayButtonClick", &MainMenuHandler::PlayButtonClick)
        .op("ONWeaponbtnClick", &MainMenuHandler::ONWeaponbtnClick)
        .op("SettingsButtonClick", &MainMenuHandler::SettingsButtonClick)
        .op("SettingBtn", &MainMenuHandler::SettingBtn)
        .op("OnGameSettingPannelShow", &MainMenuHandler::OnGameSettingPannelShow)
        .op("Cross", &MainMenuHandler::Cross)
        .op("ShareButtonClick", &MainMenuHandler::ShareButtonClick)
        .op("Fb", &MainMenuHandler::Fb)
        .op("Twitter", &MainMenuHandler::Twitter)
        .op("YouTube", &MainMenuHandler::YouTube)
        .op("Privacy", &MainMenuHandler::Privacy)
        .op("MoreGamesButtonClick", &MainMenuHandler::MoreGamesButtonClick)
        .op("RateUsButtonClick", &MainMenuHandler::RateUsButtonClick)
        .op("TutorialButtonClick", &MainMenuHandler::TutorialButtonClick)
        .op("InfoButtonClick", &MainMenuHandler::InfoButtonClick)
        .op("ExitButtonClick", &MainMenuHandler::ExitButtonClick)
        .op("OnClickExitYes", &MainMenuHandler::OnClickExitYes)
        .op("ChangeNameButtonClick", &MainMenuHandler::ChangeNameButtonClick)
        .op("UpdatePlayerName", &MainMenuHandler::UpdatePlayerName)
        .op("LeaderBoardButtonClick", &MainMenuHandler::LeaderBoardButtonClick)
        .op("OnLeaderboardReadyToShow", &MainMenuHandler::OnLeaderboardReadyToShow)
        .op("EffectsEnable", &MainMenuHandler::EffectsEnable)
        .op("MusicEnable", &MainMenuHandler::MusicEnable);
}

// The first live menu keeps the registration; another one waking beside it leaves Instance as it
// is.
void MainMenuHandler::Awake() {
    // A registration left by an earlier, destroyed menu is an empty reference by now.
    if (!Instance)
        Instance = this;
}

void MainMenuHandler::Start() {
    GameManager& game = *GameManager::Instance;
    game.isGamePaused(false);
    // The listener's pause is global and not tied to a scene, so one left over from play would
    // silence the menu's music too.
    engine::AudioListener::setPause(false);
    // The tween goes back and forth without end. Each way takes 0.75 seconds, so a full pulse
    // takes 1.5.
    engine::Tweens::scale(*PlayButton, kPulseScale, kPulseSeconds)
        .setLoops(-1, engine::LoopType::Yoyo);
    // A return from play is handled once: the flag is cleared so that a later start of the menu
    // does not repeat it. CheckMainMenutoGunSelection is set last, after LoadingCheckOff, and
    // makes the next visit to the loading screen lead to weapon selection.
    if (game.FromGamePlay) {
        game.FromGamePlay = false;
        game.LoadingCheckOff();
        game.CheckMainMenutoGunSelection = true;
    }
    MenuSound::playMusic(&AudioClipsSource::MainMenuClip);
    showPair(*MusicButton, *MusicButtonDisable, MenuSound::musicEnabled());
    showPair(*EffectsButton, *EffectButtonDisable, MenuSound::effectsEnabled());
    showStoredName();
    AdPlacements::Instance->MainMenuStart();
}

// The label keeps the scene's greeting until a name has been entered.
void MainMenuHandler::showStoredName() {
    const GameData& data = required(Gdata);
    // The flag alone is not enough: the name must also be present and not empty, and its presence
    // is tested before it is read.
    if (data.SetPlayerName && data.PlayerName && !data.PlayerName->empty())
        NameText->text = *data.PlayerName;
}

// Exactly one of the two buttons is active afterwards. They are separate objects in the scene, so
// both have to be switched each time or they would show together or not at all.
void MainMenuHandler::showPair(engine::Button& on, engine::Button& off, bool enabled) {
    on.gameObject().SetActive(enabled);
    off.gameObject().SetActive(!enabled);
}

// No destination is named here. The Loading scene works it out from the routing flags, which is
// why Start has to have set them by now.
void MainMenuHandler::PlayButtonClick() {
    GameManager::Instance->ChangeScene("Loading");
    MenuSound::click();
    AdPlacements::Instance->PlayBtnAd();
}

// Loads weapon selection directly, without the loading screen, so GameManager's routing flags stay
// as they were.
void MainMenuHandler::ONWeaponbtnClick() {
    MenuSound::click();
    engine::SceneManager::LoadScene("WeaponSelection");
}

// Swaps to the settings at once, without a pop-in. SettingBtn is the animated way to the same
// panel.
void MainMenuHandler::SettingsButtonClick() {
    AdPlacements::Instance->MainMenuBigBanner(true);
    MenuSound::click();
    SettingPanel->SetActive(true);
    MainMenuPannel->SetActive(false);
    Socialmediabutton->SetActive(false);
    InfoPannel->SetActive(false);
    Logo->gameObject().SetActive(false);
    ChangeNamePannel->SetActive(false);
}

void MainMenuHandler::SettingBtn() {
    AdPlacements::Instance->MainMenuBigBanner(true);
    MenuSound::click();
    OnGameSettingPannelShow();
}

void MainMenuHandler::OnGameSettingPannelShow() {
    // The callback keeps its own Refs, because these locals are gone if it runs after this method
    // has returned. The main panel is hidden only inside the callback, so it stays up until then.
    Ref<MainMenuHandler> self(this);
    Ref<GameObject> panel = SettingPanel;
    transitions::bodyPopIn(*panel, [self, panel] {
        required<SettingPannelHandler>(*panel).OnSettingPannelOpen();
        self->MainMenuPannel->SetActive(false);
    });
}

// One close handler serves the settings, info and share panels. It does not ask which one was
// open, as hiding a hidden panel changes nothing. The name, tutorial, leaderboard and exit panels
// are not touched here.
void MainMenuHandler::Cross() {
    Logo->gameObject().SetActive(true);
    MainMenuPannel->SetActive(true);
    // The share panel hid the gear; closing it brings the gear back.
    SettingButton->SetActive(true);
    SettingPanel->SetActive(false);
    InfoPannel->SetActive(false);
    Socialmediabutton->SetActive(false);
    AdPlacements::Instance->MainMenuBigBanner(false);
}

// The main panel and the logo stay up behind the share buttons; only the gear gives way, and it
// stays hidden until Cross runs.
void MainMenuHandler::ShareButtonClick() {
    MenuSound::click();
    Socialmediabutton->SetActive(true);
    SettingButton->SetActive(false);
    InfoPannel->SetActive(false);
    ChangeNamePannel->SetActive(false);
}

void MainMenuHandler::Fb() {
    engine::Application::OpenURL(FacebookPage);
}

void MainMenuHandler::Twitter() {
    engine::Application::OpenURL(TwitterPage);
}

void MainMenuHandler::YouTube() {
    engine::Application::OpenURL(YoutubePage);
}

void MainMenuHandler::Privacy() {
    engine::Application::OpenURL(PrivacyPolicy);
}

void MainMenuHandler::MoreGamesButtonClick() {
    MenuSound::click();
    engine::Application::OpenURL(MoreAppAndriod);
}

void MainMenuHandler::RateUsButtonClick() {
    engine::Application::OpenURL(RateUsAndriod);
}

void MainMenuHandler::TutorialButtonClick() {
    TutorialPannel->SetActive(true);
}

void MainMenuHandler::InfoButtonClick() {
    MenuSound::click();
    // The panel is activated before the pop-in starts, and the other panels are hidden first so
    // that nothing lies under it while it grows.
    InfoPannel->SetActive(true);
    MainMenuPannel->SetActive(false);
    SettingPanel->SetActive(false);
    Socialmediabutton->SetActive(false);
    ChangeNamePannel->SetActive(false);
    // The panel stands lower than the title's letters reach, to pass under the top right
    // banner: the title goes while it shows. It is too wide for the big banner beside it on a
    // 16:9 or 4:3 screen.
    Logo->gameObject().SetActive(false);
    AdPlacements::Instance->HideBigBanner();
    Ref<GameObject> panel = InfoPannel;
    // The lookup is made on the panel object itself, so InfoPannelHandler has to sit there and not
    // on a child.
    transitions::bodyPopIn(*panel,
                           [panel] { required<InfoPannelHandler>(*panel).OnInfoPannelOpen(); });
}

// Hides only the main panel, leaving the logo and the other panels as they are. The banner is
// requested through its own exit call, not the one the settings use.
void MainMenuHandler::ExitButtonClick() {
    MenuSound::click();
    ExitPanel->SetActive(true);
    MainMenuPannel->SetActive(false);
    AdPlacements::Instance->ExitBigBanner(true);
    Ref<GameObject> panel = ExitPanel;
    transitions::bodyPopIn(*panel,
                           [panel] { required<ExitPannelHandler>(*panel).OnExitPannelOpen(); });
}

void MainMenuHandler::OnClickExitYes() {
    MenuSound::click();
    engine::Application::Quit();
}

// Only the logo makes room for the name panel; the main panel stays active behind it.
void MainMenuHandler::ChangeNameButtonClick() {
    MenuSound::click();
    ChangeNamePannel->SetActive(true);
    Logo->gameObject().SetActive(false);
}

void MainMenuHandler::UpdatePlayerName(const std::string& playerName) {
    // The record only ever holds a name that can be saved and shown.
    std::string name = player_name::clean(playerName);
    // The label, the record and the stored preference all take the cleaned name, never the raw
    // input, so the three cannot differ.
    NameText->text = name;
    GameData& data = required(Gdata);
    data.PlayerName = name;
    // Without this flag showStoredName would skip the name the next time the menu starts.
    data.SetPlayerName = true;
    engine::PlayerPrefs::SetString(PersistentDataManager::kNameKey, name);
}

// The view is shown through its parent, because an object under an inactive parent stays hidden
// whatever its own state. A view at the root of the scene has no parent, so that case is logged
// and nothing opens.
void MainMenuHandler::LeaderBoardButtonClick() {
    engine::GameObject* parent = LeaderBoardPannel->transform().parent();
    if (!parent) {
        engine::Log::error("MainMenuHandler: the leaderboard view has no parent to show");
        return;
    }
    parent->SetActive(true);
}

// Only makes the button respond to presses; opening the view is left to LeaderBoardButtonClick.
void MainMenuHandler::OnLeaderboardReadyToShow() {
    LeaderboardButton->interactable = true;
}

void MainMenuHandler::EffectsEnable() {
    bool old = effectStatus;
    effectStatus = !effectStatus;
    showPair(*EffectsButton, *EffectButtonDisable, !old);
    MenuSound::setEffectsEnabled(effectStatus);
    engine::Log::info("Effects Status", effectStatus ? "True" : "False");
}

void MainMenuHandler::MusicEnable() {
    bool old = musicStatus;
    musicStatus = !musicStatus;
    showPair(*MusicButton, *MusicButtonDisable, !old);
    MenuSound::setMusicEnabled(musicStatus);
    engine::Log::info("Music Status", musicStatus ? "True" : "False");
}
