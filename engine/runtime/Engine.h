#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// What the program tells the engine about the product it runs; the engine names no product.
struct ProductSettings {
    std::string name;     // sent as the user agent of web requests
    std::string activity; // the Android activity the desktop stand-in reports as current
};

struct EngineOptions {
    std::filesystem::path dataDir;
    ProductSettings product{};
    /// Every random stream of a run starts from this, so one seed gives one run.
    std::uint32_t seed = 0;
};

/// One running game: the world and every engine service, stepped one frame at a time.
/// Game code reaches the running engine through the static doors (Time, Input, ...).
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    /// One frame of `realSeconds`. `draw` runs between the tweens and the end-of-frame waits.
    void step(double realSeconds, const std::function<void()>& draw = {});

    World& world() { return world_; }
    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenSystem& tweens() { return tweens_; }
    InputState& input() { return input_; }
    AudioState& audio() { return audio_; }
    UiSystem& ui() { return ui_; }
    SceneState& scenes() { return scenes_; }
    ApplicationState& application() { return application_; }
    Store& store() { return store_; }
    RenderSettings& renderSettings() { return renderSettings_; }
    const ProductSettings& product() const { return product_; }
    std::uint32_t seed() const { return seed_; }

    /// The engine's instance of a subsystem, made on first use.
    template <class S>
    S& system();

private:
    void fixedPhase();
    void forEachSystem(const std::function<void(EngineSystem&)>& f);

    ProductSettings product_;
    std::uint32_t seed_;
    TimeState time_;
    World world_;
    Scheduler scheduler_;
    TweenSystem tweens_;
    InputState input_;
    AudioState audio_;
    UiSystem ui_;
    SceneState scenes_;
    ApplicationState application_;
    Store store_;
    RenderSettings renderSettings_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    Engine* previous_;
};

template <class S>
S& Engine::system() {
    auto it = systemIndex_.find(typeid(S));
    if (it != systemIndex_.end())
        return static_cast<S&>(*it->second);
    auto s = std::make_unique<S>(*this);
    S& ref = *s;
    systemIndex_[typeid(S)] = s.get();
    systems_.push_back(std::move(s));
    return ref;
}

} // namespace engine
