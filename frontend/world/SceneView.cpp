#include "frontend/world/SceneView.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "frontend/world/CameraPick.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace frontend {

using engine::Color;
using engine::Vec3;

namespace {

const engine::Light* sceneLight(const engine::World& world) {
    std::vector<engine::Light*> lights = world.FindObjectsOfType<engine::Light>();
    return lights.empty() ? nullptr : lights.front();
}

} // namespace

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
    l.skyHorizon = settings.fog ? settings.fogColor : camera.background;
    return l;
}

Camera3D SceneView::view(const engine::Camera& camera, float aspect, float nearClip) {
    const engine::Transform& t = camera.transform();
    return Camera3D::perspective(t.position(), t.rotation(), camera.fieldOfView, aspect, nearClip,
                                 camera.farClip);
}

void SceneView::collect(const engine::World& world) {
    pass_.world.clear();
    pass_.overlay.clear();
    for (const engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
        if (r->mesh)
            (r->overlay ? pass_.overlay : pass_.world).push_back(r);
}

void SceneView::draw(engine::Engine& engine, int width, int height) {
    stats_ = {};
    cameras_ = engine.world().FindObjectsOfType<engine::Camera>(); // one walk of the world
    const engine::Camera* camera = drawnCamera(cameras_);
    if (!camera || width <= 0 || height <= 0)
        return;
    collect(engine.world());
    float aspect = float(width) / float(height);
    SceneLighting lighting = SceneView::lighting(engine, *camera);
    drawWorld(engine, view(*camera, aspect, camera->nearClip), lighting);
    if (!pass_.overlay.empty())
        drawOverlay(view(*camera, aspect, kOverlayNear), lighting);
    drawInsets(engine, width, height);
}

void SceneView::drawWorld(engine::Engine& engine, const Camera3D& camera,
                          const SceneLighting& lighting) {
    renderer_.begin(camera, lighting);
    for (const engine::MeshRenderer* r : pass_.world) {
        drawRenderer(*r);
        if (r->shadowRadius > 0)
            drawShadow(*r);
    }
    if (debugView_)
        drawDebugLines(engine);
    endPass();
}

void SceneView::drawOverlay(const Camera3D& camera, SceneLighting lighting) {
    // Held things never sink into walls: they are drawn over the world on a fresh depth.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    lighting.drawSky = false;
    renderer_.begin(camera, lighting);
    for (const engine::MeshRenderer* r : pass_.overlay)
        drawRenderer(*r);
    endPass();
}

void SceneView::drawInsets(engine::Engine& engine, int width, int height) {
    for (const engine::Camera* inset : cameras_) {
        if (inset->viewportSize.x >= 1 && inset->viewportSize.y >= 1)
            continue;
        // Viewport fractions count from the bottom left, as GL's do.
        int x = int(inset->viewportOrigin.x * float(width));
        int y = int(inset->viewportOrigin.y * float(height));
        int w = int(inset->viewportSize.x * float(width));
        int h = int(inset->viewportSize.y * float(height));
        if (w <= 0 || h <= 0)
            continue;
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        glClearColor(inset->background.r, inset->background.g, inset->background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SceneLighting lighting = SceneView::lighting(engine, *inset);
        renderer_.begin(view(*inset, float(w) / float(h), inset->nearClip), lighting);
        for (const engine::MeshRenderer* r : pass_.world)
            drawRenderer(*r);
        endPass();
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
    }
}

void SceneView::drawRenderer(const engine::MeshRenderer& r) {
    renderer_.drawMesh(r.mesh, r.transform().localToWorld(), r.tint, r.emissive);
}

void SceneView::endPass() {
    renderer_.end();
    const MeshRenderer3D::Stats& pass = renderer_.stats();
    stats_.drawCalls += pass.drawCalls;
    stats_.instances += pass.instances;
    stats_.culled += pass.culled;
    stats_.triangles += pass.triangles;
}

void SceneView::drawShadow(const engine::MeshRenderer& r) {
    Vec3 p = r.transform().position();
    float height = p.y - kGroundHeight;
    if (height < 0)
        return;
    float darkness = kShadowDarkness * (1 - std::min(height / kShadowFadeHeight, 1.0f));
    Vec3 scale = r.transform().lossyScale();
    float radius = r.shadowRadius * std::max(std::abs(scale.x), std::abs(scale.z));
    renderer_.drawBlobShadow({p.x, kGroundHeight, p.z}, radius, darkness);
}

void SceneView::setDebugView(engine::Engine& engine, bool on) {
    debugView_ = on;
    engine.system<engine::PhysicsWorld>().debugView = on;
    engine.system<engine::NavigationSystem>().debugView = on;
}

void SceneView::drawDebugLines(engine::Engine& engine) {
    for (const engine::DebugLine& line : engine.system<engine::PhysicsWorld>().debugLines())
        renderer_.drawLine(line.a, line.b, line.color);
    for (const engine::DebugLine& line : engine.system<engine::NavigationSystem>().debugLines())
        renderer_.drawLine(line.a, line.b, line.color);
}

} // namespace frontend
