#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "frontend/world/MeshRenderer3D.h"

#include <limits>
#include <vector>

namespace frontend {

/// Draws the engine's world each frame: the drawn camera's view of every active mesh renderer
/// under the scene's light, ambient and fog, blob shadows under the renderers that cast them,
/// then the overlay renderers (the first-person weapon) over the world in a depth range of their
/// own ahead of it, then any inset cameras. The debug view adds the colliders' and the navigation
/// mesh's lines.
class SceneView {
public:
    /// Where blob shadows fall: the levels stand on flat ground at this height.
    static constexpr float kGroundHeight = 0;
    /// Blob shadows fade out as their caster rises this far above the ground.
    static constexpr float kShadowFadeHeight = 4;
    static constexpr float kShadowDarkness = 0.5f;
    static constexpr float kOverlayNear = 0.01f;
    /// The front share of the depth range that held things take, before the world's.
    static constexpr float kOverlayDepth = 0.02f;
    /// The night levels' headlamp: a cone of about 32 degrees each side that carries 30 m.
    static constexpr float kHeadlampRange = 30;
    static constexpr float kHeadlampCosine = 0.85f;
    /// The light a muzzle flash throws for the frames it shows.
    static constexpr float kFlashReach = 12;
    static constexpr float kFlashStrength = 1.6f;
    static constexpr engine::Color kFlashColor{1.0f, 0.72f, 0.38f, 1};
    /// At most this many renderers in view draw their detailed mesh where they have a far
    /// stand-in, the nearest first: about thirty figures. A crowd beyond them is drawn as
    /// stand-ins, so a horde costs no more to draw in detail than a street's worth of zombies.
    static constexpr size_t kDetailedParts = 360;
    /// The clear colour of a frame without any camera: the menus' canvases cover it.
    static constexpr engine::Color kNoCamera{0.05f, 0.04f, 0.07f, 1};

    explicit SceneView(MeshRenderer3D& renderer) : renderer_(renderer) {}

    /// The 3D pass's light, ambient, fog and sky for this camera.
    static SceneLighting lighting(engine::Engine& engine, const engine::Camera& camera);
    /// The sky's colour at the horizon and below it, where the fogged ground ends: what the
    /// camera's frame is cleared to.
    static engine::Color horizon(engine::Engine& engine, const engine::Camera& camera);
    static Camera3D view(const engine::Camera& camera, float aspect, float nearClip);

    /// Draws into the current framebuffer (already cleared) of `width` x `height` pixels.
    void draw(engine::Engine& engine, int width, int height);

    void setDebugView(engine::Engine& engine, bool on);
    bool debugView() const { return debugView_; }

    /// What the last frame's passes drew together: world, overlay and insets.
    const MeshRenderer3D::Stats& stats() const { return stats_; }

private:
    struct Pass {
        std::vector<const engine::MeshRenderer*> world, overlay;
        std::vector<engine::Mat4> worldModels; // of `world`, worked out once a frame
    };
    struct Nearby {
        float reach;
        PointLightSource source;
    };
    void collect(const engine::World& world);
    /// The muzzle flashes, and at night the lamps whose pools come nearest the eye, as many as
    /// the shader takes.
    void gatherPointLights(const engine::World& world, engine::Vec3 eye, bool night,
                           SceneLighting& lighting);
    void drawWorld(engine::Engine& engine, const Camera3D& camera, const SceneLighting& lighting);
    /// Held things; `depthOnly` lays their depth down alone, ahead of the world.
    void drawOverlay(const Camera3D& camera, SceneLighting lighting, bool depthOnly);
    void drawInsets(engine::Engine& engine, int width, int height);
    /// How far from the eye detailed meshes give way to their stand-ins this frame, squared:
    /// past the nearest kDetailedParts in view of `camera`.
    float detailReach2(const Camera3D& camera);
    /// Draws the renderer's far stand-in instead beyond its far distance or `detailReach2`.
    void drawRenderer(const engine::MeshRenderer& renderer, const engine::Mat4& model,
                      float detailReach2);
    /// Ends a pass and adds up what it drew.
    void endPass(bool depthOnly = false);
    void drawShadow(const engine::MeshRenderer& renderer);
    void drawDebugLines(engine::Engine& engine);

    MeshRenderer3D& renderer_;
    Pass pass_;
    std::vector<engine::Camera*> cameras_;
    engine::Vec3 eye_; // of the camera being drawn: far meshes are chosen by distance from it
    static constexpr float kEveryDetail = std::numeric_limits<float>::infinity();
    std::vector<float> standInReaches2_; // squared, of the renderers in view with a stand-in
    std::vector<Nearby> lights_;
    std::vector<engine::Vec3> flashes_;
    bool debugView_ = false;
    MeshRenderer3D::Stats stats_;
};

} // namespace frontend
