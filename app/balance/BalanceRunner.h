#pragma once

#include "app/balance/BalanceOptions.h"

#include <ostream>

namespace app::balance {

/// The balance run: every level x profile x weapon x seed played by a simulated person, and a
/// stand-still run per level and seed, in worker processes on every core; a progress line on
/// `progress`, then the tables and the rows on `out`. 0 when every run got to play.
int runBalance(const BalanceOptions& options, std::ostream& out, std::ostream& progress);

} // namespace app::balance
