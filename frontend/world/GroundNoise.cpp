/*
 * Builds a tiling RGBA pattern from hashed lattice values and uploads it as a mipmapped texture.
 * Seeds go in as constants, so the texels come out the same on each run.
 */
#include "frontend/world/GroundNoise.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

/// 0..1 at a lattice point, wrapping every `period` cells so the texture tiles.
float lattice(int x, int y, int period, uint32_t seed) {
    // The second modulo handles negative coordinates: with period 16, -1 becomes 15, and 16
    // becomes 0.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    return float(mixBits(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed) & 0xffff) /
           65535.0f;
}

/// Smooth value noise over `cells` cells across the texture.
float valueNoise(float u, float v, int cells, uint32_t seed) {
    float x = u * float(cells), y = v * float(cells);
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Smoothstep is flat at both ends, so neighbouring cells join without a crease; 0.25 becomes
    // 0.15625.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // In the last cell x0 + 1 wraps to column 0, which joins the right edge to the left.
    float a = lattice(x0, y0, cells, seed), b = lattice(x0 + 1, y0, cells, seed);
    float c = lattice(x0, y0 + 1, cells, seed), d = lattice(x0 + 1, y0 + 1, cells, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

uint8_t byte(float v) {
    // Adding a half rounds to the nearest step, so 0.5 becomes 128.
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

std::vector<uint8_t> GroundNoise::texels() {
    std::vector<uint8_t> out(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float u = float(x) / kSize, v = float(y) / kSize;
            // The weights add up to 1, which keeps the sum within 0..1, and differing seeds keep
            // the layers from lining up.
            float fine = valueNoise(u, v, kFineCells, 1) * 0.65f + valueNoise(u, v, 43, 2) * 0.35f;
            float coarse =
                valueNoise(u, v, kCoarseCells, 3) * 0.7f + valueNoise(u, v, 12, 4) * 0.3f;
            // Stones: the peaks of a finer noise, hard edged.
            float stone = valueNoise(u, v, 64, 5) > 0.86f ? 1.0f : 0.0f;
            uint8_t* t = &out[(size_t(y) * kSize + size_t(x)) * 4];
            t[0] = byte(fine), t[1] = byte(coarse), t[2] = byte(stone), t[3] = 255;
        }
    return out;
}

GroundNoise::GroundNoise() : texture_(gl::genTexture()) {
    std::vector<uint8_t> data = texels();
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 data.data());
    // Mipmaps are derived from level 0, so the upload has to come first.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating relies on the lattice's wrap; a period that differed from the cell count would
    // show seams.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace frontend
