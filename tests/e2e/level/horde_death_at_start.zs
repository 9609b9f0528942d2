# A death in the horde arena's first frame, before the horde has taken the level's reports over,
# still ends the run: the result shows, the run is settled, and the way back to the menu is there.
frames 1
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
set GameManager.SelectedLevel 1
set GameManager.HordeRun true
call GameManager.ChangeScene "PlayScene"
frames 1
call FPSPlayer.ApplyDamage 1000
frames 1
until log "Horde over" within 0.1
press UIManager.Skip
until HordeMode.resultPanel.active == true within 4
expect HordeMode.killsText.text == "0"
expect UIManager.LevelFailedPannel.active == false
press UIManager.OnMainMenuButtonClick
until scene MainMenu within 8
expect nolog "Exception"
