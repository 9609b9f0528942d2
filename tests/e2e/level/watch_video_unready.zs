# The time-out offer when no network has a rewarded video ready: a press on WATCH VIDEO asks for
# one and, finding none, greys the button with "No video right now" instead of doing nothing; a
# moment later the button offers itself again, and a press then plays the video that has loaded.
# NO THANKS works all along.

frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo true
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
set GamePlayHandler.GameLevel[0].LevelTime 3
press UIManager.Skip
until UIManager.WatchVideoPannel.active == true within 5
until WatchVideoHandler.WatchVideoBtn.scale >= 1 within 1
expect WatchVideoHandler.WatchVideoCaption.text == "WATCH VIDEO"
expect WatchVideoHandler.WatchVideoBtn.interactable == true

# Nothing has been loaded yet: the press finds no video.
mark
press WatchVideoHandler.WatchVideo
expect log "No rewarded video to show: the watch button waits"
expect WatchVideoHandler.WatchVideoCaption.text == "No video right now"
expect WatchVideoHandler.WatchVideoBtn.interactable == false
expect nojournal "event opened"
expect UIManager.WatchVideoPannel.active == true
expect timescale 0

# The button comes back once the wait is over, and the loaded video plays.
until WatchVideoHandler.WatchVideoBtn.interactable == true within 2
expect WatchVideoHandler.WatchVideoCaption.text == "WATCH VIDEO"
wait 1
press WatchVideoHandler.WatchVideo
until journal "event opened" within 2
ad finish
until UIManager.WatchVideoPannel.active == false within 2
expect TimerScript.timeLeft == 60
