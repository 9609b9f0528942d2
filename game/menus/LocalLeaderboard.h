#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <vector>

/// The leaderboard view without an online service: the player's own standing beside a few
/// fixed rival survivors, ranked by levels cleared and coins.
class LocalLeaderboard : public engine::Component {
public:
    static constexpr const char* kTypeName = "LocalLeaderboard";
    static void reflect(engine::TypeBuilder<LocalLeaderboard>& t);

    static constexpr const char* kUnnamedPlayer = "You";

    /// One label per row, top first.
    std::vector<engine::Ref<engine::Text>> rows;
    /// The object to hide on close (the view's parent).
    engine::Ref<engine::GameObject> view;

    void OnEnable() override;
    void Refresh();
    void Close();
};
