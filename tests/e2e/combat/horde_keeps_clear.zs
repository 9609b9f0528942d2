# A minute among level 10's chasing horde with a player who cannot die and keeps walking into
# the nearest zombie: no zombie's centre ever comes inside the player's capsule (so the camera
# never sits in a zombie) and no two zombies stand inside each other.
pref GameData "{\"LevelCompleted\":9,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,false,false,false],\"Coins\":0}"
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
until scene MainMenu within 11
frames 1
set GameManager.SelectedLevel 10
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
frames 1
set FPSPlayer.invulnerable true
hold Forward 3
repeat 150
  aim-nearest-enemy
  hold Forward 0.3
  enemy-spacing
  frames 6
  enemy-spacing
end
expect count EnemyScript == 26
expect FPSPlayer.hitPoints == 100
expect log "ApplyDamage"
expect nolog "Exception"
