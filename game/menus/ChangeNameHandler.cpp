/*
 * Drives the name entry panel: each edit of the field decides whether Ok can be pressed. Accepting
 * passes the name to the main menu and hides the panel at once, while closing shrinks the panel's
 * frame first and keeps the old name. Both ways bring the logo back.
 */
#include "game/menus/ChangeNameHandler.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/menus/MainMenuHandler.h"

void ChangeNameHandler::reflect(engine::TypeBuilder<ChangeNameHandler>& t) {
    t.extends<engine::Component>()
        .field("InputText", &ChangeNameHandler::InputText)
        .field("input", &ChangeNameHandler::input)
        .field("ChangeNamePannel", &ChangeNameHandler::ChangeNamePannel)
        .field("logo", &ChangeNameHandler::logo)
        .field("Ok", &ChangeNameHandler::Ok)
        .op("ValueChangeCheck", &ChangeNameHandler::ValueChangeCheck)
        .op("SetNamePannel", &ChangeNameHandler::SetNamePannel)
        .op("CloseNamePannel", &ChangeNameHandler::CloseNamePannel);
}

void ChangeNameHandler::Start() {
    // The listener is found by its name, so the string must match the op registered in reflect.
    input->addValueChangedListener(*this, "ValueChangeCheck");
}

void ChangeNameHandler::ValueChangeCheck() {
    const std::string& text = input->text;
    Ok->interactable = text != "" && text != " ";
}

void ChangeNameHandler::SetNamePannel() {
    MainMenuHandler::Instance->UpdatePlayerName(InputText->text);
    ChangeNamePannel->SetActive(false);
    logo->SetActive(true);
    // Written only when a name is accepted; closing the panel leaves the key as it was.
    engine::PlayerPrefs::SetString("setPlayerName", "yes");
}

void ChangeNameHandler::CloseNamePannel() {
    // The panel needs at least one child. The frame ends at scale 0, so it has to be grown again
    // when the panel is next shown.
    engine::GameObject& frame = ChangeNamePannel->transform().GetChild(0);
    engine::Ref<engine::GameObject> panel = ChangeNamePannel;
    engine::Ref<engine::GameObject> title = logo;
    // The title the panel hid comes back with the menu, as it does after a new name.
    engine::Tweens::scale(frame, 0, kCloseSeconds)
        .setEase(engine::Ease::InOutBack)
        .onComplete([panel, title] {
            panel->SetActive(false);
            title->SetActive(true);
        });
}
