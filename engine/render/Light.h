#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

/// The scene's directional light, shining along its object's forward axis.
class Light : public Component {
public:
    static constexpr const char* kTypeName = "Light";
    static void reflect(TypeBuilder<Light>& t) {
        t.extends<Component>().field("intensity", &Light::intensity);
    }

    Color color = Color::rgb(0xffd2a1);
    float intensity = 1;
};

/// The fine and coarse pattern the renderer draws over flat ground.
enum class GroundPattern { Plain, Grass, Asphalt, Dirt, Gravel };

/// World-wide look: ambient light, fog, the ground's pattern, the clouds, and night: lamps
/// throw pools of light and the player's view carries a headlamp.
struct RenderSettings {
    Color ambientSky = Color::rgb(0x6b5a8e);
    Color ambientGround = Color::rgb(0x3a3026);
    bool fog = true;
    Color fogColor = Color::rgb(0x5b4a6e);
    float fogStart = 20;
    float fogEnd = 90;
    GroundPattern groundPattern = GroundPattern::Plain;
    float cloudCover = 0; // 0 clear .. 1 overcast
    bool night = false;
};

/// The running engine's world-wide look. Defined with the engine, in engine/runtime/.
RenderSettings& currentRenderSettings();

} // namespace engine
