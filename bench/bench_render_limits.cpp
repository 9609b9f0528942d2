// What the software rasteriser can do at all, in the context the game's frames use (an
// offscreen 1280x720 window on llvmpipe with two threads, a colour and depth clear, glFinish
// and present each frame): one fullscreen textured, fogged quad, the least a frame that covers
// the screen once can cost; and 24,000 lit, flat-shaded triangles (200 small figures) drawn
// into a 640x360 view, the dynamic render scale's floor. The level benchmarks are read against
// these two.
#include "engine/log/Log.h"
#include "frontend/platform/Window.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// A quarter of the window's pixels: 640 x 360 = 230,400 of 1280 x 720 = 921,600.
constexpr int kViewWidth = 640, kViewHeight = 360;
constexpr int kTextureSize = 256;
constexpr float kTextureRepeats = 8;
constexpr int kFiguresAcross = 20, kFiguresDown = 10;
constexpr int kRings = 6, kSegments = 10; // 2 x 6 x 10 = 120 triangles a figure
constexpr float kPi = 3.14159265f;

// Borrowed from `main`, which owns the window and sets this before any benchmark runs.
// `finishFrame` uses it without a check, so no drawing may happen outside that span.
frontend::Window* window = nullptr;

// Returns the shader even when it fails to compile. The log goes to stderr, cut to fit 1,024
// bytes, and `program` then learns of the failure from the link status, because a program with an
// uncompiled shader does not link.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        std::fprintf(stderr, "bench_render_limits: shader: %s\n", log.data());
    }
    return shader;
}

/// A linked program with its attributes at 0 and 1; 0 when it does not build.
GLuint program(const char* vertex, const char* fragment) {
    GLuint p = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Locations take effect at the next link, so both calls must come before it. Every vertex
    // shader built here must use these two names; `aOther` carries texture coordinates for the
    // quad and normals for the figures.
    glBindAttribLocation(p, 0, "aPosition");
    glBindAttribLocation(p, 1, "aOther");
    glLinkProgram(p);
    // A shader that is still attached is only marked for deletion and goes with the program, so
    // neither the good path nor the failed link has shaders left to free.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

/// One frame as the game's window ends it.
void finishFrame() {
    // Finishing first keeps the frame's rendering inside its own iteration; otherwise queued work
    // could be charged to a later one.
    window->finish();
    window->present();
}

// Starts each frame from the whole window, undoing the smaller viewport `LitTriangles::draw`
// leaves behind. The depth mask has to be on before the clear, since `glClear` leaves depth
// untouched while writing it is masked.
void clearFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.2f, 0.15f, 0.25f, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// ---------------------------------------------------------------- the fill limit

constexpr const char* kQuadVertex = R"(#version 300 es
in vec2 aPosition;
in vec2 aOther;
out vec2 vUv;
out float vFog;
uniform vec2 uFogRange;
void main() {
    vUv = aOther;
    // The view depth a ground seen from eye height would have: near at the bottom, far at the top.
    float depth = mix(2.0, 40.0, aPosition.y * 0.5 + 0.5);
    vFog = clamp((uFogRange.y - depth) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    gl_Position = vec4(aPosition, 0.5, 1.0);
}
)";

// `vFog` is the share of texture kept: 1 shows the tinted texture alone, 0 the fog colour alone.
// With the range 10 to 60 set in `draw`, the bottom edge (depth 2) gives 58 / 50, clamped to 1,
// and the top edge (depth 40) gives 20 / 50 = 0.4.
constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in float vFog;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec3 uTint;
void main() {
    vec3 c = texture(uTexture, vUv).rgb * uTint;
    fragColor = vec4(mix(uFogColor, c, vFog), 1.0);
}
)";

// Needs a current GL context both when built and when destroyed. `program` stays 0 if the shaders
// fail, which the caller must check before drawing; destruction still works then, as GL ignores a
// delete of 0.
struct FillQuad {
    GLuint program = 0, texture = 0, buffer = 0;

    FillQuad() {
        // The leading `::` is needed because the member `program` hides the function of that name.
        program = ::program(kQuadVertex, kQuadFragment);
        std::vector<unsigned char> texels(size_t(kTextureSize) * kTextureSize * 4);
        for (int y = 0; y < kTextureSize; ++y)
            for (int x = 0; x < kTextureSize; ++x) {
                unsigned char* t = &texels[(size_t(y) * kTextureSize + size_t(x)) * 4];
                // The product of sine and cosine stays within -1 to 1, so `v` stays within 0.25 to
                // 0.75 and the grey byte within 63 to 191, with no overflow in the cast.
                const float v =
                    0.5f + 0.25f * std::sin(float(x) * 0.21f) * std::cos(float(y) * 0.17f);
                t[0] = t[1] = t[2] = (unsigned char)(v * 255);
                t[3] = 255;
            }
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texels.data());
        // Must follow the upload, as it derives the smaller levels from level 0. Without them the
        // mipmapped filter below would make the texture incomplete, and it would sample as black.
        glGenerateMipmap(GL_TEXTURE_2D);
        // Eight repeats put 2,048 texels across 1280 pixels and down 720, about 2.8 texels a pixel
        // vertically, so the texture is minified and this filter blends two mip levels for a
        // pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Coordinates run from 0 to 8, so clamping would show the texture once and smear its edge
        // over the rest.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        const float r = kTextureRepeats;
        // Four corners of x, y, u, v in strip order: bottom left, bottom right, top left, top
        // right. The attribute pointers in `draw` depend on this layout.
        const float quad[] = {-1, -1, 0, 0, 1, -1, r, 0, -1, 1, 0, r, 1, 1, r, r};
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    }
    ~FillQuad() {
        glDeleteBuffers(1, &buffer);
        glDeleteTextures(1, &texture);
        glDeleteProgram(program);
    }

    void draw() const {
        clearFrame();
        // The quad's clip depth of 0.5 becomes 0.75 in the default depth range and passes against
        // the cleared 1, so every pixel pays for a depth test and is still shaded.
        glEnable(GL_DEPTH_TEST);
        glUseProgram(program);
        // Uniforms go to the program in use, so they must follow `glUseProgram`.
        glUniform2f(glGetUniformLocation(program, "uFogRange"), 10, 60);
        glUniform3f(glGetUniformLocation(program, "uFogColor"), 0.3f, 0.3f, 0.4f);
        glUniform3f(glGetUniformLocation(program, "uTint"), 0.9f, 0.8f, 0.7f);
        // The value is a texture unit, not a texture name, and has to match the unit made active
        // below.
        glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // The last argument is an offset into the buffer bound at the time of the call, so the
        // bind above must come first.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
    }
};

// ---------------------------------------------------------------- the triangle limit

constexpr const char* kLitVertex = R"(#version 300 es
in vec3 aPosition;
in vec3 aOther;
out vec3 vColor;
uniform vec3 uSun;
void main() {
    float lit = max(dot(normalize(aOther), uSun), 0.0);
    vColor = vec3(0.55, 0.6, 0.45) * (0.35 + 0.65 * lit);
    // A perspective view down the rows: x and y over the depth.
    float depth = aPosition.z;
    gl_Position = vec4(aPosition.x * 0.3, aPosition.y * 2.1 - 0.4 * depth, depth - 1.0, depth);
}
)";

// The colour is interpolated, yet each facet comes out flat because its three corners carry the
// same normal and so the same light.
constexpr const char* kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Holds unindexed triangles, six floats a vertex (position, then normal): 200 figures x 120
// triangles x 3 = 72,000 vertices. Like `FillQuad`, it must live and die within the GL context.
struct LitTriangles {
    GLuint program = 0, buffer = 0;
    int vertices = 0;

    LitTriangles() {
        program = ::program(kLitVertex, kLitFragment);
        std::vector<float> data;
        // Columns are centred on x = 0, from -9.5 to 9.5, and rows run from depth 3 to 16.5. The
        // nearest row is drawn first, so the depth test can reject what it hides. Its first figure
        // is centred at -9.5 x 0.3 / 3 = -0.95, just inside the left edge.
        for (int row = 0; row < kFiguresDown; ++row)
            for (int col = 0; col < kFiguresAcross; ++col)
                addFigure(data, float(col) - (kFiguresAcross - 1) * 0.5f, 3 + float(row) * 1.5f);
        vertices = int(data.size() / 6);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
    }
    ~LitTriangles() {
        glDeleteBuffers(1, &buffer);
        glDeleteProgram(program);
    }

    /// A standing ellipsoid, every facet with its own corners and normal.
    static void addFigure(std::vector<float>& out, float x, float z) {
        // Ring 0 is the foot at height 0, ring 3 the waist at 0.9 with radius 0.3, and ring 6 the
        // top at 1.8.
        auto point = [&](int ring, int seg) {
            float t = kPi * float(ring) / kRings, p = 2 * kPi * float(seg) / kSegments;
            return std::array<float, 3>{x + 0.3f * std::sin(t) * std::cos(p),
                                        0.9f - 0.9f * std::cos(t),
                                        z + 0.3f * std::sin(t) * std::sin(p)};
        };
        auto triangle = [&](std::array<float, 3> a, std::array<float, 3> b,
                            std::array<float, 3> c) {
            std::array<float, 3> u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            std::array<float, 3> v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // The cross product of two edges points out of the figure and is left unnormalised, as
            // the vertex shader normalises it.
            std::array<float, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                   u[0] * v[1] - u[1] * v[0]};
            for (const auto& p : {a, b, c})
                out.insert(out.end(), {p[0], p[1], p[2], n[0], n[1], n[2]});
        };
        for (int r = 0; r < kRings; ++r)
            for (int s = 0; s < kSegments; ++s) {
                // At the foot and the top one triangle of each pair has two corners in the same
                // place. These 20 of the 120 are still submitted and counted but cover no pixels.
                triangle(point(r, s), point(r + 1, s), point(r + 1, s + 1));
                triangle(point(r, s), point(r + 1, s + 1), point(r, s + 1));
            }
    }

    void draw() const {
        clearFrame();
        // Has to come after `clearFrame`, which sets the full viewport. A viewport does not limit
        // `glClear`, so the frame still pays for clearing the whole window.
        glViewport(0, 0, kViewWidth, kViewHeight);
        glEnable(GL_DEPTH_TEST);
        glUseProgram(program);
        // Points towards the sun and is used without normalising, so its length must stay near 1
        // (here about 1.001).
        glUniform3f(glGetUniformLocation(program, "uSun"), 0.4f, 0.8f, -0.45f);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
    }
};

// Call after the timing loop, when the iteration count is final. The library divides a rate
// counter by the measured time: 300 frames in 2 s report 150.
void report(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void FillLimitQuad(benchmark::State& state) {
    FillQuad quad;
    // Setup happens before the loop and is not timed. A skipped benchmark must return without
    // entering it.
    if (!quad.program) {
        state.SkipWithError("the quad's shader does not build");
        return;
    }
    for (auto _ : state) {
        quad.draw();
        finishFrame();
    }
    report(state);
}

void TriangleLimit(benchmark::State& state) {
    LitTriangles triangles;
    if (!triangles.program) {
        state.SkipWithError("the triangles' shader does not build");
        return;
    }
    for (auto _ : state) {
        triangles.draw();
        finishFrame();
    }
    report(state);
    state.counters["triangles"] = triangles.vertices / 3;
}

} // namespace

// Wall time is needed because the rasteriser works on its own threads, which the main thread's CPU
// time would miss.
BENCHMARK(FillLimitQuad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TriangleLimit)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    // The final 0 keeps a value already set in the environment. Both variables must be in place
    // before the window is created, when SDL and the driver read them.
    setenv("LP_NUM_THREADS", "2", 0); // as the game's drawing benchmarks
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::setLevel(engine::LogLevel::Warning);
    std::string error;
    std::unique_ptr<frontend::Window> w =
        frontend::Window::create(frontend::WindowOptions::offscreenOf(kWidth, kHeight), error);
    if (!w) {
        std::fprintf(stderr, "bench_render_limits: %s\n", error.c_str());
        return 1;
    }
    window = w.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}
