# Every screen and panel of the menus as a player reaches them, checked at the run's screen size:
# no text or tap target overlaps another, no text spills out of its box, every tap target lies on
# the screen and inside its safe area, and no text is drawn too small to read. The suite runs it at
# 16:9, at 20:9, at a 4:3 tablet and at a phone with a notch; layout_screens_level.zs goes on from
# the play button.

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
