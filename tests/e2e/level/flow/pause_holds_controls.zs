# Nothing of play acts under the pause: fire, a weapon key, reload, the look and the walk all do
# nothing while the level is held, and nothing they asked for happens on resume. The hold starts
# the moment the pause is asked for, in bullet time too.
pref GameData "{\"LevelCompleted\":1,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,true,false,false,false],\"Coins\":0}"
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
wait 2.5
set WeaponBehavior[0].bulletsLeft 20

press UIManager.PauseButton
expect GameManager.GamePaused == true
expect timescale 0.0001
down Fire
down Forward
frames 2
expect InputControl.fireHold == false
expect InputControl.moveY == 0
up Fire
up Forward
hold "Select Weapon 2" 0.05
hold Reload 0.05
hold "Melee Attack" 0.05
wait 1
expect WeaponBehavior[0].bulletsLeft == 20
expect WeaponBehavior[0].reloading == false
press UIManager.OnGameResume
wait 1
expect PlayerWeapons.currentWeapon == 0
expect WeaponBehavior[0].bulletsLeft == 20
expect WeaponBehavior[0].reloading == false

# In bullet time the pause holds the level in the frame it is asked for.
set FPSPlayer.bulletTimeActive true
until timescale 0.35 within 1
press UIManager.PauseButton
expect GameManager.GamePaused == true
expect timescale 0.0001
wait 1
press UIManager.OnGameResume
set FPSPlayer.bulletTimeActive false
until timescale 1 within 1
expect nolog "Exception"
