# Held rifle fire kicks the view up a little and shakes it, never far, and once the trigger is
# let go the view is back on the aim the player held, unshaken, within half a second. Run at 60
# frames a second here and at 30 and 144 by the build's other runs of this script: the numbers
# are the same.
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
wait 2.5
expect PlayerWeapons.currentWeapon == 0
set CameraControl.pitch 4

hold Fire 2
expect WeaponBehavior.shotsFired >= 15
expect CameraControl.recoilPitch < -0.5
expect CameraControl.recoilPitch > -4
expect CameraControl.pitch == 4
wait 0.5
expect CameraControl.shake == 0
expect CameraControl.recoilPitch > -0.2
expect CameraControl.recoilYaw < 0.2
expect CameraControl.recoilYaw > -0.2
expect CameraControl.pitch == 4

# A sustained burst to the end of the magazine still stays near the held aim.
hold Fire 1.5
expect CameraControl.recoilPitch > -4
wait 0.5
expect CameraControl.recoilPitch > -0.2
expect nolog "Exception"
