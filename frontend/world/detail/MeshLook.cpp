#include "frontend/world/detail/MeshLook.h"

#include "frontend/world/detail/GroundDetail.h"

namespace frontend {

namespace {

// Instanced meshes carry their placement per instance; merged ones come in world space.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
#ifdef WORLD_SPACE
layout(location = 3) in float aEmissive;
#else
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
layout(location = 8) in float aEmissive;
layout(location = 9) in vec3 aNormal0; // the instance's normal matrix, by columns
layout(location = 10) in vec3 aNormal1;
layout(location = 11) in vec3 aNormal2;
#endif
uniform mat4 uViewProjection;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec4 vColor;
out vec3 vAlbedo; // what local lights fall on; nothing on glowing surfaces
out vec3 vNormal;
out vec3 vWorld;
out float vGlow;
#ifdef GROUND_PATTERN
// Flat ground near y = 0 gets the pattern; walls and props stay as built. Decided per corner:
// a triangle is wholly ground or wholly not.
uniform float uGroundTile; // metres across the pattern's tile; 0: plain
out vec3 vGround;          // where on the tile, and 1 where the pattern shows
#endif
void main() {
#ifdef WORLD_SPACE
    vec4 world = vec4(aPosition, 1.0);
    vec3 n = normalize(aNormal);
    vec4 albedo = aColor;
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    vec4 albedo = aColor * aTint;
#endif
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColor * max(dot(n, uSunDirection), 0.0);
    light = mix(light, vec3(1.0), aEmissive);
    vColor = vec4(albedo.rgb * light, albedo.a);
    vAlbedo = albedo.rgb * (1.0 - aEmissive);
    vNormal = n;
    vWorld = world.xyz;
    vGlow = aEmissive;
#ifdef GROUND_PATTERN
    bool onGround = uGroundTile > 0.0 && n.y >= 0.9 && abs(world.y) <= 0.06;
    vGround = vec3(world.xz / max(uGroundTile, 1e-3), onGround ? 1.0 : 0.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec3 vAlbedo;
in vec3 vNormal;
in vec3 vWorld;
in float vGlow;
#ifdef GROUND_PATTERN
in vec3 vGround;
#endif
layout(location = 0) out vec4 outColor;
const int kMaxLights = 6;
uniform vec4 uLights[kMaxLights]; // position, range
uniform vec3 uLightColors[kMaxLights];
uniform int uLightCount;
uniform vec4 uSpot;          // position, range (0: off)
uniform vec4 uSpotDirection; // direction, cosine of the half angle
uniform vec3 uSpotColor;
uniform sampler2D uGroundDetail; // colour multipliers, divided by DETAIL_RANGE
)";

constexpr const char* kFragmentMain = R"(
// Grain, broad patches and stones.
#ifdef GROUND_PATTERN
vec3 groundDetail(vec3 rgb) {
    if (vGround.z < 0.5)
        return rgb;
    return rgb * texture(uGroundDetail, vGround.xy).rgb * DETAIL_RANGE;
}
#endif
#ifdef LOCAL_LIGHTS
vec3 localLight() {
    vec3 sum = vec3(0.0);
    vec3 n = normalize(vNormal);
    for (int i = 0; i < kMaxLights; ++i) {
        if (i >= uLightCount)
            break;
        vec3 d = uLights[i].xyz - vWorld;
        float dist = length(d);
        float fade = clamp(1.0 - dist / uLights[i].w, 0.0, 1.0);
        float facing = max(dot(n, d / max(dist, 1e-3)), 0.0) * 0.75 + 0.25;
        sum += uLightColors[i] * (fade * fade * facing);
    }
    if (uSpot.w > 0.0) {
        vec3 d = vWorld - uSpot.xyz;
        float dist = length(d);
        vec3 ray = d / max(dist, 1e-3);
        float cone = smoothstep(uSpotDirection.w, mix(uSpotDirection.w, 1.0, 0.5),
                                dot(ray, uSpotDirection.xyz));
        float fade = clamp(1.0 - dist / uSpot.w, 0.0, 1.0);
        float facing = max(dot(n, -ray), 0.0) * 0.8 + 0.2;
        sum += uSpotColor * (cone * fade * facing);
    }
    return sum;
}
#endif
void main() {
    vec3 rgb = vColor.rgb;
#ifdef LOCAL_LIGHTS
    rgb += vAlbedo * localLight();
#endif
#ifdef GROUND_PATTERN
    rgb = groundDetail(rgb);
#endif
    float fog = fogAmount();
#ifdef WORLD_SPACE
    // Merged meshes are all opaque.
    outColor = vec4(mix(rgb, uFogColor, fog), 1.0);
#else
    // A see-through glowing surface (a flash) adds its light and thins out in the fog; the
    // rest cover what is behind by their alpha.
    float adds = vColor.a < 1.0 ? vGlow : 0.0;
    rgb = mix(mix(rgb, uFogColor, fog), rgb * (1.0 - fog), adds);
    outColor = vec4(rgb * vColor.a, vColor.a * (1.0 - adds));
#endif
}
)";

/// `source` with `defines` after its version line.
std::string withDefines(std::string source, const std::string& defines) {
    source.insert(source.find('\n') + 1, defines);
    return source;
}

/// The defines of a look: merged in world space, the local lights and the ground pattern.
std::string lookDefines(size_t look) {
    std::string defines;
    if (look & MeshLook::kWorldSpace)
        defines += "#define WORLD_SPACE\n";
    if (look & MeshLook::kLamps)
        defines += "#define LOCAL_LIGHTS\n";
    if (look & MeshLook::kGround)
        defines += "#define GROUND_PATTERN\n";
    return defines;
}

} // namespace

FogUniforms::Programs MeshLook::build(size_t look, std::string& error) {
    const std::string defines = lookDefines(look);
    const std::string head =
        withDefines(kFragmentHead, defines + "#define DETAIL_RANGE " +
                                       std::to_string(GroundDetail::kRange) + "\n");
    return FogUniforms::build(look & kGround ? "ground" : "meshes", withDefines(kVertex, defines),
                              head, kFragmentMain, error);
}

} // namespace frontend
