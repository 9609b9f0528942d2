#include "frontend/world/detail/GroundDetail.h"

#include "frontend/world/SceneLighting.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Noise cells across one repeat: fine grain, and the broad patches across the whole tile.
constexpr int kFineCells = 16, kCoarseCells = 4;
constexpr int kTexelsPerFine = 128; // across one repeat of the fine grain
constexpr int kMaxSize = 1024;
constexpr int kCoarseGrid = 128; // the broad patches are smooth: worked out this finely only

uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

/// 0..1 at a lattice point, wrapping every `period` cells so the pattern tiles.
float lattice(int x, int y, int period, uint32_t seed) {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    return float(mixBits(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed) & 0xffff) /
           65535.0f;
}

/// Smooth value noise over `cells` cells across the unit square, wrapping at its edges.
float valueNoise(float u, float v, int cells, uint32_t seed) {
    float x = u * float(cells), y = v * float(cells);
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = lattice(x0, y0, cells, seed), b = lattice(x0 + 1, y0, cells, seed);
    float c = lattice(x0, y0 + 1, cells, seed), d = lattice(x0 + 1, y0 + 1, cells, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

uint8_t byte(float v) {
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// One repeat of the fine grain, `n` samples across: grain in x, stones in y.
std::vector<engine::Vec2> fineRepeat(int n) {
    std::vector<engine::Vec2> out(size_t(n) * size_t(n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = float(x) / float(n), v = float(y) / float(n);
            float grain = valueNoise(u, v, kFineCells, 1) * 0.65f + valueNoise(u, v, 43, 2) * 0.35f;
            // Stones: the peaks of a finer noise, hard edged.
            float stone = valueNoise(u, v, 64, 5) > 0.86f ? 1.0f : 0.0f;
            out[size_t(y) * size_t(n) + size_t(x)] = {grain, stone};
        }
    return out;
}

/// The broad patches over the whole tile.
class Patches {
public:
    Patches() : values_(size_t(kCoarseGrid) * kCoarseGrid) {
        for (int y = 0; y < kCoarseGrid; ++y)
            for (int x = 0; x < kCoarseGrid; ++x) {
                float u = float(x) / kCoarseGrid, v = float(y) / kCoarseGrid;
                values_[index(x, y)] =
                    valueNoise(u, v, kCoarseCells, 3) * 0.7f + valueNoise(u, v, 12, 4) * 0.3f;
            }
    }
    /// At (u, v) across the tile, each 0..1.
    float at(float u, float v) const {
        float x = u * kCoarseGrid, y = v * kCoarseGrid;
        int x0 = int(x), y0 = int(y);
        float fx = x - float(x0), fy = y - float(y0);
        auto value = [&](int i, int j) { return values_[index(i % kCoarseGrid, j % kCoarseGrid)]; };
        float top = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * fx;
        float bottom = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static size_t index(int x, int y) { return size_t(y) * kCoarseGrid + size_t(x); }
    std::vector<float> values_;
};

float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

GroundDetail::Bake GroundDetail::bake(engine::Vec3 scale, engine::Vec3 contrast,
                                      engine::Vec3 accent) {
    Bake out;
    if (scale.x <= 0 || scale.y <= 0)
        return out;
    const float tile = kCoarseCells / scale.y, fine = kFineCells / scale.x;
    const int repeats = std::max(1, int(std::lround(tile / fine)));
    const int perFine = std::min(kTexelsPerFine, kMaxSize / repeats);
    if (perFine < 1)
        return out; // a grain too fine to show on the tile: plain ground
    out.size = repeats * perFine;
    out.tileMetres = tile;
    out.texels.resize(size_t(out.size) * size_t(out.size) * 4);
    const std::vector<engine::Vec2> grain = fineRepeat(perFine);
    const Patches patches;
    const float tint[3] = {accent.x, accent.y, accent.z};
    for (int y = 0; y < out.size; ++y)
        for (int x = 0; x < out.size; ++x) {
            engine::Vec2 g = grain[size_t(y % perFine) * size_t(perFine) + size_t(x % perFine)];
            float coarse = patches.at(float(x) / float(out.size), float(y) / float(out.size));
            float shade = (1 + (g.x - 0.5f) * 2 * contrast.x + (coarse - 0.5f) * 2 * contrast.y) *
                          (1 + g.y * contrast.z);
            float drift = smoothstep(0.55f, 0.85f, coarse) * 0.5f;
            uint8_t* t = &out.texels[(size_t(y) * size_t(out.size) + size_t(x)) * 4];
            for (int k = 0; k < 3; ++k)
                t[k] = byte(shade * (1 + (tint[k] * 1.3f - 1) * drift) / kRange);
            t[3] = 255;
        }
    return out;
}

void GroundDetail::prepare(const SceneLighting& lighting) {
    if (baked_ && lighting.groundScale == scale_ && lighting.groundContrast == contrast_ &&
        lighting.groundAccent == accent_)
        return;
    baked_ = true;
    scale_ = lighting.groundScale;
    contrast_ = lighting.groundContrast;
    accent_ = lighting.groundAccent;
    Bake baked = bake(scale_, contrast_, accent_);
    tileMetres_ = baked.tileMetres;
    if (!baked.size)
        return;
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, baked.size, baked.size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 baked.texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace frontend
