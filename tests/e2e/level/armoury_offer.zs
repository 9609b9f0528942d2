# The level complete panel points to the shop: with the coins for the armoury's next weapon, an
# ARMOURY button stands beside NEXT LEVEL and leads to the weapon screen; short of them, or with
# every weapon owned, there is none.

# Every interstitial and the rewarded video are switched off: none takes the focus, so the
# level's clock is the level flow's own.
pref GameData "{\"LevelCompleted\":3,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,true,false,false,false],\"Coins\":400}"
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false

# 400 coins, the sniper rifle next at 2,500: no offer, NEXT LEVEL alone.
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
call UIManager.OnLevelCompletePannelShow
until FinishPannelHandler.next.scale >= 1 within 2
expect FinishPannelHandler.armoury.active == false

# Enough for it: the offer shows, and it opens the weapon screen.
set GameManager.Gdata.Coins 2600
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
call UIManager.OnLevelCompletePannelShow
until FinishPannelHandler.armoury.scale >= 1 within 3
expect FinishPannelHandler.armoury.active == true
press UIManager.OnArmouryButtonClick
until scene WeaponSelection within 10

# Every weapon owned: nothing left to buy, however many coins.
set GameManager.Gdata.CheckUnlockWeapon[2] true
set GameManager.Gdata.CheckUnlockWeapon[3] true
set GameManager.Gdata.CheckUnlockWeapon[4] true
set GameManager.Gdata.Coins 90000
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
call UIManager.OnLevelCompletePannelShow
until FinishPannelHandler.next.scale >= 1 within 2
expect FinishPannelHandler.armoury.active == false
expect nolog "Exception"
