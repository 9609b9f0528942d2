# Main menu from a level: the routing flags are reset so that the next play from the main menu
# leads through the loading screen to the weapon screen, not back into a level.

# Every interstitial and the rewarded video are switched off: none takes the focus, so the
# level's clock is the level flow's own.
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
frames 1
press UIManager.PauseButton
until PausePannelHandler.MainMenu.scale >= 1 within 2

mark
press UIManager.OnMainMenuButtonClick
expect GameManager.CheckMainMenutoGunSelection == true
expect GameManager.Firsttimecheck == false
expect GameManager.CheckGunSelectiontoLevel == false
expect timescale 1
expect audiopause off
expect journal "ads Banners HideBigBanner"
until scene MainMenu within 1

press MainMenuHandler.PlayButtonClick
until scene Loading within 2
until scene WeaponSelection within 10
