#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameData.h"

#include <memory>
#include <optional>
#include <string>

/// Keeps the shared progress record in the store as compact JSON under "GameData": loaded once
/// on the first frame, saved at the game's save points, when the application goes to the
/// background (where a phone may end it unasked) and when it quits. A
/// stored record is read member by member: a bad or missing member takes its default and the
/// rest is kept, and the text of a record that needed repair is kept under "GameData.bak"
/// before anything is saved over it. While the store cannot save, saving is tried again now
/// and then.
class PersistentDataManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "PersistentDataManager";
    static void reflect(engine::TypeBuilder<PersistentDataManager>& t);

    static constexpr const char* kStoreKey = "GameData";
    static constexpr const char* kBackupKey = "GameData.bak";
    /// The name the main menu stores on its own, beside the record.
    static constexpr const char* kNameKey = "PlayerName";
    static constexpr float kRetrySeconds = 10;

    static engine::Ref<PersistentDataManager> instance;

    std::shared_ptr<GameData> gameData;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SaveData();
    void LoadData();

private:
    GameData& record() const;
    /// Reads `text` into `stored`; false when nothing in it can be used.
    bool readStored(const std::string& text, GameData& stored);
    static bool repairUnlockedWeapons(GameData& stored);
    static bool repairRanges(GameData& stored);
    static bool repairName(GameData& stored);

    std::optional<std::string> unrepairedText_; // kept aside before the first save over it
    // Until the first frame has read the stored record, the one in memory is only defaults.
    bool loaded_ = false;
    float sinceRetry_ = 0;
};
