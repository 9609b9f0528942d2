#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameData.h"

#include <memory>

/// Keeps the shared progress record in the store as compact JSON under "GameData": loaded once
/// on the first frame, saved at the game's save points and when the application quits.
class PersistentDataManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "PersistentDataManager";
    static void reflect(engine::TypeBuilder<PersistentDataManager>& t);

    static constexpr const char* kStoreKey = "GameData";

    static engine::Ref<PersistentDataManager> instance;

    std::shared_ptr<GameData> gameData;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void SaveData();
    void LoadData();

private:
    GameData& record() const;
    static void repairUnlockedWeapons(GameData& stored, const GameData& live);
    static void repairRanges(GameData& stored);
};
