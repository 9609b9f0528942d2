#include "game/menus/ExitPanel.h"

#include "engine/application/Application.h"
#include "engine/input/Input.h"

void ExitPanel::reflect(engine::TypeBuilder<ExitPanel>& t) {
    t.extends<engine::Component>()
        .field("isExit", &ExitPanel::isExit)
        .field("exitDialog", &ExitPanel::exitDialog)
        .field("logo", &ExitPanel::logo)
        .field("infoPanel", &ExitPanel::infoPanel)
        .field("settingPanel", &ExitPanel::settingPanel)
        .op("Yes", &ExitPanel::Yes)
        .op("No", &ExitPanel::No);
}

void ExitPanel::Start() {
    isExit = false;
}

void ExitPanel::Update() {
    if (!engine::Input::GetKeyDown("escape"))
        return;
    // A press opens a hidden dialog and closes a shown one, so the first press shows it and a
    // dialog closed with No opens again on the next press.
    isExit = !exitDialog->activeSelf();
    if (isExit) {
        exitDialog->SetActive(true);
        logo->SetActive(false);
        infoPanel->SetActive(false);
        settingPanel->SetActive(false);
    } else {
        exitDialog->SetActive(false);
        logo->SetActive(true);
    }
}

void ExitPanel::Yes() {
    engine::Application::Quit();
}

void ExitPanel::No() {
    exitDialog->SetActive(false);
    logo->SetActive(true);
}
