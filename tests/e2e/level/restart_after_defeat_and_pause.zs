# A restart from the pause after a long stay on the failed panel and a try again: the player
# looks round and walks over the failed panel for 80 s, tries again, plays 25 s ending on a
# reload, pauses and restarts. The level comes back afresh (its clock, its kills, the weapon
# ready) and its clock runs once the intro is skipped.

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
set GameManager.SelectedLevel 4
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 30
call FPSPlayer.ApplyDamage 1000
until UIManager.LevelFailedPannel.active == true within 3

repeat 40
  axis "Mouse X" 0.8
  hold Forward 0.5
  axis "Mouse X" -0.6
  hold Back 0.5
  axis "Mouse X" 0
  frames 60
end
expect UIManager.LevelFailedPannel.active == true
press UIManager.OnRestartLevel
frames 2
press UIManager.Skip
frames 30
expect timescale 1

repeat 12
  axis "Mouse X" 0.3
  hold Forward 1
  axis "Mouse X" 0
  hold Fire 1
end
hold Reload 0.1
hold Pause 0.05
frames 90
expect timescale 0.0001
expect WeaponBehavior.reloading == true
press UIManager.OnRestartLevel
frames 2
expect UIManager.PausePannel.active == false
expect EnemyHandler.enemykiled == 0
press UIManager.Skip
frames 1
expect TimerScript.secondsPlayed <= 1
expect WeaponBehavior.shotsFired == 0
wait 3
expect timescale 1
expect TimerScript.secondsPlayed >= 3
expect WeaponBehavior.reloading == false
hold Fire 0.3
expect WeaponBehavior.shotsFired > 0
