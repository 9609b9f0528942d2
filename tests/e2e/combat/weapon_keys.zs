# The number keys name the armoury's weapons 1 to 5 and draw one only when it is owned; next and
# previous cycle through the owned weapons and come back to the starting rifle, which is never
# lost. Owned here: the rifle (1), the sniper rifle (3) and the mp5 (5).
pref GameData "{\"LevelCompleted\":1,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,true,false,true],\"Coins\":0}"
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
expect PlayerWeapons.currentWeapon == 0
expect PlayerWeapons.weaponIcon.icon == "weapon_ak47"

# control pressed                 weapon in hand after it
hold "Select Weapon 2" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 0
hold "Select Weapon 3" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 2
hold "Select Weapon 1" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 0
hold "Select Weapon 5" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 4
hold "Select Weapon 4" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 4
hold "Select Weapon 0" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 4
hold "Select Next Weapon" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 0
hold "Select Next Weapon" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 2
hold "Select Previous Weapon" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 0
hold "Select Previous Weapon" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 4
hold "Select Weapon 1" 0.05
wait 0.4
expect PlayerWeapons.currentWeapon == 0
expect PlayerWeapons.weaponOrder[0].active == true
expect WeaponBehavior.weaponId == "ak47"
expect PlayerWeapons.weaponIcon.icon == "weapon_ak47"
hold "Select Weapon 3" 0.05
wait 0.4
expect PlayerWeapons.weaponIcon.icon == "weapon_sniper"
expect nolog "Exception"
