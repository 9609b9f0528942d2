# Level 1 entered through the route from the main menu: the player skips the intro, turns to
# the nearest zombie and fires, again and again, until every zombie of the level is down. The
# kill count reaches the level's total and the level complete panel follows.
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
frames 1
repeat 30
  aim-nearest-enemy
  hold Fire 0.3
end
