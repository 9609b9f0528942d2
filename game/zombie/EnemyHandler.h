#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Text;
}

/// The level's kill counter with the per-level kill totals.
class EnemyHandler : public engine::Component {
public:
    static constexpr const char* kTypeName = "EnemyHandler";
    static void reflect(engine::TypeBuilder<EnemyHandler>& t);

    static engine::Ref<EnemyHandler> instance;

    int enemykill = 0;
    int enemykiled = 0;
    std::vector<int> enemies;
    int totalEnemies = 0;
    engine::Ref<engine::Text> total;

    /// The total of the selected level (1-based).
    int totalFor(int selectedLevel) const;

    void Awake() override;
    void Start() override;
};
