# A stored record loads every member it holds, unknown members aside; a save writes the whole
# record back as compact JSON, the name included.
pref GameData "{\"Gems\":9,\"LevelCompleted\":3,\"WeaponSelected\":1,\"CheckUnlockWeapon\":[true,true,false,false,false],\"TotalScores\":500,\"Coins\":240,\"PlayerName\":\"Stored\",\"SetPlayerName\":true,\"Version\":2}"
frames 1
expect log "GameData loaded from the store"
expect GameManager.Gdata.LevelCompleted == 3
expect GameManager.Gdata.WeaponSelected == 1
expect GameManager.Gdata.CheckUnlockWeapon[1] == true
expect GameManager.Gdata.Coins == 240
expect GameManager.Gdata.TotalScores == 500
expect GameManager.Gdata.Gems == 9
expect GameManager.Gdata.PlayerName == "Stored"
expect GameManager.Gdata.SetPlayerName == true

set GameManager.Gdata.Coins 300
call PersistentDataManager.SaveData
expect pref GameData == "{\"LevelCompleted\":3,\"WeaponSelected\":1,\"CheckUnlockWeapon\":[true,true,false,false,false],\"TotalScores\":500,\"Coins\":300,\"Gems\":9,\"PlayerName\":\"Stored\",\"SetPlayerName\":true,\"LevelStars\":[],\"LevelBestSeconds\":[]}"
expect log "GameData saved to the store: {\"LevelCompleted\":3"
