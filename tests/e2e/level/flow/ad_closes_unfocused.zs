# A full-screen ad that closes while the window itself has lost the focus leaves the level held:
# the focus, not the order of the reports, decides. Cases: the pause's interstitial, and the
# rewarded video of the time-out offer.

frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.MenuButtonInterstitial false
# This case needs the pause's interstitial, which the bundled configuration leaves off.
set GameManager.MData.PauseButtonInterstitial true
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
set GamePlayHandler.GameLevel[0].LevelTime 12
press UIManager.Skip
# A first pause asks the networks for an ad, which is ready a second later.
wait 1
press UIManager.PauseButton
until PausePannelHandler.Resume.scale >= 1 within 1
press UIManager.OnGameResume
wait 2

mark
press UIManager.PauseButton
expect journal "ShowInterstitial"
until journal "event opened" within 1
expect timescale 0.0001
focus lost
ad close
frames 2
expect timescale 0.0001
expect UIManager.PausePannel.active == true
focus gained
until GameManager.GamePaused == true within 1
expect timescale 0.0001
until PausePannelHandler.Resume.scale >= 1 within 1
press UIManager.OnGameResume
expect timescale 1

set TimerScript.timeLeft 2
until UIManager.WatchVideoPannel.active == true within 4
until WatchVideoHandler.WatchVideoBtn.scale >= 1 within 1
press WatchVideoHandler.WatchVideo
wait 2
mark
press WatchVideoHandler.WatchVideo
until journal "event opened" within 2
focus lost
ad finish
wait 1
expect timescale 0.0001
expect UIManager.WatchVideoPannel.active == false
expect TimerScript.timeLeft == 60
focus gained
expect timescale 1
