/*
 * Swaps the world from one named scene to another. A request only records a known name;
 * applyPendingLoad later takes it and runs loadNow, which unloads the old scene, builds the new
 * one and then tells the listeners.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

void SceneRegistry::add(std::string name, SceneBuilder builder) {
    // Adding a name again replaces its earlier builder.
    builders_[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, b] : builders_)
        out.push_back(name);
    return out;
}

void SceneState::requestLoad(std::string_view name) {
    if (!registry.find(name)) {
        Log::error("Scene '", name,
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    pending_ = std::string(name);
}

void SceneState::applyPendingLoad() {
    if (!pending_)
        return;
    std::string name = std::move(*pending_);
    // Cleared before the load, so that a scene requested by a builder or listener during it stays
    // pending instead of being wiped here.
    pending_.reset();
    loadNow(name);
}

void SceneState::loadNow(std::string_view name) {
    const SceneBuilder* builder = registry.find(name);
    if (!builder) {
        Log::error("Scene '", name,
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    world_.unloadScene();
    active_ = std::string(name);
    time_.levelLoadGameTime = time_.gameTime;
    {
        World::BuildScope scope(world_);
        try {
            (*builder)(world_);
        } catch (const std::exception& e) {
            // A failed build is not rolled back: the new name stays active, what was built so far
            // remains, and the listeners still run.
            Log::error("Building scene '", name, "' failed: ", e.what());
        }
    }
    for (const auto& listener : onSceneLoaded)
        listener(active_);
}

void SceneManager::LoadScene(std::string_view name) {
    currentScenes().requestLoad(name);
}

const std::string& SceneManager::activeScene() {
    return currentScenes().activeScene();
}

} // namespace engine
