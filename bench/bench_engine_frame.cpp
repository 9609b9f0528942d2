// One engine frame with 10,000 updating components, 1,000 running timed sequences and 1,000
// running tweens.
#include "engine/core/Scheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <filesystem>

using namespace engine;

namespace {

// Fills a world with components, coroutines and tweens that do not finish, then times engine steps
// of a fixed 1/60 s. Spinner stands for plain per-frame updates, while Pulser carries a coroutine
// and its object a looping tween. The load is built once, before the timing, and stays the same
// throughout.
class Spinner : public Component {
public:
    static constexpr const char* kTypeName = "Spinner";
    static void reflect(TypeBuilder<Spinner>& t) { t.extends<Component>(); }
    float angle = 0;
    void Update() override { angle += 90 * Time::deltaTime(); }
};

class Pulser : public Component {
public:
    static constexpr const char* kTypeName = "Pulser";
    static void reflect(TypeBuilder<Pulser>& t) { t.extends<Component>(); }
    int beats = 0;
    // Never returns. At 1/60 s a step, 0.1 s is about six frames, so on most frames a routine is
    // only waiting.
    Routine Beat() {
        for (;;) {
            co_await WaitForSeconds{0.1f};
            ++beats;
            co_await NextFrame{};
        }
    }
};

void EngineFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    Engine engine({dir.path()});
    World& world = engine.world();
    for (int i = 0; i < 10000; ++i)
        world.create("spinner").AddComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = world.create("pulser");
        auto* p = o.AddComponent<Pulser>();
        p->StartCoroutine(p->Beat());
        Tweens::scale(o, 2, 1.0f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
    }
    // One untimed step keeps first-frame work out of the measurement.
    engine.step(1.0 / 60);
    for (auto _ : state)
        engine.step(1.0 / 60);
    // Read after the timed loop, so a routine or tween that had ended early would show as a count
    // below 1,000.
    state.counters["routines"] = static_cast<double>(engine.scheduler().count());
    state.counters["tweens"] = static_cast<double>(engine.tweens().count());
}

} // namespace

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
