#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/platform/Product.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class ApplicationState;
class InputState;
class SceneState;
class Scheduler;
class Store;
class TweenSystem;
class UiSystem;
class World;
struct AudioState;
struct RenderSettings;
struct TimeState;

struct EngineOptions {
    std::filesystem::path dataDir;
    ProductSettings product{};
    /// Every random stream of a run starts from this, so one seed gives one run.
    std::uint32_t seed = 0;
};

/// One running game: the world and every engine service, stepped one frame at a time.
/// Engine modules reach the running engine through their own accessors (currentTime(),
/// currentWorld(), ...), defined here; game code through those or the static doors.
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

    World& world();
    TimeState& time();
    Scheduler& scheduler();
    TweenSystem& tweens();
    InputState& input();
    AudioState& audio();
    UiSystem& ui();
    SceneState& scenes();
    ApplicationState& application();
    Store& store();
    RenderSettings& renderSettings();
    const ProductSettings& product() const;
    std::uint32_t seed() const;

    /// The engine's instance of the subsystem `type`, made by `make` on first use.
    EngineSystem& system(std::type_index type, MakeSystem make);
    template <class S>
    S& system() {
        return static_cast<S&>(system(
            typeid(S), []() -> std::unique_ptr<EngineSystem> { return std::make_unique<S>(); }));
    }

private:
    struct Parts;
    void fixedPhase();
    void forEachSystem(const std::function<void(EngineSystem&)>& f);

    std::unique_ptr<Parts> parts_;
    Engine* previous_;
};

} // namespace engine
