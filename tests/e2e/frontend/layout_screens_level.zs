# The screens from the play button on, through a level's panels, checked as layout_screens_menus.zs
# checks the menus' and at the same screen sizes.

# Ads are switched off, as their remote settings can.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
frames 1
until scene MainMenu within 15
wait 2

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
# The player waits at the start until the time runs out (its last seconds): the offer of more time,
# then, declined, the level failed panel. The patrol finds a player who waits; spared its blows,
# this one lasts.
set FPSPlayer.invulnerable true
set TimerScript.timeLeft 2
until UIManager.WatchVideoPannel.active == true within 10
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
