/*
 * Runs the level screen: it opens the buttons the saved record allows, marks the won ones, and
 * turns a tap into a choice kept on GameManager. Start reads the record once, so a later change to
 * it is not drawn until the screen starts again. The level and horde handlers both store
 * SelectedLevel and HordeRun first and then go through NextButtonClick to the Loading scene.
 * BackButtonClick instead sets the routing flag that the loading screen reads on its next visit.
 */
#include "game/menus/LevelSelectionHandler.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuSound.h"
#include "game/menus/MenuStyle.h"
#include "game/monetization/AdPlacements.h"
#include "game/support/Required.h"

engine::Ref<LevelSelectionHandler> LevelSelectionHandler::instance;

void LevelSelectionHandler::reflect(engine::TypeBuilder<LevelSelectionHandler>& t) {
    t.extends<engine::Component>()
        .field("LevelObjs", &LevelSelectionHandler::LevelObjs)
        .field("LevelMarks", &LevelSelectionHandler::LevelMarks)
        .field("Gdata", &LevelSelectionHandler::Gdata)
        .field("HordeButton", &LevelSelectionHandler::HordeButton)
        .op("LevelButtonPressed", &LevelSelectionHandler::LevelButtonPressed)
        .op("HordeButtonPressed", &LevelSelectionHandler::HordeButtonPressed)
        .op("NextButtonClick", &LevelSelectionHandler::NextButtonClick)
        .op("BackButtonClick", &LevelSelectionHandler::BackButtonClick);
}

void LevelSelectionHandler::Awake() {
    instance = this;
}

void LevelSelectionHandler::Start() {
    MenuSound::playMusic(&AudioClipsSource::LevelSelectionClip);
    const int done = required(Gdata).LevelCompleted;
    // Indices start at 0 while LevelCompleted is a count. With 2 levels completed, buttons 0 and 1
    // are opened and marked won, button 2 is only opened, and the rest keep the state the scene
    // gave them.
    for (int i = 0; i < static_cast<int>(LevelObjs.size()); ++i) {
        if (i <= done)
            open(*engine::at(LevelObjs, i));
        if (i < done)
            markWon(i);
    }
    if (HordeButton && done >= GameData::kLevelCount)
        open(*HordeButton);
    AdPlacements::Instance->LevelSelectionStart();
}

void LevelSelectionHandler::open(engine::GameObject& levelButton) {
    required<engine::Button>(levelButton).interactable = true;
    required<engine::Image>(levelButton).setEnabled(true);
    // The lock must be the button's second child, so reordering the children in the scene would
    // hide something else.
    levelButton.transform().GetChild(kLockChild).SetActive(false);
}

void LevelSelectionHandler::markWon(int index) {
    auto i = static_cast<std::size_t>(index);
    required<engine::Image>(*engine::at(LevelObjs, index)).color = menu_style::kCardBorder;
    // The card's colour is already set here, so a level without a label still looks won.
    if (i >= LevelMarks.size() || !LevelMarks[i])
        return;
    const GameData& data = required(Gdata);
    // The record's lists may be shorter than the level list; a missing entry counts as 0 stars or
    // no time.
    int stars = i < data.LevelStars.size() ? data.LevelStars[i] : 0;
    int seconds = i < data.LevelBestSeconds.size() ? data.LevelBestSeconds[i] : 0;
    // A win from before stars were kept shows as cleared.
    if (stars <= 0) {
        LevelMarks[i]->text = "CLEARED";
        return;
    }
    std::string line;
    for (int s = 0; s < 3; ++s)
        line += s < stars ? "\u2605" : "\u2606";
    if (seconds > 0) {
        // Seconds below ten get a leading zero: 125 gives 2 minutes and "5", shown as "2:05".
        std::string secs = std::to_string(seconds % 60);
        line += " " + std::to_string(seconds / 60) + ":" + (secs.size() < 2 ? "0" : "") + secs;
    }
    LevelMarks[i]->text = line;
}

void LevelSelectionHandler::LevelButtonPressed(int val) {
    GameManager::Instance->SelectedLevel = val;
    // An earlier horde choice may have left this flag on, so a normal level has to clear it.
    GameManager::Instance->HordeRun = false;
    NextButtonClick();
}

void LevelSelectionHandler::HordeButtonPressed() {
    // The horde plays in the last level's arena, apart from the levels' progression.
    GameManager::Instance->SelectedLevel = GameData::kLevelCount;
    GameManager::Instance->HordeRun = true;
    NextButtonClick();
}

void LevelSelectionHandler::NextButtonClick() {
    GameManager::Instance->ChangeScene("Loading");
    AdPlacements::Instance->LevelBtnAd();
}

void LevelSelectionHandler::BackButtonClick() {
    GameManager::Instance->LoadingCheckOff();
    // Set after LoadingCheckOff, so that nothing that call does to the flags can undo it.
    GameManager::Instance->CheckMainMenutoGunSelection = true;
    GameManager::Instance->ChangeScene("MainMenu");
}
