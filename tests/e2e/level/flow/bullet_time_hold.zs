# Bullet time leaves the pause and a lost focus alone: the level holds at 0.0001 for as long as
# the pause lasts (a lost focus opens it), and bullet time eases on once play resumes.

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
set FPSPlayer.bulletTimeActive true
until timescale 0.35 within 1

press UIManager.PauseButton
expect GameManager.GamePaused == true
expect timescale 0.0001
set TimerScript.text.text "held"
wait 5
expect timescale 0.0001
expect TimerScript.text.text == "held"
press UIManager.OnGameResume
expect timescale 1
until timescale 0.35 within 1

# A lost focus pauses the level with its panel open; on resume bullet time goes on.
focus lost
expect timescale 0.0001
# The clock runs on real time through bullet time, so it ticked since the pause; it stops here.
set TimerScript.text.text "held"
wait 5
expect timescale 0.0001
expect TimerScript.text.text == "held"
focus gained
expect timescale 0.0001
expect UIManager.PausePannel.active == true
press UIManager.OnGameResume
expect timescale 1
until timescale 0.35 within 1

set FPSPlayer.bulletTimeActive false
until timescale 1 within 1
