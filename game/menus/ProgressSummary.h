#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// The player's standing at a glance on the main menu: the coin balance and the highest level
/// open, read from the progress record whenever the menu shows.
class ProgressSummary : public engine::Component {
public:
    static constexpr const char* kTypeName = "ProgressSummary";
    static void reflect(engine::TypeBuilder<ProgressSummary>& t);

    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> level;

    void OnEnable() override;
};
