#include "engine/platform/DesktopPlatform.h"

#include "engine/application/Application.h"
#include "engine/log/Journal.h"

#include <string>

namespace engine {

void DesktopPlatform::startActivity(const Intent& intent) {
    Journal::add(intent.journalText());
    // A desktop has no share sheet: the shared text lands where the player can paste it.
    if (const std::string* text = intent.extra(Intent::EXTRA_TEXT)) {
        clipboard_ = *text;
        if (clipboardHook)
            clipboardHook(*text);
    }
}

void DesktopPlatform::openUrl(const std::string& url) {
    Application::OpenURL(url);
}

void DesktopPlatform::vibrate(int milliseconds) {
    Journal::add("vibrate " + std::to_string(milliseconds));
}

} // namespace engine
