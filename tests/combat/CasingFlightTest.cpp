/*
 * Follows one ejected shell through its whole life, from the throw over the fall and the rest on
 * the ground to its removal.
 */
#include "game/player/CasingFlight.h"

#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class CasingFlightTest : public testing_support::EngineTest {};

TEST_F(CasingFlightTest, AShellFliesOutFallsLiesOnTheGroundAndGoes) {
    engine::GameObject& shell = world().create("casing");
    shell.transform().setLocalPosition({0, 1.4f, 0});
    auto* flight = shell.AddComponent<CasingFlight>();
    flight->velocity = {2, 1.5f, 0};
    // At 2 m/s sideways, 0.1 s carries it about 0.2 m.
    advance(0.1);
    engine::Vec3 early = shell.transform().position();
    EXPECT_GT(early.x, 0.15f) << "thrown to the side";
    EXPECT_GT(early.y, 1.4f) << "and up at first";
    advance(0.8);
    engine::Vec3 landed = shell.transform().position();
    EXPECT_FLOAT_EQ(landed.y, CasingFlight::kGround);
    advance(0.2);
    EXPECT_FLOAT_EQ(shell.transform().position().x, landed.x) << "it lies where it fell";
    // Already 1.1 s have passed, so a further full lifetime surely goes beyond the end.
    advance(flight->lifetime);
    EXPECT_EQ(world().Find("casing"), nullptr);
}

} // namespace
