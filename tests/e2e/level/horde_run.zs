# Every level won: the horde's button is open. A run in the arena where a player who cannot die
# keeps shooting the nearest zombie: each cleared wave brings a larger one from the edges. Then
# the player can die: the result shows the kills and the best, pays the coins, and leaves the
# levels' progress alone. A restart keeps the best, and a poorer second run does not lower it.
pref GameData "{\"LevelCompleted\":10,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,false,false,false],\"Coins\":0}"
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
until scene MainMenu within 15
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 6
frames 1
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 6
frames 1
press LevelSelectionHandler.HordeButtonPressed
until scene PlayScene within 8
frames 2
# The card tells of the waves, not of the level that lends the arena its place.
expect ObjectiveHandler._text.text == ObjectiveHandler.HordeDescription
expect ObjectiveHandler._text.text != ObjectiveHandler.ObjectiveDescriptions[9]
press UIManager.Skip
frames 1
expect GameManager.HordeRun == true
expect HordeMode.wave == 1
expect HordeMode.spawned == 26
expect HordeMode.waveText.text == "WAVE 1"

set FPSPlayer.invulnerable true
repeat 540
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
end
expect HordeMode.wave >= 3
expect HordeMode.waveSize > 38
expect HordeMode.spawned > 64
# Of all those kills only the newest bodies and blood marks are still on the ground.
expect count DeadBody > 0
expect count DeadBody <= 24
expect count GroundMark > 0
expect count GroundMark <= 64
expect UIManager.LevelCompletePannel.active == false
expect nolog "LEVEL COMPLETE"

# The run is settled at the killing blow: its best and coins are stored before the result shows,
# even when the app loses the focus at once and the panel's delay does not run.
set FPSPlayer.invulnerable false
until FPSPlayer.hitPoints < 1 within 60
until log "Horde over" within 0.1
focus lost
wait 5
expect HordeMode.resultPanel.active == false
expect pref HordeBest == EnemyHandler.enemykiled
expect GameManager.Gdata.Coins > 3200
focus gained
until HordeMode.resultPanel.active == true within 3
expect layout-clean
expect UIManager.LevelFailedPannel.active == false
expect HordeMode.best == EnemyHandler.enemykiled
expect pref HordeBest == EnemyHandler.enemykiled
expect HordeMode.killsText.text == HordeMode.bestText.text
expect GameManager.Gdata.Coins > 3200
expect GameManager.Gdata.LevelCompleted == 10
expect log "Horde over"

press UIManager.OnRestartLevel
frames 2
expect scene PlayScene
expect HordeMode.best > 64
expect HordeMode.wave == 1
press UIManager.Skip
frames 1
until FPSPlayer.hitPoints < 1 within 60
until HordeMode.resultPanel.active == true within 3
expect HordeMode.killsText.text == "0"
expect HordeMode.best > 64
expect pref HordeBest > 64
expect GameManager.Gdata.LevelCompleted == 10
press UIManager.OnMainMenuButtonClick
until scene MainMenu within 8
expect GameManager.Gdata.LevelCompleted == 10
expect nolog "Exception"
