// Drawing primitives on software OpenGL: an offscreen 1280x720 frame on llvmpipe with two
// threads, holding 40 low-poly figures of about 500 triangles (four meshes, instanced) with
// blob shadows over a ground, and an interface of 30 rounded panels and 20 text labels.
// Wall time per frame (llvmpipe renders on its own threads), finished with glFinish.
#include "engine/log/Log.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "frontend/ui/UiRenderer.h"
#include "frontend/world/MeshRenderer3D.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::Mat4;
using engine::Quat;
using engine::Vec3;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMeshKinds = 4, kInstancesPerMesh = 10;
// The labels sit on the first panels, so there must be no more labels than panels.
constexpr int kPanels = 30, kLabels = 20;

/// A flat-shaded lumpy ellipsoid of 16 x 16 facets (480 triangles), colours varied per facet.
engine::MeshPtr figure(int seed, Color base) {
    constexpr int kSegments = 16, kRings = 16;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "figure " + std::to_string(seed);
    auto point = [&](int ring, int seg) {
        float t = engine::kPi * float(ring) / kRings, p = 2 * engine::kPi * float(seg) / kSegments;
        // The bump scales width and depth by 0.92 to 1.08 but leaves the height alone, so every
        // figure stands from 0 to 1.8.
        float bump = 1 + 0.08f * std::sin(float(seed * 7 + ring * 3 + seg * 5));
        return Vec3{0.35f * std::sin(t) * std::cos(p) * bump, 0.9f - 0.9f * std::cos(t),
                    0.3f * std::sin(t) * std::sin(p) * bump};
    };
    auto triangle = [&](Vec3 a, Vec3 b, Vec3 c, int shade) {
        Vec3 n = engine::cross(b - a, c - a).normalized();
        // The remainder runs from 0 to 6, so `k` runs from 0.85 to 1. With seed 1, shade 0 gives 1
        // and 0.875, and shade 1 gives 38 % 7 = 3 and 0.925, so neighbouring triangles differ.
        float k = 0.85f + 0.15f * float((shade * 37 + seed) % 7) / 6;
        Color col{base.r * k, base.g * k, base.b * k, 1};
        // Taken before the corners are added, so it is the index of the first of them. Corners are
        // not shared between triangles, which keeps normal and colour constant over each.
        auto i = uint32_t(mesh->vertices.size());
        for (Vec3 p : {a, b, c})
            mesh->vertices.push_back({p, n, col});
        mesh->indices.insert(mesh->indices.end(), {i, i + 1, i + 2});
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            Vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            // At the lowest ring `a` and `d` meet in one point, and at the highest `b` and `c` do.
            // Leaving out those empty triangles avoids normalising a zero vector and gives 2 x 16
            // x 16 - 32 = 480.
            if (r > 0)
                triangle(a, d, c, r * kSegments + s);
            if (r + 1 < kRings)
                triangle(a, c, b, r * kSegments + s + 1);
        }
    return mesh;
}

engine::MeshPtr groundMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ground";
    constexpr int kTiles = 12;
    constexpr float kTile = 10;
    for (int i = 0; i < kTiles; ++i)
        for (int j = 0; j < kTiles; ++j) {
            // Centres the 12 x 12 tiles on the origin, so the ground reaches from -60 to 60 both
            // ways.
            float x = (float(i) - kTiles / 2.0f) * kTile, z = (float(j) - kTiles / 2.0f) * kTile;
            Color c = (i + j) % 2 ? Color::rgb(0x55613d) : Color::rgb(0x6b6a40);
            // Each tile has its own four vertices; sharing them would blend the checkerboard's two
            // colours across the edges.
            auto base = uint32_t(mesh->vertices.size());
            for (Vec3 p : {Vec3{x, 0, z}, Vec3{x, 0, z + kTile}, Vec3{x + kTile, 0, z + kTile},
                           Vec3{x + kTile, 0, z}})
                mesh->vertices.push_back({p, Vec3::up(), c});
            mesh->indices.insert(mesh->indices.end(),
                                 {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    return mesh;
}

frontend::SceneLighting dusk() {
    frontend::SceneLighting l;
    l.sunDirection = Vec3{-0.5f, -0.35f, 0.8f};
    l.sunColor = Color::rgb(0xffc08a);
    l.skyAmbient = Color::rgb(0x5a4a78);
    l.groundAmbient = Color::rgb(0x3a2c2a);
    l.fogColor = Color::rgb(0x7a4c62);
    l.fogStart = 12;
    l.fogEnd = 70;
    l.skyZenith = Color::rgb(0x241a3a);
    // The same colour as the fog, which `frame` also clears to, so distant ground fades into what
    // lies behind it.
    l.skyHorizon = Color::rgb(0x7a4c62);
    return l;
}

/// Ten panels a row: two rows along the top, one along the bottom, the level in between.
frontend::UiRect panel(int i) {
    // The integer division picks the row: panel 13 lies at x = 20 + 3 x 124 = 392 and y = 20 + 90
    // = 110. Panels from 20 on go to y = 620.
    float y = i < 20 ? 20 + float(i / 10) * 90 : 620;
    return {20 + float(i % 10) * 124, y, 112, 72};
}

// Members are destroyed in reverse order, so keep `window` first: the two renderers then go while
// it still exists.
struct Scene {
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<frontend::MeshRenderer3D> renderer;
    std::unique_ptr<frontend::UiRenderer> ui;
    engine::MeshPtr ground = groundMesh();
    engine::MeshPtr figures[kMeshKinds] = {
        figure(1, Color::rgb(0x7c9a62)), figure(2, Color::rgb(0x8b918e)),
        figure(3, Color::rgb(0xc4bda2)), figure(4, Color::rgb(0x6e3838))};
    frontend::Camera3D camera = frontend::Camera3D::perspective(
        {0, 1.7f, -4}, Quat::euler(8, 0, 0), 60, float(kWidth) / kHeight, 0.1f, 150);

    void draw3d() {
        renderer->begin(camera, dusk());
        renderer->drawMesh(ground, Mat4{});
        for (int k = 0; k < kMeshKinds; ++k)
            for (int i = 0; i < kInstancesPerMesh; ++i) {
                // Numbers the figures 0 to 39 across all meshes and lays them out eight to a row.
                // Mesh 1, instance 3 is figure 13: column 5, row 1, so x = 3.3 and z = 2 + 3.5 + 1
                // = 6.5, the last 1 being the shift of odd meshes.
                int n = k * kInstancesPerMesh + i;
                Vec3 p{float(n % 8) * 2.2f - 7.7f, 0, 2.0f + float(n / 8) * 3.5f + float(k % 2)};
                // Turn and height vary by instance while the mesh is shared. Feet are at height 0,
                // so stretching by 1 to 1.2 keeps them on the ground.
                renderer->drawMesh(figures[k], Mat4::trs(p, Quat::euler(0, float(n * 47 % 360), 0),
                                                         {1, 1 + 0.1f * float(i % 3), 1}));
                renderer->drawBlobShadow(p, 0.45f);
            }
        renderer->end();
    }

    void drawUi() {
        frontend::Window::Size d = window->drawableSize();
        ui->begin(d.width, d.height);
        for (int i = 0; i < kPanels; ++i)
            ui->drawBox(panel(i),
                        {Color{0.12f, 0.1f, 0.18f, 0.85f}, 14, Color{0.95f, 0.75f, 0.4f, 1}, 2});
        frontend::TextStyle style;
        style.size = 22;
        style.color = Color{1, 0.95f, 0.85f, 1};
        style.hAlign = frontend::HAlign::Centre;
        style.vAlign = frontend::VAlign::Middle;
        for (int i = 0; i < kLabels; ++i) {
            // Alternating faces makes the frame use both fonts.
            style.face = i % 2 ? frontend::FontFace::Bold : frontend::FontFace::Regular;
            ui->drawText("Level " + std::to_string(i + 1), panel(i), style);
        }
        ui->end();
    }
};

// Points at `main`'s local scene for the length of the run; `frame` does not check it.
Scene* scene = nullptr;

// The interface must follow the 3D pass to lie over it. Either pass can be left out, while the
// clear, finish and present are part of every frame.
void frame(bool with3d, bool withUi) {
    scene->window->beginFrame(dusk().fogColor);
    if (with3d)
        scene->draw3d();
    if (withUi)
        scene->drawUi();
    scene->window->finish();
    scene->window->present();
}

void BM_Frame(benchmark::State& state, bool with3d, bool withUi) {
    for (auto _ : state)
        frame(with3d, withUi);
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Counters are read after the loop, outside the timing, and only for a pass that was drawn.
    if (with3d) {
        state.counters["draw_calls_3d"] = scene->renderer->stats().drawCalls;
        state.counters["triangles"] = scene->renderer->stats().triangles;
    }
    if (withUi)
        state.counters["draw_calls_ui"] = scene->ui->stats().drawCalls;
}

// All three variants pay for the clear, finish and present, so the times of `scene_only` and
// `ui_only` add up to more than those passes alone cost.
BENCHMARK_CAPTURE(BM_Frame, full_frame, true, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Frame, scene_only, true, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Frame, ui_only, false, true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 0); // the target machine: software GL on two threads
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::setLevel(engine::LogLevel::Warning);
    Scene s;
    frontend::WindowOptions options = frontend::WindowOptions::offscreenOf(kWidth, kHeight);
    std::string error;
    // Each step runs only if the one before succeeded, so a failure anywhere leaves `ui` null with
    // its reason in `error`, and the single check below covers all three.
    s.window = frontend::Window::create(options, error);
    if (s.window)
        s.renderer = frontend::MeshRenderer3D::create(error);
    if (s.renderer)
        s.ui = frontend::UiRenderer::create({}, error);
    if (!s.ui) {
        std::fprintf(stderr, "bench_render_primitives: %s\n", error.c_str());
        return 1;
    }
    scene = &s;
    // ZF_BENCH_SCREENSHOT=FILE keeps a picture of the benchmarked frame.
    if (const char* path = std::getenv("ZF_BENCH_SCREENSHOT")) {
        // Drawn before the benchmarks, so it costs no timed frame, and saved without presenting,
        // since a swap may leave the back buffer undefined.
        s.window->beginFrame(dusk().fogColor);
        s.draw3d();
        s.drawUi();
        frontend::Screenshot::save(kWidth, kHeight, path);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    scene = nullptr;
    return 0;
}
