# The armoury's slots show each weapon's state: locked ones under a lock, the chosen one starred,
# the one in view lit; buying a weapon lifts its lock, and the star follows the choice.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.Gdata.Coins 100000
call GameManager.ChangeScene "WeaponSelection"
frames 2
expect WeaponSlotStates.locks[0].active == false
expect WeaponSlotStates.chosen[0].active == true
expect WeaponSlotStates.locks[1].active == true
expect WeaponSlotStates.chosen[1].active == false

press WeaponSelectionHandler.ToggleLeft 1
frames 1
press WeaponSelectionHandler.Unlock
frames 1
expect WeaponSlotStates.locks[1].active == false
expect WeaponSlotStates.chosen[1].active == false
set GameManager.Gdata.WeaponSelected 1
frames 1
expect WeaponSlotStates.chosen[1].active == true
expect WeaponSlotStates.chosen[0].active == false
