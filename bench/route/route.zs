# The player's shortest path from launch to play: the start-up screen, Play, the armoury's
# confirm, the first level's button, and a few frames of the level.
until scene MainMenu within 15
press MainMenuHandler.PlayButtonClick
until scene WeaponSelection within 15
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 15
frames 1
press LevelSelectionHandler.LevelButtonPressed
until scene PlayScene within 15
frames 3
quit
