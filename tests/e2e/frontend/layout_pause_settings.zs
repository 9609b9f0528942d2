# The level's panels that hold the game: the pause with its SETTINGS, the settings and the
# CONTROLS page over it, and the time-up offer whose watch button says no video can be shown;
# each checked at the run's screen size and density as layout_screens does.

frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
wait 2
press UIManager.PauseButton
wait 2
expect layout-clean
press PauseSettings.OpenSettings
wait 1
expect layout-clean
press ControlSettingsHandler.OpenControls
wait 1
expect layout-clean
press ControlSettingsHandler.CloseControls
press PauseSettings.CloseSettings
press UIManager.OnGameResume
wait 1

set GamePlayHandler.GameLevel[0].LevelTime 2
set TimerScript.timeLeft 2
until UIManager.WatchVideoPannel.active == true within 5
wait 1
expect WatchVideoHandler.WatchVideoBtn.interactable == false
expect layout-clean
