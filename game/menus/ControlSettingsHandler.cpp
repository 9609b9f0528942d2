/*
 * Edits the stored control settings from a page of buttons and labels. Each button changes one
 * value in the settings member and then calls store(), which clicks, clamps, saves and redraws, so
 * page and store stay in step. Start and OpenControls go the other way: they load the stored
 * values and redraw the labels from them.
 */
#include "game/menus/ControlSettingsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuSound.h"

#include <string>

namespace {

// Whole percent without a space: 85 gives "85%".
std::string percent(int value) {
    return std::to_string(value) + "%";
}

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}

// A label that is not set in the scene is skipped, so a page may leave out some rows.
void write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text)
        text->text = value;
}

} // namespace

void ControlSettingsHandler::reflect(engine::TypeBuilder<ControlSettingsHandler>& t) {
    t.extends<engine::Component>()
        .field("ControlsPanel", &ControlSettingsHandler::ControlsPanel)
        .field("mouseSensitivityText", &ControlSettingsHandler::mouseSensitivityText)
        .field("touchSensitivityText", &ControlSettingsHandler::touchSensitivityText)
        .field("invertLookText", &ControlSettingsHandler::invertLookText)
        .field("fieldOfViewText", &ControlSettingsHandler::fieldOfViewText)
        .field("vibrationText", &ControlSettingsHandler::vibrationText)
        .field("aimAssistTouchText", &ControlSettingsHandler::aimAssistTouchText)
        .field("aimAssistPadText", &ControlSettingsHandler::aimAssistPadText)
        .op("OpenControls", &ControlSettingsHandler::OpenControls)
        .op("CloseControls", &ControlSettingsHandler::CloseControls)
        .op("MouseSensitivity", &ControlSettingsHandler::MouseSensitivity)
        .op("TouchSensitivity", &ControlSettingsHandler::TouchSensitivity)
        .op("FieldOfView", &ControlSettingsHandler::FieldOfView)
        .op("InvertLook", &ControlSettingsHandler::InvertLook)
        .op("Vibration", &ControlSettingsHandler::Vibration)
        .op("AimAssistTouch", &ControlSettingsHandler::AimAssistTouch)
        .op("AimAssistPad", &ControlSettingsHandler::AimAssistPad);
}

void ControlSettingsHandler::Start() {
    settings = ShooterSettings::load();
    show();
}

void ControlSettingsHandler::OpenControls() {
    MenuSound::click();
    // Loads again on each opening, so a value saved elsewhere since Start is shown and is not
    // overwritten by the next change here.
    settings = ShooterSettings::load();
    show();
    // Shown last, when the labels already hold the loaded values.
    ControlsPanel->SetActive(true);
}

void ControlSettingsHandler::CloseControls() {
    MenuSound::click();
    ControlsPanel->SetActive(false);
}

void ControlSettingsHandler::MouseSensitivity(int step) {
    // The sum may leave the allowed range here; store() clamps it before it is saved or shown. A
    // step of -1 takes one notch off.
    settings.mouseSensitivity += step * ShooterSettings::kSensitivityStep;
    store();
}

void ControlSettingsHandler::TouchSensitivity(int step) {
    settings.touchSensitivity += step * ShooterSettings::kSensitivityStep;
    store();
}

void ControlSettingsHandler::FieldOfView(int step) {
    settings.fieldOfView += step * ShooterSettings::kFieldOfViewStep;
    store();
}

void ControlSettingsHandler::InvertLook() {
    settings.invertLook = !settings.invertLook;
    store();
}

void ControlSettingsHandler::Vibration() {
    settings.vibration = !settings.vibration;
    store();
}

void ControlSettingsHandler::AimAssistTouch() {
    settings.aimAssistTouch = !settings.aimAssistTouch;
    store();
}

void ControlSettingsHandler::AimAssistPad() {
    settings.aimAssistPad = !settings.aimAssistPad;
    store();
}

// The common end of every change. It plays the click itself, so the buttons that call it must not
// play one too.
void ControlSettingsHandler::store() {
    MenuSound::click();
    // Must come before both save and show: a press past the end of the range then stores and
    // displays the limit itself.
    settings.clamp();
    settings.save();
    show();
}

// Rewrites all the labels from settings, whichever value changed, so no caller has to say which
// row to refresh.
void ControlSettingsHandler::show() {
    write(mouseSensitivityText, percent(settings.mouseSensitivity));
    write(touchSensitivityText, percent(settings.touchSensitivity));
    write(invertLookText, onOff(settings.invertLook));
    // The escape is the degree sign, so 60 reads as 60 followed by that sign.
    write(fieldOfViewText, std::to_string(settings.fieldOfView) + "\u00b0");
    write(vibrationText, onOff(settings.vibration));
    write(aimAssistTouchText, onOff(settings.aimAssistTouch));
    write(aimAssistPadText, onOff(settings.aimAssistPad));
}
