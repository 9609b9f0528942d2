/*
 * Answers questions about the game by looking up the live objects at each call; nothing is cached,
 * so an answer holds for the moment it is asked. `read` goes from the outside in: a full-screen
 * ad, then the active scene, then, inside the play scene, the panels through `levelScreen`. The
 * other readers find their own object and return an empty, zero or null value when it is absent,
 * so callers can ask on any screen.
 */
#include "app/autopilot/ScreenReader.h"

#include "engine/ads/AdSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/level/ObjectiveHandler.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/menus/WeaponSelectionHandler.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/zombie/EnemyHandler.h"
#include "scenes/SceneCatalog.h"

#include <algorithm>

namespace app::autopilot {

namespace {

// These are compared with the engine's active scene name, so a renamed scene would read as
// `Screen::None` until its constant follows.
constexpr const char* kLoadingScene = "Loading";
constexpr const char* kMainMenuScene = "MainMenu";
constexpr const char* kWeaponScene = "WeaponSelection";
constexpr const char* kLevelScene = "LevelSelection";
constexpr const char* kPlayScene = "PlayScene";

// An empty reference counts as hidden, so a level lacking one of the panels simply falls through
// to the next check.
bool shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

} // namespace

const char* screenName(Screen screen) {
    // There is no `default` here, which lets a compiler that warns about unhandled enumerators
    // point out a newly added screen.
    switch (screen) {
    case Screen::None:
        return "nothing yet";
    case Screen::Loading:
        return "loading screen";
    case Screen::MainMenu:
        return "main menu";
    case Screen::WeaponSelection:
        return "weapon screen";
    case Screen::LevelSelection:
        return "level screen";
    case Screen::Objective:
        return "objective card";
    case Screen::Playing:
        return "play";
    case Screen::Paused:
        return "pause panel";
    case Screen::TimeOffer:
        return "time's-up offer";
    case Screen::LevelWon:
        return "level complete panel";
    case Screen::LevelLost:
        return "level failed panel";
    case Screen::Advert:
        return "full-screen ad";
    }
    return "?";
}

bool inLevel(Screen screen) {
    switch (screen) {
    case Screen::Objective:
    case Screen::Playing:
    case Screen::Paused:
    case Screen::TimeOffer:
    case Screen::LevelWon:
    case Screen::LevelLost:
        return true;
    // A new screen counts as outside a level until it is listed above. `Advert` belongs here too,
    // even when the ad covers a running level.
    default:
        return false;
    }
}

Screen ScreenReader::read() const {
    // Asked first because the scene underneath stays active during an ad and would otherwise be
    // reported as if it could be played.
    if (engine_.system<engine::ads::AdSystem>().fullScreen())
        return Screen::Advert;
    const std::string& scene = engine_.scenes().activeScene();
    if (scene == scenes::kStartupScene || scene == kLoadingScene)
        return Screen::Loading;
    if (scene == kMainMenuScene)
        return Screen::MainMenu;
    if (scene == kWeaponScene)
        return Screen::WeaponSelection;
    if (scene == kLevelScene)
        return Screen::LevelSelection;
    if (scene == kPlayScene)
        return levelScreen();
    return Screen::None;
}

const UIManager* ScreenReader::controller() const {
    return engine_.world().FindObjectOfType<UIManager>();
}

Screen ScreenReader::levelScreen() const {
    // The order of the checks is the order of precedence: if the failed panel comes up while the
    // video offer is still active, the answer is `LevelLost`.
    const UIManager* ui = controller();
    if (!ui)
        return Screen::None;
    // The result cards lie over everything else the level shows.
    if (shown(ui->LevelCompletePannel))
        return Screen::LevelWon;
    if (shown(ui->LevelFailedPannel))
        return Screen::LevelLost;
    if (shown(ui->WatchVideoPannel))
        return Screen::TimeOffer;
    if (shown(ui->PausePannel))
        return Screen::Paused;
    // With no panel up, the player's input component tells play from the intro: enabled means
    // `Playing`. If the player object or the component is missing, the level still reads as
    // `Objective`.
    const InputControl* input = ui->fpsMain ? ui->fpsMain->GetComponent<InputControl>() : nullptr;
    return input && input->enabled() ? Screen::Playing : Screen::Objective;
}

std::string ScreenReader::objective() const {
    const ObjectiveHandler* card = engine_.world().FindObjectOfType<ObjectiveHandler>();
    // Empty while there is no card or no label; `MenuPlayer::act` asks again each frame until some
    // text comes.
    return card && card->_text ? card->_text->text : std::string();
}

std::optional<WeaponShelf> ScreenReader::weaponShelf() const {
    const WeaponSelectionHandler* shop = engine_.world().FindObjectOfType<WeaponSelectionHandler>();
    const GameData* record = progress();
    // Prices come from the shop and ownership from the record, so a shelf needs both.
    // `ProgressWatch::record` falls back to numbered names when it gets none.
    if (!shop || !record)
        return std::nullopt;
    WeaponShelf shelf;
    shelf.coins = record->Coins;
    shelf.shown = shop->index;
    // The shorter list sets the length, keeping both lookups in range: 6 prices with 5 unlock
    // flags give 5 weapons. Names may run shorter still and are filled in.
    std::size_t count = std::min(shop->coins.size(), record->CheckUnlockWeapon.size());
    for (std::size_t i = 0; i < count; ++i) {
        WeaponShelf::Weapon w;
        w.name = i < shop->guns.size() ? shop->guns[i] : "weapon " + std::to_string(i);
        w.price = shop->coins[i];
        // The first weapon is everyone's from the start.
        w.owned = i == 0 || bool(record->CheckUnlockWeapon[i]);
        // No entry is skipped, so a position on the shelf equals the shop's index.
        // `MenuPlayer::weaponPlan` relies on this when it compares with `shown` and passes the
        // position as the slot button's argument.
        shelf.weapons.push_back(w);
    }
    return shelf;
}

int ScreenReader::level() const {
    // Asks `levelScreen` rather than `read`, so the number is still available while an ad covers
    // the level.
    if (!inLevel(levelScreen()) || !GameManager::Instance)
        return 0;
    return GameManager::Instance->SelectedLevel;
}

std::string ScreenReader::clock() const {
    const TimerScript* timer = engine_.world().FindObjectOfType<TimerScript>();
    return timer && timer->text ? timer->text->text : std::string();
}

// No timer gives no value rather than 0, because `ProgressWatch::result` takes 0 to mean that time
// ran out.
std::optional<float> ScreenReader::secondsLeft() const {
    const TimerScript* timer = engine_.world().FindObjectOfType<TimerScript>();
    if (!timer)
        return std::nullopt;
    return timer->timeLeft;
}

int ScreenReader::killTotal() const {
    const EnemyHandler* counter = engine_.world().FindObjectOfType<EnemyHandler>();
    return counter ? counter->totalEnemies : 0;
}

int ScreenReader::kills() const {
    const EnemyHandler* counter = engine_.world().FindObjectOfType<EnemyHandler>();
    return counter ? counter->enemykiled : 0;
}

const GameData* ScreenReader::progress() const {
    // The record stays the game manager's; callers here fetch the pointer afresh for each use
    // instead of keeping it.
    return GameManager::Instance ? GameManager::Instance->Gdata.get() : nullptr;
}

std::string ScreenReader::weaponInHand() const {
    const PlayerWeapons* hands = engine_.world().FindObjectOfType<PlayerWeapons>();
    // Hands without a current weapon also give an empty name, which the level-start line words as
    // "no weapon".
    const WeaponBehavior* weapon = hands ? hands->current() : nullptr;
    return weapon ? weapon->weaponId : std::string();
}

} // namespace app::autopilot
