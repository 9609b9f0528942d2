// The game drawn as the window draws it, offscreen at 1280x720 on software OpenGL (llvmpipe)
// with two threads: frames per second of the main menu, and of a level with 30 zombies in view
// (level 10's horde topped up to 30, all chasing an invulnerable player, once the level's
// fade-in has cleared), and of level 10 with its own horde gathered ahead of the player, every
// zombie in view, and of the horde mode's arena with the most zombies it keeps alive, all
// chasing, drawn with the render scale left to its dynamic setting as on a phone. Each frame is
// the whole engine step with the frame drawn inside it,
// finished with glFinish and presented; the level is also measured drawing only. And the time from
// starting the program to its first drawn frame, as `zedfall --screenshot FILE --at 0` renders it:
// the program's whole run, which also writes the PNG (measured on its own) and exits.
#include "engine/log/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/runtime/Engine.h"
#include "frontend/FrameRenderer.h"
#include "frontend/input/InputFeed.h"
#include "frontend/input/TouchControls.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "game/core/GameManager.h"
#include "game/level/HordeMode.h"
#include "game/level/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/SceneCatalog.h"
#include "scenes/play/ZombieFigure.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using engine::Vec3;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 60;
constexpr int kZombies = 30;
constexpr int kLevel = 10;
constexpr float kAnywhere = 1000;
constexpr double kMenuOpensBy = 15;     // seconds of the start-up route
constexpr int kSettleFrames = 30;       // the horde's first steps
constexpr double kFadeClearsBy = 60;    // seconds
constexpr int kScaleSettleFrames = 240; // enough for the dynamic scale to go all the way down

struct Screen {
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<frontend::FrameRenderer> renderer;
};
Screen* screen = nullptr;

/// The game on one engine, drawn into the benchmark's window.
class Game {
public:
    Game() : engine_({dir_.path()}) {
        scenes::registerScenes(engine_.scenes().registry);
        engine_.scenes().loadNow(scenes::kStartupScene);
        // Every figure is of the 3D view at the screen's full resolution.
        auto& display = engine_.system<engine::DisplaySettings>();
        display.setDynamicScale(false);
        display.setRenderScale(engine::DisplaySettings::kMaxRenderScale);
        frontend::PointerSpace space = frontend::FrameRenderer::pointerSpace(
            screen->window->windowSize(), screen->window->drawableSize());
        frontend::FrameRenderer::fitCanvases(engine_, space);
    }

    void runUntilMainMenu() {
        while (engine_.scenes().activeScene() != "MainMenu" &&
               engine_.time().realtime < kMenuOpensBy)
            engine_.step(kFrame);
    }

    enum class Horde { ToppedUp, Own, Arena };
    /// Level 10 with the horde topped up to kZombies, or with its own horde gathered in view;
    /// or the horde mode's arena with its most zombies alive, all round the player.
    void openLevelWithHorde(Horde horde = Horde::ToppedUp) {
        engine_.step(kFrame);
        GameManager::Instance->SelectedLevel = kLevel;
        GameManager::Instance->HordeRun = horde == Horde::Arena;
        GameManager::Instance->MData->LevelCompleteInterstitial = false;
        engine_.scenes().loadNow("PlayScene");
        engine_.step(kFrame);
        player_ = engine_.world().FindObjectOfType<FPSPlayer>();
        player_->invulnerable = true;
        UIManager::Instance->Skip();
        if (horde == Horde::ToppedUp)
            topUpHorde();
        else if (horde == Horde::Own)
            gatherHorde();
        else
            fillArena();
        for (int i = 0; i < kSettleFrames; ++i)
            engine_.step(kFrame);
        // The level opens behind a full-screen black that clears over its first seconds;
        // play is measured once it has.
        while (player_->screenFade && player_->screenFade->color.a > 0 &&
               engine_.time().realtime < kFadeClearsBy)
            engine_.step(kFrame);
    }

    /// One frame as the window runs it.
    void frame() {
        touch_.sync(engine_.world());
        engine_.step(kFrame, [this] { draw(); });
        screen->window->finish();
        screen->window->present();
    }
    /// One frame as the window runs it, its time told to the dynamic render scale as the
    /// window's pacing tells it.
    void pacedFrame() {
        auto start = std::chrono::steady_clock::now();
        frame();
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        screen->renderer->frameWork(seconds, kFrame, engine_);
    }
    void leaveRenderScaleToTheFrameTime() {
        auto& display = engine_.system<engine::DisplaySettings>();
        display.setRenderScale(engine::DisplaySettings::kMaxRenderScale);
        display.setDynamicScale(true);
    }
    int renderScale() { return screen->renderer->renderScale(engine_); }
    /// The drawing alone, of the frame the engine last stepped.
    void drawOnly() {
        draw();
        screen->window->finish();
        screen->window->present();
    }

    int zombies() { return int(engine_.world().FindObjectsOfType<EnemyScript>().size()); }
    frontend::FrameRenderer& renderer() { return *screen->renderer; }
    const std::string& scene() { return engine_.scenes().activeScene(); }

private:
    void draw() { screen->renderer->draw(engine_, *screen->window, &touch_); }

    /// The `i`-th spot of the rows on the ground ahead of the player.
    Vec3 spotAhead(int i) const {
        const engine::Transform& p = player_->transform();
        float ahead = 8 + float(i % 6) * 3, across = float(i % 5) * 2.5f - 5;
        Vec3 at = p.position() + p.forward() * ahead + p.right() * across;
        at.y = 0;
        return at;
    }

    /// The `i`-th spot of a spiral round the player, from 8 m out.
    Vec3 spotAround(int i) const {
        constexpr float kGoldenAngle = 2.39996f;
        float angle = kGoldenAngle * float(i), reach = 8 + 1.6f * std::sqrt(float(i));
        Vec3 at = player_->transform().position() +
                  Vec3{std::cos(angle) * reach, 0, std::sin(angle) * reach};
        at.y = 0;
        return at;
    }

    /// The arena's horde up to the most it keeps alive, made by the horde mode's own spawner
    /// (its looks shared as in play) on a spiral round the player, every one chasing.
    void fillArena() {
        HordeMode* mode = engine_.world().FindObjectOfType<HordeMode>();
        {
            engine::World::BuildScope scope(engine_.world());
            for (int i = zombies(); i < HordeMode::kMaxAlive; ++i)
                mode->spawn(spotAround(i), i);
        }
        chaseFromAnywhere();
    }

    /// Up to kZombies, spread over the ground ahead of the player, every one chasing.
    void topUpHorde() {
        engine::World& world = engine_.world();
        engine::GameObject& horde = *world.Find("Zombies");
        int have = zombies();
        {
            engine::World::BuildScope scope(world);
            for (int i = have; i < kZombies; ++i) {
                Vec3 at = spotAhead(i);
                scenes::levels::buildZombie(world, horde,
                                            {"zombie " + std::to_string(i + 1),
                                             i,
                                             at,
                                             180,
                                             {},
                                             &player_->gameObject(),
                                             nullptr});
            }
        }
        chaseFromAnywhere();
    }

    /// The level's own zombies moved onto the spots ahead, every one chasing.
    void gatherHorde() {
        int i = 0;
        for (EnemyScript* z : engine_.world().FindObjectsOfType<EnemyScript>())
            z->transform().setPosition(spotAhead(i++));
        chaseFromAnywhere();
    }

    void chaseFromAnywhere() {
        for (EnemyScript* z : engine_.world().FindObjectsOfType<EnemyScript>())
            z->AreaToChase = kAnywhere;
    }

    testing_support::TempDir dir_;
    engine::Engine engine_;
    frontend::InputFeed feed_{engine_.input()};
    frontend::TouchControls touch_{feed_};
    FPSPlayer* player_ = nullptr;
};

void report(benchmark::State& state, Game& game) {
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const auto& meshes = game.renderer().scene().stats();
    state.counters["meshes"] = meshes.instances;
    state.counters["triangles"] = meshes.triangles;
    state.counters["draw_calls"] = game.renderer().drawCalls();
}

/// ZF_BENCH_SCREENSHOT=FILE keeps a picture of the benchmarked frame.
void keepPicture(Game& game) {
    if (const char* path = std::getenv("ZF_BENCH_SCREENSHOT")) {
        game.drawOnly();
        frontend::Screenshot::save(kWidth, kHeight, path);
    }
}

void MainMenuFrame(benchmark::State& state) {
    Game game;
    game.runUntilMainMenu();
    if (game.scene() != "MainMenu") {
        state.SkipWithError("the main menu did not open");
        return;
    }
    for (auto _ : state)
        game.frame();
    report(state, game);
}

void LevelFrameWith30Zombies(benchmark::State& state) {
    Game game;
    game.openLevelWithHorde();
    for (auto _ : state)
        game.frame();
    report(state, game);
    state.counters["zombies"] = game.zombies();
}

void LevelDrawingWith30Zombies(benchmark::State& state) {
    Game game;
    game.openLevelWithHorde();
    for (auto _ : state)
        game.drawOnly();
    report(state, game);
    keepPicture(game);
}

void Level10FrameAllZombiesInView(benchmark::State& state) {
    Game game;
    game.openLevelWithHorde(Game::Horde::Own);
    for (auto _ : state)
        game.frame();
    report(state, game);
    state.counters["zombies"] = game.zombies();
}

void HordeModeFrame(benchmark::State& state) {
    Game game;
    game.openLevelWithHorde(Game::Horde::Arena);
    game.leaveRenderScaleToTheFrameTime();
    for (int i = 0; i < kScaleSettleFrames; ++i)
        game.pacedFrame();
    for (auto _ : state)
        game.pacedFrame();
    report(state, game);
    state.counters["zombies"] = game.zombies();
    state.counters["render_scale"] = game.renderScale();
    keepPicture(game);
}

/// The game's program, built beside this benchmark.
std::filesystem::path zedfall() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" /
           "zedfall";
}

/// Process start to its first frame saved: the program renders the frame at 0 s, writes it and
/// exits. The iteration time is until the PNG appears; the first frame was drawn that long
/// minus SaveFrameAsPng before. The counter `exit_ms` is the whole run.
void StartToFirstFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    std::string program = zedfall().string(), picture = (dir.path() / "first.png").string();
    std::string data = (dir.path() / "data").string();
    double exitSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove(picture);
        const char* argv[] = {program.c_str(), "--screenshot", picture.c_str(), "--at", "0",
                              "--data-dir",    data.c_str(),   nullptr};
        auto start = std::chrono::steady_clock::now();
        auto since = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv),
                        environ) != 0) {
            state.SkipWithError("cannot start zedfall");
            return;
        }
        double written = 0;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (!written && std::filesystem::exists(picture))
                written = since();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        exitSeconds += since();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !written) {
            state.SkipWithError("zedfall --screenshot failed");
            return;
        }
        state.SetIterationTime(written);
    }
    state.counters["exit_ms"] = exitSeconds * 1000 / double(state.iterations());
}

/// What of that the picture itself takes: reading the frame back and writing the PNG.
void SaveFrameAsPng(benchmark::State& state) {
    Game game;
    game.runUntilMainMenu();
    game.frame();
    testing_support::TempDir dir;
    std::string file = (dir.path() / "frame.png").string();
    for (auto _ : state)
        frontend::Screenshot::save(kWidth, kHeight, file);
}

} // namespace

BENCHMARK(MainMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LevelFrameWith30Zombies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LevelDrawingWith30Zombies)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(Level10FrameAllZombiesInView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HordeModeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(SaveFrameAsPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 0); // the target machine: software GL on two threads
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::setLevel(engine::LogLevel::Warning);
    Screen s;
    frontend::WindowOptions options = frontend::WindowOptions::offscreenOf(kWidth, kHeight);
    std::string error;
    s.window = frontend::Window::create(options, error);
    if (s.window)
        s.renderer = frontend::FrameRenderer::create(frontend::uiOptionsFromEnvironment(), error);
    if (!s.renderer) {
        std::fprintf(stderr, "bench_render_scene: %s\n", error.c_str());
        return 1;
    }
    screen = &s;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    screen = nullptr;
    return 0;
}
