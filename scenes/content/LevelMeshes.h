#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Mesh.h"

#include <vector>

/// The level props. Each is built on first use and shared afterwards. Units are metres, y is up,
/// +z is the front of a prop; every prop stands with its pivot at the centre of its footprint on
/// the ground (y = 0) unless its comment says otherwise.
namespace content {

/// Square tile centred on the origin, top face at y = 0, with a few grass clumps and pebbles;
/// near white, for the level's ground colour to tint.
inline constexpr float kGroundTileSize = 4.0f;
/// Road running along z, `kRoadWidth` wide including its curbs; segments tile end to end.
inline constexpr float kRoadWidth = 6.0f;
inline constexpr float kRoadSegmentLength = 4.0f;
/// Brick wall running along x.
inline constexpr float kWallLength = 4.0f;
inline constexpr float kWallHeight = 2.5f;
inline constexpr float kWallThickness = 0.3f;
/// Picket fence section running along x; sections tile end to end.
inline constexpr float kFenceLength = 2.0f;
inline constexpr float kFenceHeight = 1.1f;
inline constexpr float kCrateSize = 1.0f;
inline constexpr float kBarrelRadius = 0.3f;
inline constexpr float kBarrelHeight = 0.9f;
/// Where the street lamp's bulb sits, relative to its pivot (the arm reaches towards +z).
inline constexpr engine::Vec3 kStreetLampLight{0, 4.15f, 1.0f};
inline constexpr int kHouseVariants = 3;
/// Horizontal direction the sky dome's sunset glow faces; the scene's light should come from it.
inline constexpr engine::Vec3 kSunsetDirection{0.5f, 0, 0.866f};

engine::MeshPtr groundTile();
/// A plain unit square at y = 0, near white: the ground beyond a level's boundary, out to the fog.
engine::MeshPtr groundApron();
engine::MeshPtr roadSegment();
engine::MeshPtr wallSegment();
/// House of variant 0 (cottage), 1 (wide farmhouse with porch) or 2 (abandoned two-storey),
/// door on the +z side. Another variant is an error and gives variant 0.
engine::MeshPtr house(int variant);
engine::MeshPtr fence();
engine::MeshPtr crate();
engine::MeshPtr barrel();
engine::MeshPtr explosiveBarrel();
engine::MeshPtr pineTree();
engine::MeshPtr leafyTree();
engine::MeshPtr streetLamp();
engine::MeshPtr gravestone();
/// Car body along z (front at +z), 4.2 m long, one wheel gone.
engine::MeshPtr carWreck();
engine::MeshPtr gasPump();
/// Round bale lying along x.
engine::MeshPtr hayBale();
/// A round lift deck of radius kRingLiftRadius, its top at kRingLiftDeck, with a railing ring.
engine::MeshPtr ringLift();
inline constexpr float kRingLiftRadius = 1.6f;
inline constexpr float kRingLiftDeck = 0.25f;
/// Unit-radius dome seen from inside, centred on the origin: zenith purple to a warm horizon,
/// a little below the horizon too. Scale it to just inside the far plane and keep it on the camera.
engine::MeshPtr skyDome();

/// Every level mesh, each variant once.
std::vector<engine::MeshPtr> levelMeshes();

} // namespace content
