# Every screen and panel as a player reaches them, checked at the run's screen size: no text or
# tap target overlaps another, no text spills out of its box, and every tap target lies on the
# screen and inside its safe area, and no text is drawn too small to read. The suite runs it at
# 16:9, at 20:9, at a 4:3 tablet and at a phone with a notch.

# Ads are switched off, as their remote settings can; the first loading screen, its tip on its
# plate.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
frames 1
expect layout-clean
until scene MainMenu within 15
wait 2
expect layout-clean

press MainMenuHandler.SettingBtn
wait 2
expect layout-clean
press ControlSettingsHandler.OpenControls
wait 1
expect layout-clean
press ControlSettingsHandler.CloseControls
wait 1
press MainMenuHandler.InfoButtonClick
wait 2
expect layout-clean
press InfoPannelHandler.OnInfoPannelClose
wait 2
expect layout-clean

press MainMenuHandler.TutorialButtonClick
wait 2
expect layout-clean
press TutorialPannelHandler.TutorialCloseBtnClick
wait 2

press MainMenuHandler.ChangeNameButtonClick
wait 2
expect layout-clean
press ChangeNameHandler.CloseNamePannel
wait 2

press MainMenuHandler.LeaderBoardButtonClick
wait 2
expect layout-clean
press LocalLeaderboard.Close
wait 2

# The back key's dialog.
key escape
wait 2
expect layout-clean
press ExitPanel.No
wait 2

press MainMenuHandler.ShareButtonClick
wait 2
expect layout-clean
press MainMenuHandler.Cross
wait 2

press MainMenuHandler.ExitButtonClick
wait 2
expect layout-clean
press ExitPannelHandler.OnExitPannelClose
wait 2
expect layout-clean

press MainMenuHandler.PlayButtonClick
until scene Loading within 5
frames 2
expect layout-clean
until scene WeaponSelection within 15
wait 2
expect layout-clean
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 15
wait 2
expect layout-clean
press LockedLevelHint.Explain 4
wait 1
expect layout-clean
press LockedLevelHint.ExplainHorde
wait 1
expect layout-clean

press LevelSelectionHandler.LevelButtonPressed
until scene Loading within 5
frames 2
expect layout-clean
until scene PlayScene within 15
frames 2
expect layout-clean
press UIManager.Skip
wait 2
expect layout-clean
press UIManager.PauseButton
wait 2
expect layout-clean
press UIManager.OnGameResume
wait 2
# The player waits at the start until the time runs out: the offer of more time, then, declined,
# the level failed panel. The patrol finds a player who waits; spared its blows, this one lasts.
set FPSPlayer.invulnerable true
until UIManager.WatchVideoPannel.active == true within 190
wait 1
expect layout-clean
press WatchVideoHandler.NoThanksBtnClicked
wait 2
expect layout-clean
press UIManager.OnRestartLevel
until scene PlayScene within 15
frames 2
press UIManager.Skip
wait 2
call UIManager.OnLevelCompletePannelShow
wait 3
expect layout-clean
