/*
 * Empties SDL's queue and sends each event one way: the program's own keys are taken out first,
 * window and app events become WindowEvent values for the callback, and the rest goes to the
 * device input. Desktop minimising and a phone app's trip to the background end in the same two
 * values.
 */
#include "frontend/platform/EventPump.h"

#include "frontend/input/DeviceInput.h"
#include "frontend/platform/Window.h"

#include <SDL2/SDL.h>
#include <optional>

namespace frontend {

namespace {

/// The program's own keys, held back from the game; repeats of them are ordinary input.
std::optional<SDL_Scancode> windowKey(const SDL_Event& e) {
    // Without the repeat check, holding F11 would flip full screen over and over.
    if (e.type != SDL_KEYDOWN || e.key.repeat)
        return std::nullopt;
    SDL_Scancode code = e.key.keysym.scancode;
    if (code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F3)
        return code;
    return std::nullopt;
}

// A size change counts because the old picture no longer fits the window.
bool needsRedraw(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
           windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED;
}

} // namespace

void EventPump::waitForEvent(std::chrono::milliseconds timeout) {
    // The null event makes SDL leave what arrived in the queue for poll(). A timeout of zero or
    // less returns at once.
    if (timeout.count() > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

void EventPump::poll(const std::function<void(WindowEvent)>& onWindowEvent) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (std::optional<SDL_Scancode> key = windowKey(e)) {
            if (*key == SDL_SCANCODE_F11)
                window_.toggleFullscreen();
            else
                onWindowEvent(WindowEvent::DebugViewKey);
            // Keeps this press from the device input; the key's release is not caught and goes
            // there as usual.
            continue;
        }
        switch (e.type) {
        case SDL_QUIT:
            onWindowEvent(WindowEvent::Quit);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                onWindowEvent(WindowEvent::FocusLost);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                onWindowEvent(WindowEvent::FocusGained);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                onWindowEvent(WindowEvent::EnteredBackground);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                onWindowEvent(WindowEvent::LeftBackground);
            else if (needsRedraw(e.window.event))
                onWindowEvent(WindowEvent::Exposed);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            onWindowEvent(WindowEvent::EnteredBackground);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            onWindowEvent(WindowEvent::LeftBackground);
            break;
        default:
            input_.handle(e);
            break;
        }
    }
}

} // namespace frontend
