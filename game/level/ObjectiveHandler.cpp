#include "game/level/ObjectiveHandler.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

engine::Ref<ObjectiveHandler> ObjectiveHandler::Instance;

void ObjectiveHandler::reflect(engine::TypeBuilder<ObjectiveHandler>& t) {
    t.extends<engine::Component>()
        .field("ObjectiveDescriptions", &ObjectiveHandler::ObjectiveDescriptions)
        .field("HordeDescription", &ObjectiveHandler::HordeDescription)
        .field("ObjDesText", &ObjectiveHandler::ObjDesText)
        .field("_text", &ObjectiveHandler::_text)
        .field("letterPause", &ObjectiveHandler::letterPause)
        .field("OkButton", &ObjectiveHandler::OkButton)
        .op("WriteText", &ObjectiveHandler::WriteText);
}

void ObjectiveHandler::Awake() {
    // The first live component keeps the static; later ones leave it alone.
    if (!Instance)
        Instance = this;
}

void ObjectiveHandler::Update() {
    // A tap on the screen counts as the primary fire input here.
    bool tapped = engine::Input::GetButtonDown(kTapButton) || engine::currentInput().pointerDown();
    if (!tapped)
        return;
    StopAllCoroutines();
    showObjective();
}

void ObjectiveHandler::WriteText(const std::string& /*msg*/) {
    _text->text.clear();
    showObjective();
    // A card already closed (play started on the level's very first frame) holds nothing: the
    // level would stand still behind the HUD for good.
    if (gameObject().activeInHierarchy())
        GameManager::SetTimeScale(0);
}

void ObjectiveHandler::showObjective() {
    OkButton->SetActive(true);
    const GameManager& game = *GameManager::Instance;
    _text->text = game.HordeRun ? HordeDescription
                                : engine::at(ObjectiveDescriptions, game.selectedLevelIndex());
}
