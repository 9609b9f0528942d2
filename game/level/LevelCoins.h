#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// The coins a result panel pays for the level: a fixed amount per counted kill, added to the
/// balance, shown on the panel and saved at once.
namespace level_coins {

inline constexpr int kCoinsPerKill = 50;

/// Adds the level's coins to the shared record, writes them into `label` and saves.
void award(const engine::Ref<engine::Text>& label);

} // namespace level_coins
