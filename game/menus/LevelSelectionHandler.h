#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

#include <memory>
#include <vector>

/// The level screen: one button per level, open up to the first level not yet completed, and
/// the endless horde's, open once every level is won.
class LevelSelectionHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "LevelSelectionHandler";
    static void reflect(engine::TypeBuilder<LevelSelectionHandler>& t);

    static constexpr int kLockChild = 1;

    static engine::Ref<LevelSelectionHandler> instance;

    std::vector<engine::Ref<engine::GameObject>> LevelObjs;
    /// Per level, the line under its number that shows a won level's stars and best time.
    std::vector<engine::Ref<engine::Text>> LevelMarks;
    std::shared_ptr<GameData> Gdata;
    /// The endless horde's button, opened once the last level is won; its lock is child 1.
    engine::Ref<engine::GameObject> HordeButton;

    void Awake() override;
    void Start() override;

    void LevelButtonPressed(int val);
    void HordeButtonPressed();
    void NextButtonClick();
    void BackButtonClick();

private:
    static void open(engine::GameObject& levelButton);
    /// Shows level `index` as won, with what the record holds of the win.
    void markWon(int index);
};
