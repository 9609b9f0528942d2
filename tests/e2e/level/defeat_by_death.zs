# Defeat by death: the level failed panel 2 s after the killing blow, its coins on the next
# frame, its elements in the order coin, main menu, restart on real time, and the level frozen a
# second after the panel opened.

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
set GameManager.Gdata.Coins 40
set GameManager.SelectedLevel 2
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
set EnemyHandler.enemykiled 3

call FPSPlayer.ApplyDamage 1000
wait 1.9
expect UIManager.LevelFailedPannel.active == false
expect timescale 1
until UIManager.LevelFailedPannel.active == true within 0.2
expect GameManager.Gdata.Coins == 40
expect audiopause on
mark
frames 1
expect GameManager.Gdata.Coins == 190
expect GameOverHandler.CoinText.text == "150"
expect log "GameData saved to the store"

until GameOverHandler.panel.scale >= 1 within 0.4
expect journal "analytics design \"Level Fail\" 2"
until GameOverHandler.CoinImage.scale >= 1 within 0.4
expect GameOverHandler.MainMenu.scale < 1
expect GameOverHandler.Restart.scale == 0
until GameOverHandler.MainMenu.scale >= 1 within 0.4
expect GameOverHandler.Restart.scale < 1
# The player side freezes the level a second after the panel opened.
wait 0.15
expect timescale 1
wait 0.15
expect timescale 0
until GameOverHandler.Restart.scale >= 1 within 0.4

# Main menu from the failed panel.
press UIManager.OnMainMenuButtonClick
until scene MainMenu within 1
frames 1
expect timescale 1
expect audiopause off
