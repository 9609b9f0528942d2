// The game drawn as the window draws it, offscreen at 1280x720 on software OpenGL (llvmpipe)
// with two threads: frames per second of the main menu, and of a level with 30 zombies in view
// (level 10's horde topped up to 30, all chasing an invulnerable player, once the level's
// fade-in has cleared), and of level 10 with its own horde gathered ahead of the player (the run
// fails if the 3D pass leaves any of them out), and of the horde mode's arena with the most
// zombies it keeps alive, all chasing, drawn with the render scale left to its dynamic setting
// as on a phone, playing and paused. Each frame is the whole engine step with the frame drawn
// inside it, finished with glFinish and presented; the level is also measured drawing only. And the
// time from starting the program to its first presented frame, and to its first frame saved by
// `zedfall --screenshot FILE --at 0`.
#include "engine/log/Log.h"
#include "engine/render/CameraPick.h"
#include "engine/render/DisplaySettings.h"
#include "engine/runtime/Engine.h"
#include "frontend/FrameRenderer.h"
#include "frontend/input/InputFeed.h"
#include "frontend/input/TouchControls.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "frontend/world/Frustum.h"
#include "frontend/world/SceneView.h"
#include "game/core/GameManager.h"
#include "game/level/HordeMode.h"
#include "game/level/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/zombie/EnemyScript.h"
#include "scenes/SceneCatalog.h"
#include "scenes/play/ZombieFigure.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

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
constexpr double kProgramSeconds = 30;  // a start-up run that takes longer is stuck
constexpr int kPanelOpensIn = 120;      // frames of the pause panel's pop-in at most

struct Screen {
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<frontend::FrameRenderer> renderer;
};
Screen* screen = nullptr;

/// Whether the 3D pass keeps a part, by the test it culls with: its mesh's bounding sphere
/// reaches into the view and begins nearer than where the fog is complete.
bool partInView(const engine::MeshRenderer& part, const engine::Mat4& viewProjection,
                const frontend::Frustum& frustum, float fogged) {
    if (!part.mesh || part.overlay)
        return false;
    engine::Mat4 model = part.transform().localToWorld();
    Vec3 lo = part.mesh->boundsMin(), hi = part.mesh->boundsMax();
    float scale = 0;
    for (int c = 0; c < 3; ++c)
        scale = std::max(scale, Vec3{model.at(0, c), model.at(1, c), model.at(2, c)}.length());
    Vec3 centre = model.transformPoint((lo + hi) * 0.5f);
    float radius = (hi - lo).length() * 0.5f * scale;
    const engine::Mat4& m = viewProjection;
    Vec3 depthRow{m.at(3, 0), m.at(3, 1), m.at(3, 2)};
    float nearest = engine::dot(depthRow, centre) + m.at(3, 3) - radius * depthRow.length();
    return nearest < fogged && frustum.intersectsSphere(centre, radius);
}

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
    /// Opens the pause panel as its button does; whether it stands open within its pop-in.
    bool pause() {
        UIManager::Instance->PauseButton();
        for (int i = 0; i < kPanelOpensIn && !GameManager::Instance->GamePaused; ++i)
            pacedFrame();
        return GameManager::Instance->GamePaused;
    }
    /// The drawing alone, of the frame the engine last stepped.
    void drawOnly() {
        draw();
        screen->window->finish();
        screen->window->present();
    }

    int zombies() { return int(engine_.world().FindObjectsOfType<EnemyScript>().size()); }
    /// The zombies the 3D pass leaves out whole as the frame stands: not one of their parts is
    /// in the drawn camera's view.
    int zombiesCulled() {
        const engine::Camera* camera = engine::drawnCamera(engine_.world());
        if (!camera)
            return zombies();
        frontend::Camera3D view =
            frontend::SceneView::view(*camera, float(kWidth) / float(kHeight), camera->nearClip);
        frontend::SceneLighting lighting = frontend::SceneView::lighting(engine_, *camera);
        float fogged = lighting.fogMode == frontend::FogMode::Linear
                           ? lighting.fogEnd
                           : std::numeric_limits<float>::infinity();
        engine::Mat4 viewProjection = view.viewProjection();
        frontend::Frustum frustum(viewProjection);
        int culled = 0;
        for (EnemyScript* z : engine_.world().FindObjectsOfType<EnemyScript>()) {
            auto parts = z->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
            culled += std::none_of(parts.begin(), parts.end(), [&](engine::MeshRenderer* part) {
                return partInView(*part, viewProjection, frustum, fogged);
            });
        }
        return culled;
    }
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

/// Fails when the 3D pass left any zombie out, at the first measured frame or the last.
void Level10FrameAllZombiesInView(benchmark::State& state) {
    Game game;
    game.openLevelWithHorde(Game::Horde::Own);
    game.frame();
    int culled = game.zombiesCulled();
    for (auto _ : state)
        game.frame();
    culled = std::max(culled, game.zombiesCulled());
    report(state, game);
    state.counters["zombies"] = game.zombies();
    state.counters["zombies_culled"] = culled;
    if (culled > 0) {
        std::string error = std::to_string(culled) + " of " + std::to_string(game.zombies()) +
                            " zombies are out of view";
        state.SkipWithError(error.c_str());
    }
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
    if (auto gpu = game.renderer().gpuSeconds())
        state.counters["gpu_ms"] = *gpu * 1000;
    keepPicture(game);
}

/// The game's program, built beside this benchmark.
std::filesystem::path zedfall() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" /
           "zedfall";
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Runs the program to its end; false, with the reason in `error`, unless it exits with 0 within
/// kProgramSeconds (it is stopped then).
bool runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                std::string& error) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        error = "cannot start " + args[0];
        return false;
    }
    const double deadline = monotonicSeconds() + kProgramSeconds;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && monotonicSeconds() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        error = args[0] + " was still running after " + std::to_string(int(kProgramSeconds)) + " s";
        return false;
    }
    if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = args[0] + " did not exit cleanly";
        return false;
    }
    return true;
}

/// This process's environment with `extra` (NAME=value each) put in place of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto named = [&](const std::string& x) {
            return entry.rfind(x.substr(0, x.find('=') + 1), 0) == 0;
        };
        if (std::none_of(extra.begin(), extra.end(), named))
            env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

/// Process start to its first presented frame: the program starts as a player starts it, in
/// its window (offscreen), with a small library beside it that notes when the window first
/// presents and ends the program there.
void StartToFirstFrame(benchmark::State& state) {
    testing_support::TempDir dir;
    std::string program = zedfall().string(), data = (dir.path() / "data").string();
    std::string note = (dir.path() / "presented").string();
    std::vector<std::string> env = environmentWith(
        {std::string("LD_PRELOAD=") + ZF_FIRST_PRESENT_LIBRARY, "ZF_FIRST_PRESENT=" + note});
    for (auto _ : state) {
        std::filesystem::remove(note);
        double start = monotonicSeconds();
        std::string error;
        if (!runProgram({program, "--data-dir", data}, env, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        double presentedNs = 0;
        if (!(std::ifstream(note) >> presentedNs)) {
            state.SkipWithError("zedfall ended without presenting a frame");
            return;
        }
        state.SetIterationTime(presentedNs * 1e-9 - start);
    }
}

/// Process start to its first frame saved: the program renders the frame at 0 s, writes it and
/// exits. The iteration time is until the PNG appears; the counter `exit_ms` is the whole run.
void StartToFirstFrameSaved(benchmark::State& state) {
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

/// The same arena paused: the world under the pause panel's shade, at the render scale the
/// playing frames left.
void HordeModeFramePaused(benchmark::State& state) {
    Game game;
    game.openLevelWithHorde(Game::Horde::Arena);
    game.leaveRenderScaleToTheFrameTime();
    for (int i = 0; i < kScaleSettleFrames; ++i)
        game.pacedFrame();
    if (!game.pause()) {
        state.SkipWithError("the pause panel did not open");
        return;
    }
    for (auto _ : state)
        game.pacedFrame();
    report(state, game);
    state.counters["render_scale"] = game.renderScale();
    keepPicture(game);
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
BENCHMARK(HordeModeFramePaused)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(StartToFirstFrameSaved)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
