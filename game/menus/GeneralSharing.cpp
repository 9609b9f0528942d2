/*
 * Captures the screen to a file and opens the platform's share activity with fixed texts. Both
 * buttons start the same coroutine and differ only in its flag, which picks the texts and decides
 * whether the picture is attached. The picture is saved in either case.
 */
#include "game/menus/GeneralSharing.h"

#include "engine/application/Application.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformBridge.h"

#include <filesystem>

namespace {

struct ShareTexts {
    const char* subject;
    const char* text;
};
constexpr ShareTexts kTextShare{"Text Sharing ", "Text Sharing Android Demo"};
constexpr ShareTexts kMediaShare{"Media Sharing ", "Media Sharing Android Demo"};

} // namespace

void GeneralSharing::reflect(engine::TypeBuilder<GeneralSharing>& t) {
    t.extends<engine::Component>()
        .op("OnShareSimpleText", &GeneralSharing::OnShareSimpleText)
        .op("OnShareTextWithImage", &GeneralSharing::OnShareTextWithImage);
}

std::string GeneralSharing::picturePath() {
    // kFileName starts with a slash, so the two parts join without adding one.
    return engine::Application::persistentDataPath() + kFileName;
}

// Both a missing picture service and a failed save end in the removal below; only the missing
// service is logged here.
void GeneralSharing::savePicture(const std::string& path) {
    engine::ScreenPicture* picture = engine::PlatformBridge::currentBridge().screenPicture();
    if (picture && picture->save(path))
        return;
    if (!picture)
        engine::Log::error("GeneralSharing: nothing here can draw the screen's picture");
    // An older picture left behind must not be shared as this one.
    std::error_code ec;
    // The error_code form does not throw, so having no older file to remove is no problem.
    std::filesystem::remove(path, ec);
}

void GeneralSharing::OnShareSimpleText() {
    // A coroutine, because the work has to wait for the end of the frame.
    StartCoroutine(shareSequence(false));
}

void GeneralSharing::OnShareTextWithImage() {
    engine::Log::info("Media Share");
    StartCoroutine(shareSequence(true));
}

engine::Routine GeneralSharing::shareSequence(bool attachPicture) {
    // The frame has to be drawn before it can be captured.
    co_await engine::WaitForEndOfFrame{};
    const std::string path = picturePath();
    savePicture(path);

    const ShareTexts& texts = attachPicture ? kMediaShare : kTextShare;
    engine::Intent intent;
    intent.action = engine::Intent::ACTION_SEND;
    intent.type = "image/*";
    intent.putExtra(engine::Intent::EXTRA_SUBJECT, texts.subject);
    intent.putExtra(engine::Intent::EXTRA_TITLE, texts.subject);
    intent.putExtra(engine::Intent::EXTRA_TEXT, texts.text);
    const std::string uri = engine::fileUri(path);
    std::error_code ec;
    // Checked after savePicture, which removes the file when the capture fails. An error in the
    // check counts as no file.
    const bool exists = std::filesystem::exists(path, ec);
    engine::Log::info("File exist : ", exists ? "True" : "False");
    // Without a file the share still opens, carrying the subject, title and text alone.
    if (attachPicture && exists)
        intent.putExtra(engine::Intent::EXTRA_STREAM, uri);
    engine::PlatformBridge::current().startActivity(intent);
}
