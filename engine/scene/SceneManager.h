#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
struct TimeState;

using SceneBuilder = std::function<void(World&)>;

/// Scene builders by name. Scene data registers itself here at start-up.
class SceneRegistry {
public:
    void add(std::string name, SceneBuilder builder);
    const SceneBuilder* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
};

/// Loads one scene at a time; a load asked for during a frame happens at its end.
class SceneState {
public:
    SceneState(World& world, TimeState& time) : world_(world), time_(time) {}

    SceneRegistry registry;
    std::vector<std::function<void(const std::string&)>> onSceneLoaded;

    /// Asks for a load at the end of this frame; an unknown name is logged and ignored.
    void requestLoad(std::string_view name);
    /// Carries out a requested load: unload, build, awake, notify.
    void applyPendingLoad();
    /// Loads at once (start-up and tests).
    void loadNow(std::string_view name);
    const std::string& activeScene() const { return active_; }
    bool loadPending() const { return pending_.has_value(); }

private:
    World& world_;
    TimeState& time_;
    std::string active_;
    std::optional<std::string> pending_;
};

/// Game code's door to scene loading.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static const std::string& activeScene();
};

/// The running engine's scenes. Defined with the engine, in engine/runtime/.
SceneState& currentScenes();

} // namespace engine
