#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// Answers a tap on a locked level or the locked horde: the hint line says which win opens it.
class LockedLevelHint : public engine::Component {
public:
    static constexpr const char* kTypeName = "LockedLevelHint";
    static void reflect(engine::TypeBuilder<LockedLevelHint>& t);

    static constexpr engine::Color kLockedColour = engine::Color::rgb(0xffb070);

    engine::Ref<engine::Text> hint;

    void Explain(int level);
    /// The same for the endless horde, which the last level's win opens.
    void ExplainHorde();
};
