/*
 * Draws a world through its cameras by feeding a MeshRenderer3D one begin-to-end pass at a time. A
 * frame first collects the mesh renderers and muzzle flashes, then works out the lighting, and
 * then draws held things as depth only, the world, the held things in colour, and last the inset
 * cameras. The passes share the collected lists and the eye position, so both must be set before a
 * pass picks its levels of detail. Statistics add up over all passes of the frame.
 */
#include "frontend/world/SceneView.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CameraPick.h"
#include "engine/render/Light.h"
#include "engine/render/PointLight.h"
#include "frontend/world/Frustum.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace frontend {

using engine::Color;
using engine::Vec3;

namespace {

// Where a world has several lights, the first one found acts as the sun. Null means there is none,
// and lighting() then sets the sun's intensity to 0.
const engine::Light* sceneLight(const engine::World& world) {
    std::vector<engine::Light*> lights = world.FindObjectsOfType<engine::Light>();
    return lights.empty() ? nullptr : lights.front();
}

struct GroundLook {
    Vec3 scale, contrast;
    Color accent;
};

/// Fine grain and broad patches per pattern: grass in clumps with drier patches, asphalt in
/// fine grit with worn stains, dirt in ruts and damp patches, gravel in stones.
GroundLook groundLook(engine::GroundPattern pattern) {
    using P = engine::GroundPattern;
    switch (pattern) {
    // Leaves the switch for the return below, which also catches values outside the enum; its
    // empty scale means no pattern.
    case P::Plain:
        break;
    case P::Grass:
        // Scales are cycles per metre: the grain repeats about every 1 / 3.1 = 0.32 m and the
        // patches about every 1 / 0.21 = 4.8 m.
        return {{3.1f, 0.21f, 0}, {0.32f, 0.42f, 0.05f}, Color::rgb(0xc8b070)};
    case P::Asphalt:
        return {{7.3f, 0.17f, 0}, {0.22f, 0.3f, 0.18f}, Color::rgb(0x8c8aa0)};
    case P::Dirt:
        return {{4.7f, 0.26f, 0}, {0.3f, 0.45f, 0.12f}, Color::rgb(0x6a5040)};
    case P::Gravel:
        return {{9.1f, 0.33f, 0}, {0.28f, 0.3f, 0.45f}, Color::rgb(0xa09a90)};
    }
    return {{}, {}, {1, 1, 1}};
}

// Drops alpha and scales the colour by `k`, which is how a light's intensity gets into its colour.
Vec3 rgb(Color c, float k = 1) {
    return {c.r * k, c.g * k, c.b * k};
}

} // namespace

// Serves the main camera and the insets alike. Point lights are left at a count of 0; draw() adds
// them afterwards for the main view, so insets go without. The headlamp sits at whichever camera
// is passed in, and by day its range keeps the default 0, which is off.
SceneLighting SceneView::lighting(engine::Engine& engine, const engine::Camera& camera) {
    const engine::RenderSettings& settings = engine.renderSettings();
    SceneLighting l;
    if (const engine::Light* light = sceneLight(engine.world())) {
        l.sunDirection = light->transform().forward();
        l.sunColor = light->color;
        l.sunIntensity = light->intensity;
    } else {
        l.sunIntensity = 0; // ambient light only
    }
    l.skyAmbient = settings.ambientSky;
    l.groundAmbient = settings.ambientGround;
    l.fogMode = settings.fog ? FogMode::Linear : FogMode::Off;
    l.fogColor = settings.fogColor;
    l.fogStart = settings.fogStart;
    l.fogEnd = settings.fogEnd;
    // The sky runs from the camera's background overhead down into the fog at the horizon,
    // where the fogged ground ends.
    l.drawSky = true;
    l.skyZenith = camera.background;
    l.skyHorizon = horizon(engine, camera);
    l.cloudCover = settings.cloudCover;
    GroundLook ground = groundLook(settings.groundPattern);
    l.groundScale = ground.scale;
    l.groundContrast = ground.contrast;
    l.groundAccent = rgb(ground.accent);
    if (settings.night) {
        const engine::Transform& t = camera.transform();
        l.spotPosition = t.position();
        l.spotDirection = t.forward();
        l.spotRange = kHeadlampRange;
        l.spotCosine = kHeadlampCosine;
    }
    return l;
}

// Used both for the sky's lower edge and for clearing an inset, so the two agree.
engine::Color SceneView::horizon(engine::Engine& engine, const engine::Camera& camera) {
    const engine::RenderSettings& settings = engine.renderSettings();
    return settings.fog ? settings.fogColor : camera.background;
}

// The near plane is a parameter because held things need their own, while the world uses the
// camera's.
Camera3D SceneView::view(const engine::Camera& camera, float aspect, float nearClip) {
    const engine::Transform& t = camera.transform();
    return Camera3D::perspective(t.position(), t.rotation(), camera.fieldOfView, aspect, nearClip,
                                 camera.farClip);
}

// Runs once per frame, ahead of everything that reads these lists. `worldModels` runs parallel to
// `pass_.world`, one matrix per entry at the same index, so the two must grow together; the
// matrices are then reused by the world pass and each inset. Overlay entries get no stored matrix.
void SceneView::collect(const engine::World& world) {
    pass_.world.clear();
    pass_.overlay.clear();
    flashes_.clear();
    pass_.worldModels.clear();
    for (const engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!r->mesh)
            continue;
        (r->overlay ? pass_.overlay : pass_.world).push_back(r);
        if (!r->overlay)
            pass_.worldModels.push_back(r->transform().localToWorld());
        // Held, fully glowing and see-through is what marks a muzzle flash; gatherPointLights
        // turns each position into a light.
        if (r->overlay && r->emissive >= 1 && r->tint.a < 1)
            flashes_.push_back(r->transform().position());
    }
}

// Finds the squared distance from which parts switch to their far mesh, so that a crowded view
// keeps only a limited number in full detail. Needs `eye_` to be at this camera already.
float SceneView::detailReach2(const Camera3D& camera) {
    // A part reaches this far from its origin: enough to count one at the view's edge.
    constexpr float kPartReach = 1;
    const Frustum frustum(camera.viewProjection());
    standInReaches2_.clear();
    for (size_t i = 0; i < pass_.world.size(); ++i) {
        const engine::MeshRenderer& r = *pass_.world[i];
        if (!r.farMesh || r.farDistance <= 0)
            continue;
        const engine::Mat4& m = pass_.worldModels[i];
        Vec3 at{m.at(0, 3), m.at(1, 3), m.at(2, 3)};
        if (frustum.intersectsSphere(at, kPartReach))
            standInReaches2_.push_back(engine::dot(at - eye_, at - eye_));
    }
    // Also guards the step below: `cut` points at a real element only when there are more than
    // kDetailedParts.
    if (standInReaches2_.size() <= kDetailedParts)
        return kEveryDetail;
    auto cut = standInReaches2_.begin() + std::ptrdiff_t(kDetailedParts);
    // Puts the distance ranked just after the detailed ones at `cut` without sorting the rest.
    // With a limit of 2 and squares 25, 4, 36, 9 the cut is 25: the parts at 4 and 9 stay below
    // it, while the one at 25 takes its far mesh, since drawRenderer tests with >=.
    std::nth_element(standInReaches2_.begin(), cut, standInReaches2_.end());
    return *cut;
}

// With no camera or an empty window it returns early, leaving the statistics at zero.
void SceneView::draw(engine::Engine& engine, int width, int height) {
    stats_ = {};
    cameras_ = engine.world().FindObjectsOfType<engine::Camera>(); // one walk of the world
    const engine::Camera* camera = engine::drawnCamera(cameras_);
    if (!camera || width <= 0 || height <= 0)
        return;
    collect(engine.world());
    eye_ = camera->transform().position();
    float aspect = float(width) / float(height);
    SceneLighting lighting = SceneView::lighting(engine, *camera);
    // Must follow collect(), which fills the flashes, and the setting of `eye_`, which ranks the
    // lamps.
    gatherPointLights(engine.world(), eye_, engine.renderSettings().night, lighting);
    // Held things never sink into walls: they take the front of the depth range, the world the
    // rest. Their depth goes first, so the world is not shaded where they will cover it.
    const bool overlay = !pass_.overlay.empty();
    const Camera3D held = view(*camera, aspect, kOverlayNear);
    if (overlay)
        drawOverlay(held, lighting, true);
    // With nothing held, the world gets the whole depth range.
    glDepthRangef(overlay ? kOverlayDepth : 0, 1);
    drawWorld(engine, view(*camera, aspect, camera->nearClip), lighting);
    if (overlay)
        drawOverlay(held, lighting, false);
    // Back to the full range, since the insets draw no held things and share this state.
    glDepthRangef(0, 1);
    drawInsets(engine, width, height);
}

// Blob shadows and debug lines are added here only, so insets show neither.
void SceneView::drawWorld(engine::Engine& engine, const Camera3D& camera,
                          const SceneLighting& lighting) {
    renderer_.begin(camera, lighting);
    const float reach2 = detailReach2(camera);
    for (size_t i = 0; i < pass_.world.size(); ++i) {
        const engine::MeshRenderer& r = *pass_.world[i];
        drawRenderer(r, pass_.worldModels[i], reach2);
        if (r.shadowRadius > 0)
            drawShadow(r);
    }
    if (debugView_)
        drawDebugLines(engine);
    endPass();
}

// Takes the lighting by value because it turns the sky off for this pass; the world pass still
// needs it on.
void SceneView::drawOverlay(const Camera3D& camera, SceneLighting lighting, bool depthOnly) {
    glDepthRangef(0, kOverlayDepth);
    if (depthOnly)
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    lighting.drawSky = false;
    renderer_.begin(camera, lighting);
    for (const engine::MeshRenderer* r : pass_.overlay)
        drawRenderer(*r, r->transform().localToWorld(), kEveryDetail);
    endPass(depthOnly);
    // The mask may be lifted only after endPass(), because the meshes are drawn there and not when
    // they are handed over.
    if (depthOnly)
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Draws each camera whose viewport is smaller than the window over the finished picture, reusing
// the world list collected for the main view.
void SceneView::drawInsets(engine::Engine& engine, int width, int height) {
    for (const engine::Camera* inset : cameras_) {
        if (inset->viewportSize.x >= 1 && inset->viewportSize.y >= 1)
            continue;
        // Viewport fractions count from the bottom left, as GL's do.
        int x = int(inset->viewportOrigin.x * float(width));
        // An origin of 0.75, 0.75 and a size of 0.25, 0.25 in a 1280 by 720 window give x 960, y
        // 540, w 320 and h 180.
        int y = int(inset->viewportOrigin.y * float(height));
        int w = int(inset->viewportSize.x * float(width));
        int h = int(inset->viewportSize.y * float(height));
        // A size that truncates to 0 pixels has nothing to show and would divide by zero in the
        // aspect ratio.
        if (w <= 0 || h <= 0)
            continue;
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        // glClear ignores the viewport but obeys the scissor, so without this the clear would wipe
        // the main picture.
        glScissor(x, y, w, h);
        // glClear leaves depth untouched while depth writes are off.
        glDepthMask(GL_TRUE);
        const Color clear = horizon(engine, *inset);
        glClearColor(clear.r, clear.g, clear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SceneLighting lighting = SceneView::lighting(engine, *inset);
        // Detail is chosen by distance from `eye_`, so it moves to the inset before detailReach2()
        // and drawRenderer(); the next draw() sets it again.
        eye_ = inset->transform().position();
        Camera3D insetView = view(*inset, float(w) / float(h), inset->nearClip);
        renderer_.begin(insetView, lighting);
        const float reach2 = detailReach2(insetView);
        for (size_t i = 0; i < pass_.world.size(); ++i)
            drawRenderer(*pass_.world[i], pass_.worldModels[i], reach2);
        endPass();
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
    }
}

// Picks the lights whose pools come closest to the eye. A flash is ranked as if the eye were right
// at it, which puts it ahead of lamps that merely shine nearby.
void SceneView::gatherPointLights(const engine::World& world, Vec3 eye, bool night,
                                  SceneLighting& lighting) {
    lights_.clear();
    // A held glowing see-through thing is a muzzle flash: it lights the street while it shows.
    for (Vec3 p : flashes_)
        lights_.push_back({-kFlashReach, {p, kFlashReach, rgb(kFlashColor, kFlashStrength)}});
    // Lamps only matter at night; by day their pools would cost every pixel for little.
    const std::vector<engine::PointLight*> lamps =
        night ? world.FindObjectsOfType<engine::PointLight>() : std::vector<engine::PointLight*>{};
    for (const engine::PointLight* light : lamps) {
        if (!light->enabled() || light->range <= 0 || light->intensity <= 0)
            continue;
        Vec3 p = light->transform().position();
        // Ranking by pool and not by lamp lets a wide light win: 30 m away with range 15 gives 15,
        // ahead of 20 m away with range 4, which gives 16. Inside a pool the value is negative.
        float reach = (p - eye).length() - light->range; // how far its pool lies from the eye
        lights_.push_back({reach, {p, light->range, rgb(light->color, light->intensity)}});
    }
    // Caps the count at the size of the fixed array; partial_sort then orders just the entries
    // that are copied.
    size_t n = std::min(lights_.size(), size_t(SceneLighting::kMaxPointLights));
    std::partial_sort(lights_.begin(), lights_.begin() + std::ptrdiff_t(n), lights_.end(),
                      [](const Nearby& a, const Nearby& b) { return a.reach < b.reach; });
    for (size_t i = 0; i < n; ++i)
        lighting.pointLights[i] = lights_[i].source;
    lighting.pointLightCount = int(n);
}

// Chooses between the full and the far mesh. `detailReach2` is a squared distance from
// detailReach2(), measured from the same `eye_`.
void SceneView::drawRenderer(const engine::MeshRenderer& r, const engine::Mat4& model,
                             float detailReach2) {
    const engine::MeshPtr* mesh = &r.mesh;
    if (r.farMesh && r.farDistance > 0) {
        Vec3 away = Vec3{model.at(0, 3), model.at(1, 3), model.at(2, 3)} - eye_;
        float reach2 = engine::dot(away, away);
        // Either limit is enough: with a farDistance of 40, a part 30 m away (900 against 1600)
        // keeps its full mesh unless the view's cut is 900 or less.
        if (reach2 > r.farDistance * r.farDistance || reach2 >= detailReach2)
            mesh = &r.farMesh;
    }
    renderer_.drawMesh(*mesh, model, r.tint, r.emissive);
}

// Ends the pass before reading its statistics, because culling and drawing happen in end(). Draw
// calls count for the depth pass too, as they are really issued.
void SceneView::endPass(bool depthOnly) {
    renderer_.end();
    const MeshRenderer3D::Stats& pass = renderer_.stats();
    stats_.drawCalls += pass.drawCalls;
    if (depthOnly)
        return; // its meshes are counted when they are drawn
    stats_.instances += pass.instances;
    stats_.culled += pass.culled;
    stats_.triangles += pass.triangles;
}

// Projects the shadow straight down onto the ground plane; an origin below the ground casts none.
void SceneView::drawShadow(const engine::MeshRenderer& r) {
    Vec3 p = r.transform().position();
    float height = p.y - kGroundHeight;
    if (height < 0)
        return;
    // Fades evenly with height: half as dark at half of kShadowFadeHeight, and gone from that
    // height up.
    float darkness = kShadowDarkness * (1 - std::min(height / kShadowFadeHeight, 1.0f));
    Vec3 scale = r.transform().lossyScale();
    // Takes the wider horizontal scale, ignoring the sign that mirroring brings: a radius of 0.5
    // at scale x -2, z 1.5 gives 1.
    float radius = r.shadowRadius * std::max(std::abs(scale.x), std::abs(scale.z));
    renderer_.drawBlobShadow({p.x, kGroundHeight, p.z}, radius, darkness);
}

// Switches this view and both systems together, as drawDebugLines() reads its lines from them.
void SceneView::setDebugView(engine::Engine& engine, bool on) {
    debugView_ = on;
    engine.system<engine::PhysicsWorld>().debugView = on;
    engine.system<engine::NavigationSystem>().debugView = on;
}

// Belongs between the renderer's begin and end, where drawWorld calls it, so that the lines join
// that pass.
void SceneView::drawDebugLines(engine::Engine& engine) {
    for (const engine::DebugLine& line : engine.system<engine::PhysicsWorld>().debugLines())
        renderer_.drawLine(line.a, line.b, line.color);
    for (const engine::DebugLine& line : engine.system<engine::NavigationSystem>().debugLines())
        renderer_.drawLine(line.a, line.b, line.color);
}

} // namespace frontend
