# Stored text that is not JSON: the load is abandoned with an error, the record keeps its
# initial values and the next save replaces the text.
pref GameData "{\"Coins\":120,\"CheckUnlockWeapon\":[true,true"
frames 1
expect log "GameData in the store could not be read"
expect GameManager.Gdata.Coins == 0
expect GameManager.Gdata.CheckUnlockWeapon[0] == true
expect GameManager.Gdata.CheckUnlockWeapon[4] == false
call PersistentDataManager.SaveData
expect pref GameData == "{\"LevelCompleted\":0,\"WeaponSelected\":0,\"CheckUnlockWeapon\":[true,false,false,false,false],\"TotalScores\":0,\"Coins\":0,\"Gems\":0,\"PlayerName\":null,\"SetPlayerName\":false,\"LevelStars\":[],\"LevelBestSeconds\":[]}"
until scene MainMenu within 11
