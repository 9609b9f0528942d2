# Level 1 through the menus. Markers to the zombies stay hidden while the level is full and
# kills come; they show after half a minute without a kill, and again once three are left.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 6
frames 1
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 6
frames 1
press LevelSelectionHandler.LevelButtonPressed 1
until scene PlayScene within 8
frames 2
press UIManager.Skip
# Zombies find a player who waits: the markers are what is watched here, so the player holds.
set FPSPlayer.invulnerable true
frames 2
expect ZombieFinder.showing == false
wait 29
expect ZombieFinder.showing == false
wait 2
expect ZombieFinder.showing == true
expect ZombieFinder.shownCount == 6
expect layout-clean
# The horde has gathered round the waiting player: a few bursts leave three or fewer.
repeat 9
  aim-nearest-enemy
  hold Fire 0.3
end
expect EnemyHandler.enemykiled >= 5
expect ZombieFinder.showing == true
expect ZombieFinder.shownCount <= 3
expect layout-clean
