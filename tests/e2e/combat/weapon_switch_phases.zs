# A switch puts the weapon in hand away for 0.2 s before it draws the next. A reload that starts
# in that time is cancelled with the holster, so the weapon comes back able to fire and reload;
# a weapon key pressed during the put-away takes over the switch, so the last key pressed wins.
# Owned here: the rifle (1) and the m4 (2).
pref GameData "{\"LevelCompleted\":1,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,true,false,false,false],\"Coins\":0}"
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
until scene MainMenu within 11
frames 1
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
until scene PlayScene within 8
frames 2
press UIManager.Skip
wait 2.5
expect WeaponBehavior[0].weaponId == "ak47"
expect PlayerWeapons.currentWeapon == 0

# Fire held on the last round and 2 pressed: the automatic reload starts during the put-away.
set WeaponBehavior[0].bulletsLeft 1
down Fire
frames 1
expect WeaponBehavior[0].reloading == true
hold "Select Weapon 2" 0.05
up Fire
wait 0.4
expect PlayerWeapons.currentWeapon == 1
hold "Select Weapon 1" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 0
expect WeaponBehavior[0].reloading == false
expect WeaponBehavior[0].bulletsLeft == 0
# Fire on the empty magazine reloads it.
hold Fire 0.05
expect WeaponBehavior[0].reloading == true
wait 2.5
expect WeaponBehavior[0].reloading == false
expect WeaponBehavior[0].bulletsLeft == 30

# R during the put-away, then back: R reloads again.
set WeaponBehavior[0].bulletsLeft 10
hold "Select Weapon 2" 0.05
hold Reload 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 1
hold "Select Weapon 1" 0.05
wait 0.4
expect WeaponBehavior[0].reloading == false
hold Reload 0.05
expect WeaponBehavior[0].reloading == true
wait 2.5
expect WeaponBehavior[0].bulletsLeft == 30

# keys pressed within one put-away     weapon in hand after it
hold "Select Weapon 2" 0.05
hold "Select Weapon 1" 0.05
wait 0.5
expect PlayerWeapons.currentWeapon == 0
hold "Select Weapon 2" 0.05
hold "Select Weapon 1" 0.05
hold "Select Weapon 2" 0.05
wait 0.5
expect PlayerWeapons.currentWeapon == 1
hold "Select Next Weapon" 0.05
frames 1
hold "Select Next Weapon" 0.05
wait 0.5
expect PlayerWeapons.currentWeapon == 1
expect PlayerWeapons.weaponOrder[0].active == false
expect PlayerWeapons.weaponOrder[1].active == true
expect nolog "Exception"
