#pragma once

#include <chrono>
#include <functional>

namespace frontend {

class DeviceInput;
class Window;

/// What the window's events ask of the program, beyond the input they carry.
enum class WindowEvent {
    Quit,              // the window was closed or the system asks the program to end
    FocusLost,         // the window or the app went to the background
    FocusGained,       // and came back
    EnteredBackground, // the app left the screen or the window was minimised
    LeftBackground,    // and is back
    DebugViewKey,      // F3: the debug view on or off
    Exposed,           // the window must be drawn again: uncovered, resized or shown
};

/// Drains the desktop's event queue once a frame, in the order the events came: input goes to
/// the device input, F11 toggles full screen, and the window's own events go to the program.
class EventPump {
public:
    EventPump(Window& window, DeviceInput& input) : window_(window), input_(input) {}

    void poll(const std::function<void(WindowEvent)>& onWindowEvent);
    /// Sleeps until an event is waiting or `timeout` has passed, and leaves it in the queue.
    static void waitForEvent(std::chrono::milliseconds timeout);

private:
    Window& window_;
    DeviceInput& input_;
};

} // namespace frontend
