# Level 1 through the menus: the player fires at the nearest zombie until two are left, then
# turns away from them; their markers wait at the right edge, clear of the buttons (taken at 33 s).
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
frames 2
expect ZombieFinder.showing == false
repeat 12
  aim-nearest-enemy
  hold Fire 0.3
end
hold Reload 0.2
wait 3
repeat 6
  aim-nearest-enemy
  hold Fire 0.3
end
expect EnemyHandler.enemykiled == 6
expect ZombieFinder.showing == true
expect ZombieFinder.shownCount == 2
expect layout-clean
axis "Mouse X" 20
frames 4
axis "Mouse X" 0
