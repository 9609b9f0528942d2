/*
 * Copies the saved "score" into the label at Start, with 0 for a missing key; later saves do not
 * reach it.
 */
#include "game/menus/UpdateCoins.h"

#include "engine/store/PlayerPrefs.h"

#include <string>

void UpdateCoins::reflect(engine::TypeBuilder<UpdateCoins>& t) {
    t.extends<engine::Component>()
        .field("coinText", &UpdateCoins::coinText)
        .field("score", &UpdateCoins::score);
}

void UpdateCoins::Start() {
    score = engine::PlayerPrefs::GetInt("score", 0);
    coinText->text = std::to_string(score);
}
