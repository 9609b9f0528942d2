/*
 * Draws a frame's meshes, sky, blob shadows, particles and debug lines. Calls between begin and
 * end queue work, and end submits it in a fixed order, so begin must come first to set the camera
 * and lighting and empty the lists. Mesh instances are grouped by mesh and mirroring, then culled
 * in place. Opaque ones are sorted by depth, turned into world-space vertices and drawn as a few
 * merged lists; translucent ones stay instanced and are drawn batch by batch from a ring of
 * buffers.
 */
#include "frontend/world/MeshRenderer3D.h"

#include "engine/log/Log.h"
#include "frontend/gl/GlContext.h"
#include "frontend/gl/detail/MeshCache.h"
#include "frontend/gl/detail/VertexStream.h"
#include "frontend/world/detail/DebugLineRenderer.h"
#include "frontend/world/detail/EffectRenderer.h"
#include "frontend/world/detail/FogUniforms.h"
#include "frontend/world/detail/GroundDetail.h"
#include "frontend/world/detail/MergedGeometry.h"
#include "frontend/world/detail/MeshLook.h"
#include "frontend/world/detail/SkyRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace frontend {

namespace {

// Tints at or above this alpha go to the opaque list, so a value a rounding error short of 1 still
// writes depth and skips blending.
constexpr float kOpaqueAlpha = 0.999f;

// The sampler uniform is set to this unit in adopt and the texture is bound to it in bindLighting;
// the two must agree.
constexpr GLint kDetailUnit = 0;

// For a rotation with scale, the longest axis bounds how far a sphere is stretched: scales 1, 3
// and 2 give 3, so culling with the enlarged radius does not drop a visible instance.
float maxScale(const engine::Mat4& m) {
    auto column = [&](int c) { return engine::Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}.length(); };
    return std::max({column(0), column(1), column(2)});
}

engine::Vec3 column(const engine::Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

// This triple product is the determinant of the upper 3x3. Scale (-1, 1, 1) gives -1 and counts as
// mirrored; (-1, -1, 1) gives 1, as that is only a half turn. A flattened model gives 0 and counts
// as unmirrored.
bool mirrors(const engine::Mat4& m) {
    return engine::dot(column(m, 0), engine::cross(column(m, 1), column(m, 2))) < 0;
}

/// The cofactor matrix is the inverse transpose up to scale, so normals survive non-uniform
/// scale; the determinant's sign turns them back out on mirrored instances. Worked out once
/// per instance here: the software rasteriser shades vertices on the calling thread.
void normalMatrix(const engine::Mat4& m, bool mirrored, float out[9]) {
    engine::Vec3 x = column(m, 0), y = column(m, 1), z = column(m, 2);
    float sign = mirrored ? -1.0f : 1.0f;
    // Scale (2, 1, 1) gives columns (1, 0, 0), (0, 2, 0) and (0, 0, 2), twice the inverse
    // transpose. Nothing is divided, so an axis scaled to zero does no harm here, but the results
    // are not unit length.
    engine::Vec3 columns[3] = {engine::cross(y, z), engine::cross(z, x), engine::cross(x, y)};
    for (int c = 0; c < 3; ++c) {
        out[3 * c] = columns[c].x * sign;
        out[3 * c + 1] = columns[c].y * sign;
        out[3 * c + 2] = columns[c].z * sign;
    }
}

/// Clip w, the view depth the fog goes by, of a point seen through `viewProjection`.
float viewDepth(const engine::Mat4& viewProjection, engine::Vec3 p) {
    const engine::Mat4& m = viewProjection;
    return m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
}

/// A triangle faces the viewer when cross(b - a, c - a) points along its normal. A view that
/// mirrors (a left-handed world into GL's right-handed eye space) turns such triangles
/// clockwise on screen, and so does a mirrored instance; two mirrors cancel.
GLenum frontFace(const engine::Mat4& view, bool mirroredInstance) {
    return mirrors(view) != mirroredInstance ? GL_CW : GL_CCW;
}

std::vector<VertexAttribute> worldAttributes() {
    using V = MergedGeometry::Vertex;
    // The colour is flagged as normalised, so a byte of 255 reaches the shader as 1.0. The offsets
    // follow the struct, but component counts and types must be kept in step with it by hand.
    return {{MeshLook::kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(V, position)},
            {MeshLook::kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(V, normal)},
            {MeshLook::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(V, color)},
            {MeshLook::kWorldEmissive, 1, GL_FLOAT, GL_FALSE, offsetof(V, emissive)}};
}

void pointMeshAttributes(const MeshCache::GpuMesh& gpu) {
    using V = MeshCache::GpuVertex;
    // Attribute pointers capture the buffer bound to GL_ARRAY_BUFFER when they are set, so this
    // bind comes first. The element buffer binding below belongs to the vertex array, so the
    // renderer's own must be bound on entry.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    pointAttributes({{MeshLook::kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(V, position)},
                     {MeshLook::kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(V, normal)},
                     {MeshLook::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(V, color)}},
                    sizeof(V));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
}

} // namespace

// Holds the GL objects and the scratch lists that the passes refill, so their storage is reused
// from frame to frame. Some members make GL objects as they are initialised, so a context must be
// current when one is constructed.
struct MeshRenderer3D::Gpu {
    // The locations are looked up once in adopt and hold for that program alone; replacing the
    // program means looking them up again.
    struct Shader {
        std::unique_ptr<GlProgram> program;
        FogUniforms fog;
        GLint viewProjection, sunDirection, sunColor, skyAmbient, groundAmbient;
        GLint lights, lightColors, lightCount, spot, spotDirection, spotColor;
        GLint groundTile;
    };
    struct Draw {
        const MeshCache::GpuMesh* gpu;
        size_t first; // instance in the upload
        bool mirrored;
        bool ground; // takes the ground pattern
    };
    // Points into the mesh cache and a batch list, so an entry holds only until either is changed
    // after gatherVisible.
    struct Ordered {
        const MeshCache::GpuMesh* gpu;
        Batch* batch;
    };
    /// An opaque instance on its way into the merged geometry.
    struct Placed {
        const MeshCache::GpuMesh* gpu;
        // Points into a batch's instance vector: adding to the batch or culling it again would
        // leave this dangling.
        const Instance* instance;
        bool mirrored;
        bool ground;
    };
    using Stream = VertexStream<MergedGeometry::Vertex>;
    static constexpr int kInstanceBuffers = 8; // a few frames of passes

    /// The plain look's programs; the other looks build when first drawn.
    Gpu(FogUniforms::Programs programs, std::unique_ptr<SkyRenderer> sky,
        std::unique_ptr<EffectRenderer> effects, std::unique_ptr<DebugLineRenderer> lines);
    void adopt(size_t index, std::unique_ptr<GlProgram> program);
    /// The look's program for the fog, built on first use; the plain one if it will not build.
    const Shader& shader(size_t look, size_t fog);
    /// The lamps and the headlamp, for programs of the lamp look.
    static void bindLocalLights(const Shader& s, const SceneLighting& lighting);

    /// By look, then by FogUniforms::Variant.
    std::array<Shader, MeshLook::kCount * FogUniforms::kVariants> shaders;
    // Remembers a failed build, so the look is not compiled and logged again at each draw.
    std::array<bool, MeshLook::kCount> lookFailed{};
    std::optional<GroundDetail> groundDetail;
    std::unique_ptr<SkyRenderer> sky;
    bool flushMergedDraws = gl::softwareRasteriser();
    std::unique_ptr<EffectRenderer> effects;
    std::unique_ptr<DebugLineRenderer> lines;
    GlVertexArray vao{gl::genVertexArray()};
    std::vector<GlBuffer> instanceBuffers;
    size_t nextInstanceBuffer = 0;
    MeshCache cache;
    std::vector<Draw> draws;
    std::vector<Ordered> order;
    std::vector<Placed> placed;
    MergedGeometry merged;
    // drawMerged picks a stream by the list's value, so there must be one initialiser for each
    // list.
    std::array<Stream, MergedGeometry::kLists> streams{
        Stream{worldAttributes()}, Stream{worldAttributes()}, Stream{worldAttributes()}};
};

// Files an instance under its mesh and mirroring. Mirrored instances need a batch of their own
// because an instanced draw has a single front-face setting.
void MeshRenderer3D::BatchList::add(const engine::MeshPtr& mesh, bool mirrored,
                                    const Instance& instance) {
    // Meshes are aligned in memory, so the lowest address bit is free for the mirroring.
    auto key = reinterpret_cast<uintptr_t>(mesh.get()) | uintptr_t(mirrored);
    // The slot is stored only if the key is new; a known key gives back its existing slot. The
    // third distinct key of a frame gets slot 2.
    auto [it, fresh] = index.try_emplace(key, used);
    if (fresh) {
        // Batches past the used count are left from earlier frames and are taken again before the
        // vector grows, which keeps the capacity of their instance vectors.
        if (used == batches.size())
            batches.emplace_back();
        // Holding the mesh keeps its address from passing to another mesh while that address
        // serves as the key.
        batches[used].mesh = mesh;
        batches[used].mirrored = mirrored;
        batches[used].instances.clear();
        ++used;
    }
    batches[it->second].instances.push_back(instance);
}

void MeshRenderer3D::BatchList::clear() {
    // Releases the meshes but keeps the batch objects. Their old instances stay until add reuses
    // the slot and empties it, so readers must stop at the used count.
    for (size_t i = 0; i < used; ++i)
        batches[i].mesh.reset();
    index.clear();
    used = 0;
}

std::unique_ptr<MeshRenderer3D> MeshRenderer3D::create(std::string& error) {
    // The plain look now, so a broken driver shows at once; the others when first drawn.
    FogUniforms::Programs programs = MeshLook::build(0, error);
    // The first program speaks for the set: the constructor goes on to dereference one for each
    // fog variant, so a build has to give all of them or leave the first empty.
    if (!programs[0])
        return nullptr;
    auto sky = SkyRenderer::create(error);
    if (!sky)
        return nullptr;
    auto effects = EffectRenderer::create(error);
    if (!effects)
        return nullptr;
    auto lines = DebugLineRenderer::create(error);
    if (!lines)
        return nullptr;
    return std::unique_ptr<MeshRenderer3D>(new MeshRenderer3D(std::make_unique<Gpu>(
        std::move(programs), std::move(sky), std::move(effects), std::move(lines))));
}

void MeshRenderer3D::Gpu::adopt(size_t index, std::unique_ptr<GlProgram> program) {
    Shader& s = shaders[index];
    s.program = std::move(program);
    s.fog.locate(*s.program);
    s.viewProjection = s.program->uniform("uViewProjection");
    s.sunDirection = s.program->uniform("uSunDirection");
    s.sunColor = s.program->uniform("uSunColor");
    s.skyAmbient = s.program->uniform("uSkyAmbient");
    s.groundAmbient = s.program->uniform("uGroundAmbient");
    s.lights = s.program->uniform("uLights");
    s.lightColors = s.program->uniform("uLightColors");
    s.lightCount = s.program->uniform("uLightCount");
    s.spot = s.program->uniform("uSpot");
    s.spotDirection = s.program->uniform("uSpotDirection");
    s.spotColor = s.program->uniform("uSpotColor");
    s.groundTile = s.program->uniform("uGroundTile");
    // A uniform is written to the program in use, so this has to come before the sampler is set.
    // The program keeps the value, so later draws only bind the texture.
    s.program->use();
    glUniform1i(s.program->uniform("uGroundDetail"), kDetailUnit);
}

const MeshRenderer3D::Gpu::Shader& MeshRenderer3D::Gpu::shader(size_t look, size_t fog) {
    // A look's fog variants sit side by side. If there were 3 variants, look 2 with fog 1 would be
    // slot 7.
    size_t index = look * FogUniforms::kVariants + fog;
    if (!shaders[index].program && !lookFailed[look]) {
        std::string error;
        FogUniforms::Programs programs = MeshLook::build(look, error);
        // All fog variants of a look are adopted together, so a later change of fog finds its
        // program ready.
        if (programs[0]) {
            for (size_t v = 0; v < FogUniforms::kVariants; ++v)
                adopt(look * FogUniforms::kVariants + v, std::move(programs[v]));
        } else {
            engine::Log::error("3D: a mesh look did not build, drawing it plain: ", error);
            lookFailed[look] = true;
        }
    }
    // The plain look is look 0, so its slot is the fog index alone. The constructor fills those
    // slots, which means the fallback has a program.
    return shaders[index].program ? shaders[index] : shaders[fog];
}

MeshRenderer3D::Gpu::Gpu(FogUniforms::Programs programs, std::unique_ptr<SkyRenderer> sky,
                         std::unique_ptr<EffectRenderer> effects,
                         std::unique_ptr<DebugLineRenderer> lines)
    : sky(std::move(sky)), effects(std::move(effects)), lines(std::move(lines)) {
    for (int i = 0; i < kInstanceBuffers; ++i)
        instanceBuffers.emplace_back(gl::genBuffer());
    for (size_t v = 0; v < FogUniforms::kVariants; ++v)
        adopt(v, std::move(programs[v]));
    // Enabled attributes and divisors are stored in the vertex array, so setting them once here
    // serves the instanced draws, which then change only the pointers.
    glBindVertexArray(vao.get());
    for (GLuint a : {MeshLook::kPosition, MeshLook::kNormal, MeshLook::kColor})
        glEnableVertexAttribArray(a);
    // A divisor of 1 steps the attribute once per instance instead of once per vertex. The loop
    // covers a run of locations ending at the normal matrix's third column; the tint and emissive
    // locations must lie within it to be enabled.
    for (GLuint a = MeshLook::kModel; a <= MeshLook::kNormalMatrix + 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

MeshRenderer3D::MeshRenderer3D(std::unique_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}

// Defined here because Gpu is complete at this point, which its unique_ptr needs in order to
// delete it; the move assignment below has the same need.
MeshRenderer3D::~MeshRenderer3D() = default;
MeshRenderer3D& MeshRenderer3D::operator=(MeshRenderer3D&&) noexcept = default;

size_t MeshRenderer3D::cachedMeshes() const {
    return gpu_->cache.size();
}

void MeshRenderer3D::begin(const Camera3D& camera, const SceneLighting& lighting) {
    camera_ = camera;
    lighting_ = lighting;
    stats_ = {};
    // The lists are also cleared in end; doing it here as well drops what a frame that was begun
    // but not ended left behind.
    opaque_.clear();
    transparent_.clear();
    gpu_->effects->clear();
    gpu_->lines->clear();
    gpu_->cache.collect();
}

void MeshRenderer3D::drawMesh(const engine::MeshPtr& mesh, const engine::Mat4& model,
                              engine::Color tint, float emissive) {
    if (!mesh || tint.a <= 0)
        return;
    Instance instance;
    // The matrix is copied because drawing waits until end, when the caller's may be gone.
    std::copy(std::begin(model.m), std::end(model.m), instance.model);
    instance.tint[0] = tint.r, instance.tint[1] = tint.g, instance.tint[2] = tint.b;
    instance.tint[3] = tint.a;
    instance.emissive = engine::clamp01(emissive);
    // One result serves twice: it sets the sign of the normals and chooses the batch, so lighting
    // and winding stay in agreement.
    bool mirrored = mirrors(model);
    normalMatrix(model, mirrored, instance.normal);
    (tint.a >= kOpaqueAlpha ? opaque_ : transparent_).add(mesh, mirrored, instance);
}

void MeshRenderer3D::drawBlobShadow(engine::Vec3 groundPoint, float radius, float darkness) {
    gpu_->effects->addShadow(groundPoint, radius, darkness);
}

void MeshRenderer3D::drawParticles(const ParticleSystem& particles) {
    gpu_->effects->addParticles(particles, camera_);
}

void MeshRenderer3D::drawLine(engine::Vec3 a, engine::Vec3 b, engine::Color color) {
    gpu_->lines->add(a, b, color);
}

void MeshRenderer3D::end() {
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a later surface at exactly the depth already stored pass the test.
    glDepthFunc(GL_LEQUAL);
    if (cullBackFaces_) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // Depth writes and blending are set outright, as clears and earlier passes may have left them
    // otherwise, and the opaque pass must fill the depth buffer for what follows.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawMerged(opaque_);
    if (lighting_.drawSky) {
        gpu_->sky->draw(camera_, lighting_);
        ++stats_.drawCalls;
    }

    if (gpu_->effects->hasShadows()) {
        gpu_->effects->drawShadows(camera_, lighting_);
        ++stats_.drawCalls;
    }
    if (transparent_.used) {
        // Translucent surfaces are still tested against the opaque depth but do not write their
        // own, so one drawn early cannot cut out another drawn later behind it.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // The source is added unscaled, so shaders must output colour already multiplied by alpha.
        // A red of 0.5 at alpha 0.5 over a red of 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawBatches(transparent_);
    }
    if (gpu_->effects->hasParticles()) {
        gpu_->effects->drawParticles(camera_, lighting_);
        ++stats_.drawCalls;
    }
    if (!gpu_->lines->empty()) {
        gpu_->lines->draw(camera_);
        ++stats_.drawCalls;
    }
    // Depth writes go back on because glClear obeys the mask: left off, the next depth clear would
    // do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    opaque_.clear(); // the renderer must not keep meshes alive between frames
    transparent_.clear();
}

float MeshRenderer3D::fullFogDepth() const {
    // Linear fog is complete at its end: anything wholly beyond shows the fog colour alone,
    // the sky's colour at the horizon. Exponential fog never quite is.
    return lighting_.fogMode == FogMode::Linear ? lighting_.fogEnd
                                                : std::numeric_limits<float>::infinity();
}

// Removes the instances that cannot show and notes on the others their depth and whether they
// cross the frustum's edge; drawMerged later sorts and groups by these.
void MeshRenderer3D::cull(Batch& batch, engine::Vec3 boundsCentre, float boundsRadius,
                          const Frustum& frustum) {
    size_t before = batch.instances.size();
    engine::Mat4 viewProjection = camera_.viewProjection();
    // Clip w changes by at most this much per world unit, which turns a world radius into a depth.
    // A rigid view with an ordinary perspective gives 1.
    float depthScale =
        engine::Vec3{viewProjection.at(3, 0), viewProjection.at(3, 1), viewProjection.at(3, 2)}
            .length();
    float fogged = fullFogDepth();
    std::erase_if(batch.instances, [&](Instance& inst) {
        engine::Mat4 model;
        std::copy(std::begin(inst.model), std::end(inst.model), model.m);
        engine::Vec3 centre = model.transformPoint(boundsCentre);
        float radius = boundsRadius * maxScale(model);
        // This is the depth of the sphere's nearest point. A centre at depth 50 with radius 5 and
        // a depth scale of 1 gives 45, so linear fog ending at 45 drops the instance and fog
        // ending at 46 keeps it.
        inst.depth = viewDepth(viewProjection, centre) - radius * depthScale;
        inst.crossing = !frustum.containsSphere(centre, radius);
        // Outside linear fog the limit is infinity, which leaves the decision to the frustum test.
        return inst.depth >= fogged || !frustum.intersectsSphere(centre, radius);
    });
    stats_.culled += int(before - batch.instances.size());
}

void MeshRenderer3D::Gpu::bindLocalLights(const Shader& s, const SceneLighting& lighting) {
    constexpr int kMax = SceneLighting::kMaxPointLights;
    // Zeroed because the arrays are sent whole, whatever the number of lights. The loop does not
    // check the count, so it must not exceed kMaxPointLights.
    float positions[4 * kMax] = {}, colors[3 * kMax] = {};
    for (int i = 0; i < lighting.pointLightCount; ++i) {
        const PointLightSource& light = lighting.pointLights[size_t(i)];
        // A light takes four floats here, its position then its range, and three in the colours:
        // light 2 starts at 8 and at 6.
        float* at = positions + 4 * i;
        at[0] = light.position.x, at[1] = light.position.y, at[2] = light.position.z;
        at[3] = light.range;
        float* rgb = colors + 3 * i;
        rgb[0] = light.color.x, rgb[1] = light.color.y, rgb[2] = light.color.z;
    }
    glUniform4fv(s.lights, kMax, positions);
    glUniform3fv(s.lightColors, kMax, colors);
    glUniform1i(s.lightCount, lighting.pointLightCount);
    const engine::Vec3 p = lighting.spotPosition, d = lighting.spotDirection;
    glUniform4f(s.spot, p.x, p.y, p.z, lighting.spotRange);
    glUniform4f(s.spotDirection, d.x, d.y, d.z, lighting.spotCosine);
    GlProgram::set(s.spotColor, lighting.spotColor);
}

void MeshRenderer3D::bindLighting(bool ground, bool merged) {
    // Lamps and flashes cost every pixel a loop, the ground pattern a texture read: only
    // what has them pays for them.
    bool local = lighting_.pointLightCount > 0 || lighting_.spotRange > 0;
    // Looks combine as bits, so merged ground lit by a lamp has all three set. The same index
    // selects the program's slot and its build, and 0 is the plain look.
    size_t look = (ground ? MeshLook::kGround : 0) | (local ? MeshLook::kLamps : 0) |
                  (merged ? MeshLook::kWorldSpace : 0);
    const Gpu::Shader& s = gpu_->shader(look, size_t(FogUniforms::variant(lighting_.fogMode)));
    // The uniforms below go to the program in use, so nothing after this may switch programs
    // before they are set.
    s.program->use();
    if (ground) {
        if (!gpu_->groundDetail)
            gpu_->groundDetail.emplace(); // made when a level first shows ground
        gpu_->groundDetail->prepare(lighting_);
        glActiveTexture(GL_TEXTURE0 + kDetailUnit);
        glBindTexture(GL_TEXTURE_2D, gpu_->groundDetail->texture());
    }
    GlProgram::set(s.viewProjection, camera_.viewProjection());
    // Normalised and negated, so the shader receives the unit vector opposite to the stored
    // direction.
    GlProgram::set(s.sunDirection, -lighting_.sunDirection.normalized());
    const engine::Color& sun = lighting_.sunColor;
    float k = lighting_.sunIntensity;
    // Intensity is folded into the colour: 0.5 at intensity 3 is sent as 1.5, with no clamp to 1.
    GlProgram::set(s.sunColor, engine::Vec3{sun.r * k, sun.g * k, sun.b * k});
    GlProgram::set(s.skyAmbient, lighting_.skyAmbient);
    GlProgram::set(s.groundAmbient, lighting_.groundAmbient);
    Gpu::bindLocalLights(s, lighting_);
    if (ground)
        glUniform1f(s.groundTile, gpu_->groundDetail->tileMetres());
    s.fog.apply(lighting_);
}

// Culls the list's batches in place and lists those with instances left. Both mesh passes start
// here and then read the order list, so one must finish with it before the other gathers.
void MeshRenderer3D::gatherVisible(BatchList& list) {
    gpu_->order.clear();
    Frustum frustum(camera_.viewProjection());
    for (size_t i = 0; i < list.used; ++i) {
        Batch& batch = list.batches[i];
        // The address of this entry is kept in the order list while later meshes are fetched, so
        // the cache must not move its entries when it takes in a new one.
        const MeshCache::GpuMesh& gpu = gpu_->cache.get(batch.mesh);
        if (!gpu.drawable)
            continue;
        cull(batch, gpu.boundsCentre, gpu.boundsRadius, frustum);
        if (!batch.instances.empty())
            gpu_->order.push_back({&gpu, &batch});
    }
}

void MeshRenderer3D::drawMerged(BatchList& list) {
    gatherVisible(list);
    gpu_->placed.clear();
    for (const auto& [gpu, batch] : gpu_->order)
        for (const Instance& instance : batch->instances)
            gpu_->placed.push_back({gpu, &instance, batch->mirrored, batch->mesh->groundPattern});
    // Nearest first, so the rasteriser's depth test skips shading what nearer surfaces already
    // hide; the ground goes after all else, which stands on it and never lies behind it.
    std::sort(gpu_->placed.begin(), gpu_->placed.end(),
              [](const Gpu::Placed& a, const Gpu::Placed& b) {
                  return a.instance->depth < b.instance->depth;
              });
    using List = MergedGeometry::List;
    MergedGeometry& merged = gpu_->merged;
    merged.clear();
    merged.setEye(cullBackFaces_ ? std::optional(camera_.position) : std::nullopt);
    merged.setView(camera_.viewProjection());
    for (const Gpu::Placed& p : gpu_->placed) {
        const Instance& inst = *p.instance;
        // The ground test comes first, so a ground instance that crosses the frustum's edge still
        // goes to the ground list and is drawn last.
        List list = p.ground ? List::Ground : inst.crossing ? List::Crossing : List::Within;
        merged.add(p.gpu->corners, {inst.model, inst.normal, inst.tint, inst.emissive, p.mirrored},
                   list);
    }
    stats_.instances += int(gpu_->placed.size());
    // The merge has already reordered the corners of mirrored instances, so one front-face
    // setting, with no instance mirroring, fits all the lists.
    glFrontFace(frontFace(camera_.view, false));
    // The nearest-first order holds within a list, not across them: instances wholly in view are
    // drawn before a nearer one that crosses the edge.
    for (List list : {List::Within, List::Crossing, List::Ground}) {
        const std::vector<MergedGeometry::Vertex>& vertices = merged.vertices(list);
        if (vertices.empty())
            continue;
        bool ground = list == List::Ground;
        // Lighting is bound again for each list because the ground uses a different program from
        // the rest.
        bindLighting(ground, true);
        gpu_->streams[size_t(list)].draw(vertices, GL_TRIANGLES);
        ++stats_.drawCalls;
        // The merged vertices carry no indices, so three of them make a triangle.
        stats_.triangles += int(vertices.size() / 3);
        // A software rasteriser starts on what is submitted while the rest is prepared; a
        // tiling GPU would pay for a flush in the middle of a frame instead.
        if (gpu_->flushMergedDraws)
            glFlush();
    }
}

void MeshRenderer3D::drawBatches(BatchList& list) {
    // The merged lists are drawn through their streams, so the array with the instanced attributes
    // enabled has to be bound before any pointer is set.
    glBindVertexArray(gpu_->vao.get());
    gatherVisible(list);
    // Every batch's instances go up in one buffer; each draw starts at its own offset.
    upload_.clear();
    gpu_->draws.clear();
    for (const auto& [gpu, batch] : gpu_->order) {
        // The upload's size before the append is where this batch starts: batches of 3, 2 and 4
        // instances start at 0, 3 and 5.
        gpu_->draws.push_back({gpu, upload_.size(), batch->mirrored, batch->mesh->groundPattern});
        upload_.insert(upload_.end(), batch->instances.begin(), batch->instances.end());
    }
    if (gpu_->draws.empty())
        return;
    // Filling a buffer that draws still waiting in the software rasteriser read makes it
    // finish them first, so every upload takes the next buffer of a ring.
    GLuint instances = gpu_->instanceBuffers[gpu_->nextInstanceBuffer].get();
    gpu_->nextInstanceBuffer = (gpu_->nextInstanceBuffer + 1) % gpu_->instanceBuffers.size();
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(upload_.size() * sizeof(Instance)), upload_.data(),
                 GL_STREAM_DRAW);
    // Minus one matches neither kind, so the first draw binds its lighting; after that,
    // neighbouring draws of the same kind share the program.
    int bound = -1; // the ground program or the other
    for (size_t d = 0; d < gpu_->draws.size(); ++d) {
        const auto& [gpu, first, mirrored, ground] = gpu_->draws[d];
        if (int(ground) != bound) {
            bindLighting(ground, false);
            bound = int(ground);
        }
        // A draw ends where the next starts, and the last at the end of the upload: starts 0, 3
        // and 5 with 9 instances give counts 3, 2 and 4.
        size_t count =
            (d + 1 < gpu_->draws.size() ? gpu_->draws[d + 1].first : upload_.size()) - first;
        // Set for each draw, since instances here keep their mesh's corner order and a mirrored
        // batch turns the winding over.
        glFrontFace(frontFace(camera_.view, mirrored));
        pointMeshAttributes(*gpu);
        // pointMeshAttributes has left the mesh's vertex buffer bound. Without this second bind
        // the instance attributes would read vertex data.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        constexpr size_t kColumn = 4 * sizeof(float); // the model matrix goes in by columns
        constexpr size_t kNormalColumn = 3 * sizeof(float);
        // A matrix attribute takes one location per column, hence four entries for the model and
        // three for the normals. The last argument shifts them all to this draw's first instance,
        // as the draw calls below take no base instance.
        pointAttributes(
            {{MeshLook::kModel, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, model)},
             {MeshLook::kModel + 1, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, model) + kColumn},
             {MeshLook::kModel + 2, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, model) + 2 * kColumn},
             {MeshLook::kModel + 3, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, model) + 3 * kColumn},
             {MeshLook::kTint, 4, GL_FLOAT, GL_FALSE, offsetof(Instance, tint)},
             {MeshLook::kEmissive, 1, GL_FLOAT, GL_FALSE, offsetof(Instance, emissive)},
             {MeshLook::kNormalMatrix, 3, GL_FLOAT, GL_FALSE, offsetof(Instance, normal)},
             {MeshLook::kNormalMatrix + 1, 3, GL_FLOAT, GL_FALSE,
              offsetof(Instance, normal) + kNormalColumn},
             {MeshLook::kNormalMatrix + 2, 3, GL_FLOAT, GL_FALSE,
              offsetof(Instance, normal) + 2 * kNormalColumn}},
            sizeof(Instance), first * sizeof(Instance));
        // An index type of zero means the mesh has no indices, and the count is then taken as
        // vertices.
        if (gpu->indexType)
            glDrawElementsInstanced(GL_TRIANGLES, gpu->count, gpu->indexType, nullptr,
                                    GLsizei(count));
        else
            glDrawArraysInstanced(GL_TRIANGLES, 0, gpu->count, GLsizei(count));
        ++stats_.drawCalls;
        stats_.instances += int(count);
        stats_.triangles += gpu->triangles() * int(count);
    }
}

} // namespace frontend
