# The first time-out: 00:00 for a second, then the watch-video offer at time scale 0. A watched
# video closes it, sets the timer to a full minute and resumes the level; the next time-out fails
# the level at once, with no second offer, and the time scale stays 1.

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
set GamePlayHandler.GameLevel[0].LevelTime 3
press UIManager.Skip
frames 1
expect TimerScript.text.text == "00:02"
wait 2.1
expect TimerScript.text.text == "00:00"
expect UIManager.WatchVideoPannel.active == false
expect timescale 1
wait 1
expect UIManager.WatchVideoPannel.active == true
expect timescale 0
expect audiopause on
expect TimerScript.check == false

# The offer opens on real time although the level is frozen.
wait 0.85
expect WatchVideoHandler.Pannel.scale == 1
expect WatchVideoHandler.WatchVideoBtn.scale == 1
expect WatchVideoHandler.NoThanksBtn.scale == 1

# Rewarded videos are switched off: the watch button says so and takes no press; the offer
# stays open.
expect WatchVideoHandler.WatchVideoCaption.text == "No video right now"
expect WatchVideoHandler.WatchVideoBtn.interactable == false
wait 1
expect UIManager.WatchVideoPannel.active == true
expect timescale 0

# The ad side reports a watched video.
call AdPlacements.OnWatchVideoReward
wait 0.7
expect UIManager.WatchVideoPannel.active == true
wait 0.15
expect UIManager.WatchVideoPannel.active == false
expect timescale 1
expect audiopause off
expect TimerScript.text.text == "00:59"
expect TimerScript.timeLeft == 59

set TimerScript.timeLeft 1
wait 2.1
expect UIManager.LevelFailedPannel.active == true
expect UIManager.WatchVideoPannel.active == false
expect timescale 1
