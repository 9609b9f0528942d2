#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameData.h"

#include <memory>
#include <vector>

/// The level screen: one button per level, open up to the first level not yet completed.
class LevelSelectionHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "LevelSelectionHandler";
    static void reflect(engine::TypeBuilder<LevelSelectionHandler>& t);

    static constexpr int kLockChild = 1;

    static engine::Ref<LevelSelectionHandler> instance;

    std::vector<engine::Ref<engine::GameObject>> LevelObjs;
    std::shared_ptr<GameData> Gdata;

    void Awake() override;
    void Start() override;

    void LevelButtonPressed(int val);
    void NextButtonClick();
    void BackButtonClick();

private:
    static void open(engine::GameObject& levelButton);
};
