# A pause pressed just before a won level's panel opens: the win has settled the attempt, so
# the pause stays shut, the level complete panel opens a second after the last kill and its
# buttons pop in and take a finger's press.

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

set EnemyHandler.enemykiled 7
call CharacterDamage.EnemyDie 1
wait 0.85
press UIManager.PauseButton
expect UIManager.PausePannel.active == false
expect timescale 1
until UIManager.LevelCompletePannel.active == true within 0.3
until FinishPannelHandler.Restart.scale >= 1 within 1.5
expect UIManager.PausePannel.active == false
expect timescale 0
press UIManager.OnMainMenuButtonClick
until scene MainMenu within 2
