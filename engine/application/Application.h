#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Store;
class World;

/// The application's life: focus, quit, links, and where its data lives.
class ApplicationState {
public:
    ApplicationState(World& world, Store& store, std::filesystem::path dataDir)
        : world_(world), store_(store), dataDir_(std::move(dataDir)) {}

    /// The platform reports the window's focus gained or lost.
    void setFocus(bool focused);
    /// A full-screen ad's activity covers the game's, or has gone.
    void setCovered(bool covered);
    /// The app left the screen or came back. On the way out the game loses the focus, every
    /// component hears it is paused (and saves), and the store's log is folded into its file,
    /// since a phone may end a backgrounded app, or back up its files, without warning.
    void setBackground(bool background);
    bool inBackground() const { return background_; }
    /// The game has the focus when its window has it, nothing covers it and it is on screen;
    /// every component hears when that changes, whatever the order of the reports.
    bool focused() const { return windowFocused_ && !covered_ && !background_; }
    /// Runs every component's quit handler once and marks the run for ending.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void openUrl(const std::string& url);
    /// The window opens links in the browser; headless runs only journal them.
    std::function<void(const std::string&)> urlOpener;
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    World& world_;
    Store& store_;
    std::filesystem::path dataDir_;
    void tellFocus(bool wasFocused);
    void tellPause(bool paused);
    bool windowFocused_ = true;
    bool covered_ = false;
    bool background_ = false;
    bool quitRequested_ = false;
};

/// Game code's door to the application.
class Application {
public:
    /// Builds we ship are never the development editor.
    static constexpr bool isEditor = false;
    static void Quit();
    static void OpenURL(const std::string& url);
    static std::string persistentDataPath();
    static bool isFocused();
};

/// The running engine's application state. Defined with the engine, in engine/runtime/.
ApplicationState& currentApplication();

} // namespace engine
