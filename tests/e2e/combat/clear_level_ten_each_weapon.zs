# Level 10, 26 zombies, cleared five times by a player who only turns to the nearest zombie,
# fires and walks toward it: once with the starting rifle and once with each weapon bought in
# the armoury. Magazines the fallen leave and the level's ammunition boxes keep every gun fed.
pref GameData "{\"LevelCompleted\":9,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,true,true,true,true],\"Coins\":0}"
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.RewardedVideo false
until scene MainMenu within 11
frames 1
set GameManager.SelectedLevel 10

# The starting rifle.
set GameManager.Gdata.WeaponSelected 0
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 1
expect PlayerWeapons.currentWeapon == 0
expect EnemyHandler.totalEnemies == 26
repeat 240
  aim-nearest-enemy
  down Forward
  hold Fire 0.1
  up Forward
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
end
expect EnemyHandler.enemykiled == 26
expect UIManager.LevelCompletePannel.active == true
expect FPSPlayer.hitPoints > 0

# The m4.
set GameManager.Gdata.WeaponSelected 1
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 1
expect PlayerWeapons.currentWeapon == 1
expect EnemyHandler.totalEnemies == 26
repeat 240
  aim-nearest-enemy
  down Forward
  hold Fire 0.1
  up Forward
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
end
expect EnemyHandler.enemykiled == 26
expect UIManager.LevelCompletePannel.active == true
expect FPSPlayer.hitPoints > 0

# The sniper rifle: one press a shot.
set GameManager.Gdata.WeaponSelected 2
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 1
expect PlayerWeapons.currentWeapon == 2
expect EnemyHandler.totalEnemies == 26
repeat 240
  aim-nearest-enemy
  down Forward
  hold Fire 0.1
  up Forward
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
end
expect EnemyHandler.enemykiled == 26
expect UIManager.LevelCompletePannel.active == true
expect FPSPlayer.hitPoints > 0

# The shotgun: one press a shot.
set GameManager.Gdata.WeaponSelected 3
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 1
expect PlayerWeapons.currentWeapon == 3
expect EnemyHandler.totalEnemies == 26
repeat 240
  aim-nearest-enemy
  down Forward
  hold Fire 0.1
  up Forward
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
end
expect EnemyHandler.enemykiled == 26
expect UIManager.LevelCompletePannel.active == true
expect FPSPlayer.hitPoints > 0

# The mp5.
set GameManager.Gdata.WeaponSelected 4
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 1
expect PlayerWeapons.currentWeapon == 4
expect EnemyHandler.totalEnemies == 26
repeat 240
  aim-nearest-enemy
  down Forward
  hold Fire 0.1
  up Forward
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
  aim-nearest-enemy
  hold Fire 0.15
  frames 1
end
expect EnemyHandler.enemykiled == 26
expect UIManager.LevelCompletePannel.active == true
expect FPSPlayer.hitPoints > 0
expect nolog "Exception"
