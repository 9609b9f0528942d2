# A won level is marked in the progress record and on the level screen: three stars for a quick
# win at full health, its time of play; a slower, hurt replay keeps the better marks.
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
wait 5.5
call UIManager.OnLevelCompletePannelShow
# The clock's running second counts: 5.5 s of play is 6 seconds begun.
expect log "Level 1 won with 3 stars in 6 s"
expect GameManager.Gdata.LevelStars[0] == 3
expect GameManager.Gdata.LevelBestSeconds[0] == 6
expect log "GameData saved to the store"
wait 3

# A replay: hurt below half and slower; the record keeps the earlier marks.
press UIManager.OnRestartLevel
until scene PlayScene within 5
frames 2
press UIManager.Skip
call FPSPlayer.ApplyDamage 60
wait 8.5
call UIManager.OnLevelCompletePannelShow
expect log "Level 1 won with 2 stars in 9 s"
expect GameManager.Gdata.LevelStars[0] == 3
expect GameManager.Gdata.LevelBestSeconds[0] == 6

# The level screen shows the marks on the won level's card.
call GameManager.ChangeScene "LevelSelection"
frames 2
expect LevelSelectionHandler.LevelMarks[0].text == "★★★ 0:06"
expect LevelSelectionHandler.LevelMarks[1].text == ""
