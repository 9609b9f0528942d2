/*
 * Builds a ranked table from the fixed rivals and the player's saved progress, then writes it into
 * the row labels. OnEnable triggers Refresh when game data is present, and Refresh rebuilds the
 * whole table each time, so no ranking is kept between calls.
 */
#include "game/menus/LocalLeaderboard.h"

#include "engine/core/Errors.h"
#include "game/core/GameManager.h"

#include <algorithm>
#include <string>

namespace {

struct Standing {
    std::string name;
    int levels;
    int coins;
};

// Rivals give a fresh player something to climb past.
const Standing kRivals[] = {
    {"Mara \"Dusk\" Vale", 9, 5200}, {"Ivo Kest", 7, 3100}, {"Rook", 5, 1800},
    {"Nadia Oru", 3, 900},           {"Tomasz B.", 1, 250},
};

} // namespace

void LocalLeaderboard::reflect(engine::TypeBuilder<LocalLeaderboard>& t) {
    t.extends<engine::Component>()
        .field("rows", &LocalLeaderboard::rows)
        .field("view", &LocalLeaderboard::view)
        .op("Refresh", &LocalLeaderboard::Refresh)
        .op("Close", &LocalLeaderboard::Close);
}

void LocalLeaderboard::OnEnable() {
    // Refresh dereferences both of these unchecked, so the guard has to stay in front of it.
    if (GameManager::Instance && GameManager::Instance->Gdata)
        Refresh();
}

void LocalLeaderboard::Refresh() {
    const GameData& data = *GameManager::Instance->Gdata;
    std::vector<Standing> table(std::begin(kRivals), std::end(kRivals));
    std::string name = data.PlayerName.value_or("");
    // The player goes in last, and the stable sort keeps that order on a full tie, so a rival with
    // equal levels and coins stays ahead.
    table.push_back({name.empty() ? kUnnamedPlayer : name, data.LevelCompleted, data.Coins});
    std::stable_sort(table.begin(), table.end(), [](const Standing& a, const Standing& b) {
        return a.levels != b.levels ? a.levels > b.levels : a.coins > b.coins;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Text& row = *rows[i];
        // Labels beyond the table are blanked, and standings beyond the last label are not shown.
        row.text = i < table.size() ? std::to_string(i + 1) + ".  " + table[i].name + "   Level " +
                                          std::to_string(table[i].levels) + "   " +
                                          std::to_string(table[i].coins) + " coins"
                                    : "";
    }
}

void LocalLeaderboard::Close() {
    view->SetActive(false);
}
