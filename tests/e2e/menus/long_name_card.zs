# The widest legal name, 20 W's, fits the main menu's name card, on two lines where it needs them,
# and covers nothing.
pref GameData "{\"LevelCompleted\":10,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,false,false,false],\"Coins\":0,\"PlayerName\":\"WWWWWWWWWWWWWWWWWWWW\",\"SetPlayerName\":true}"
frames 1
until scene MainMenu within 15
wait 2
expect MainMenuHandler.NameText.text == "WWWWWWWWWWWWWWWWWWWW"
expect layout-clean
