# Victory: a second after the kill total, the level complete panel with the coin award; its
# frame grows, then coin, next, main menu and restart pop in on real time, and the level freezes
# 1.25 s after the panel opened. A first win of the level raises and saves the progress.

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
pref LevelReached int:2
set GameManager.Gdata.LevelCompleted 2
set GameManager.Gdata.Coins 100
set GameManager.SelectedLevel 3
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1

set EnemyHandler.enemykiled 7
mark
call UIManager.DelayLevelComplete
wait 0.9
expect UIManager.LevelCompletePannel.active == false
until UIManager.LevelCompletePannel.active == true within 0.2
expect GameManager.Gdata.Coins == 100
expect audiopause on
expect UIManager.fpsweapon.active == false
expect UIManager.visiblBody.active == false
expect GameManager.Gdata.LevelCompleted == 3
expect pref LevelReached == 3
expect log "GameData saved to the store: {\"LevelCompleted\":3"

# The panel's first frame pays 50 coins per counted kill and saves.
mark
frames 1
expect GameManager.Gdata.Coins == 450
expect FinishPannelHandler.CoinText.text == "350"
expect log "\"Coins\":450"

until FinishPannelHandler.panel.scale >= 1 within 0.4
expect timescale 1
expect log "LEVEL COMPLETE"
expect journal "analytics design \"Level Completed:\" 3"
until FinishPannelHandler.CoinImage.scale >= 1 within 0.4
expect FinishPannelHandler.next.scale < 1
expect FinishPannelHandler.MainMenu.scale == 0
until FinishPannelHandler.next.scale >= 1 within 0.4
expect FinishPannelHandler.MainMenu.scale < 1
expect FinishPannelHandler.Restart.scale == 0
until FinishPannelHandler.MainMenu.scale >= 1 within 0.4
expect FinishPannelHandler.Restart.scale < 1
expect timescale 1
until FinishPannelHandler.Restart.scale >= 1 within 0.4
expect timescale 0
