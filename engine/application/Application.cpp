/*
 * Tracks focus, covering, background and quitting, and tells active, enabled components when the
 * outcome changes. The setters note the focus before changing their flag, and tellFocus() compares
 * it with the new one, so overlapping reports lead to one message. Application's static calls go
 * to currentApplication().
 */
#include "engine/application/Application.h"

#include "engine/core/World.h"
#include "engine/log/Journal.h"
#include "engine/store/Store.h"

namespace engine {

void ApplicationState::setFocus(bool focused) {
    bool was = this->focused();
    windowFocused_ = focused;
    tellFocus(was);
}

void ApplicationState::setCovered(bool covered) {
    bool was = focused();
    covered_ = covered;
    tellFocus(was);
}

void ApplicationState::setBackground(bool background) {
    if (background == background_)
        return;
    bool was = focused();
    background_ = background;
    Journal::add(background ? "background entered" : "background left");
    // Components hear of the focus before the pause, both on leaving and on coming back.
    tellFocus(was);
    tellPause(background);
    // Comes after the pause handlers, so that what they write to the store is there to be folded
    // in.
    if (background)
        store_.checkpoint();
}

void ApplicationState::tellPause(bool paused) {
    world_.forEachComponent([&](Component& c) {
        if (c.isActiveAndEnabled())
            world_.guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void ApplicationState::tellFocus(bool wasFocused) {
    // Losing the window while covered sends nothing: focused() was false already.
    bool now = focused();
    if (now == wasFocused)
        return;
    world_.forEachComponent([&](Component& c) {
        if (c.isActiveAndEnabled())
            world_.guard(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(now); });
    });
}

void ApplicationState::quit() {
    if (quitRequested_)
        return;
    // Set before the handlers run, so one that calls quit() again returns at once.
    quitRequested_ = true;
    world_.forEachComponent([&](Component& c) {
        if (c.isActiveAndEnabled())
            world_.guard(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
    });
    Journal::add("quit");
}

void ApplicationState::openUrl(const std::string& url) {
    Journal::add("open-link " + Journal::quote(url));
    if (urlOpener)
        urlOpener(url);
}

void Application::Quit() {
    currentApplication().quit();
}

void Application::OpenURL(const std::string& url) {
    currentApplication().openUrl(url);
}

std::string Application::persistentDataPath() {
    return currentApplication().dataDir().string();
}

bool Application::isFocused() {
    return currentApplication().focused();
}

} // namespace engine
