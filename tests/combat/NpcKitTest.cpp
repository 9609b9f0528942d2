/*
 * Follows the kit's characters through registration, spawning, shooting and death, and covers the
 * parts of the player they touch: picking up weapons, the screen fade and hunger. The fixture
 * supplies one registry, and its character builder wires mind, gun and optional limbs together
 * before a test gives the mind a target or kills it. Deaths split by setup: limbs give a ragdoll,
 * a replacement prefab gives a corpse, and a rake merely stops. The kill counter on the handler
 * tells which of them are counted.
 */
#include "combat/CombatFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/AI.h"
#include "game/npc/NPCRegistry.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponBehavior.h"
#include "game/player/WeaponPickup.h"
#include "game/unplaced/ArrowObject.h"
#include "game/unplaced/NPCAttack.h"
#include "game/unplaced/NPCSpawner.h"
#include "game/unplaced/RemoveBody.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Extends the combat fixture with a registry and with helpers to build, kill and observe
// characters.
class NpcKitTest : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        World::BuildScope scope(world());
        registry = world().create("NPC Manager").AddComponent<NPCRegistry>();
    }
    /// A character of the kit (not tagged "Enemy") with a mind, a gun and, for a ragdoll,
    /// limbs with bodies of their own.
    CharacterDamage& character(int limbs, Vec3 at = {}) {
        World::BuildScope scope(world());
        GameObject& o = world().create("npc");
        o.setLayer(13);
        o.transform().setLocalPosition(at);
        auto* ai = o.AddComponent<AI>();
        ai->NPCRegistryComponent = registry;
        auto* attack = o.AddComponent<NPCAttack>();
        // Mind and gun refer to each other, so both directions have to be set before the character
        // is used.
        attack->AIComponent = ai;
        ai->NPCAttackComponent = attack;
        for (int i = 0; i < limbs; ++i) {
            // The first limb is named "Chest", and each one gets a body and a box of its own. The
            // boxes are listed on the mind; with three limbs, the damage component later holds
            // three bodies.
            GameObject& limb = world().create(i == 0 ? "Chest" : "limb", &o);
            limb.AddComponent<Rigidbody>();
            auto* box = limb.AddComponent<BoxCollider>();
            box->size = {0.3f, 0.3f, 0.3f};
            ai->colliders.push_back(box);
        }
        // The damage component goes on last, when mind and limbs are in place. Callers use its
        // AIComponent straight after this returns, before a frame has run.
        return *o.AddComponent<CharacterDamage>();
    }
    void kill(CharacterDamage& c) {
        // A blow of 500 along +z, struck from a point 2 m behind the character.
        c.ApplyDamage(500, {0, 0, 1}, c.transform().position() - Vec3{0, 0, 2}, nullptr, true,
                      false, nullptr, 0);
    }
    /// Shots landed after each of a half-accurate gunman's shots at the player, and the
    /// player's health then, in a fresh engine of `seed`.
    std::vector<float> shotOutcomes(std::uint32_t seed) {
        // The old engine is destroyed before its successor is built, so two never exist side by
        // side. SetUp must then run again, because the registry pointer and the fixture's other
        // objects belonged to the world that has gone.
        engine_.reset();
        engine_ = std::make_unique<Engine>(EngineOptions{dir_.path(), {}, seed});
        SetUp();
        FPSPlayer& player = makePlayer({0, 0, 10});
        // With a chance of one half, the outcome depends on the random draws, which is what the
        // seed is meant to control.
        NPCAttack& gun = *character(0).AIComponent->NPCAttackComponent;
        gun.accuracy = 0.5f;
        frames(1);
        gun.AIComponent->target = &player.gameObject();
        std::vector<float> outcomes;
        for (int shot = 0; shot < 10; ++shot) {
            // Slightly longer than the firing interval, so the gun has time for another shot
            // before each reading.
            advance(gun.fireRate + 0.05);
            // Each round adds two numbers, the running count of hits and then the health, which
            // makes 20 in all: index 18 is the final hit count and index 19 the final health.
            outcomes.push_back(static_cast<float>(gun.shotsLanded));
            outcomes.push_back(player.hitPoints);
        }
        return outcomes;
    }
    NPCRegistry* registry = nullptr;
};

TEST_F(NpcKitTest, TheRegistryHoldsEachLiveCharacterOnceAndFindsHostiles) {
    CharacterDamage& a = character(0, {0, 0, 0});
    CharacterDamage& b = character(0, {3, 0, 0});
    frames(1);
    AI& ai = *a.AIComponent;
    AI& other = *b.AIComponent;
    // The character is already in the registry after the first frame, so this second registration
    // must leave the size at 2.
    registry->RegisterNPC(ai);
    EXPECT_EQ(registry->Npcs.size(), 2u);
    EXPECT_EQ(registry->nearestHostile(ai, 10), nullptr); // same faction
    other.factionNum = 2;
    EXPECT_EQ(registry->nearestHostile(ai, 10), &other);
    // The other character stands 3 units away, inside a radius of 10 but outside a radius of 2.
    EXPECT_EQ(registry->nearestHostile(ai, 2), nullptr);
    registry->UnregisterNPC(other);
    EXPECT_EQ(registry->Npcs.size(), 1u);
}

TEST_F(NpcKitTest, TheSpawnerKeepsToItsLiveLimitAndItsTotal) {
    NPCSpawner* spawner = nullptr;
    {
        World::BuildScope scope(world());
        spawner = world().create("spawner").AddComponent<NPCSpawner>();
        spawner->NPCRegistryComponent = registry;
        // Two alive at once, three overall, one second apart: the two limits are reached at
        // different moments and can be told apart.
        spawner->maxActive = 2;
        spawner->totalToSpawn = 3;
        spawner->spawnDelay = 1;
        // A prefab here is a name and a function that fills in the new root object; a mind is all
        // the spawner needs to find on it.
        spawner->NPCPrefab = std::make_shared<Prefab>(
            Prefab{"raider", [](GameObject& root) { root.AddComponent<AI>(); }});
    }
    advance(1.05);
    EXPECT_EQ(spawner->liveCount(), 1);
    // About 3.05 seconds have now passed, enough for a third spawn by delay alone, yet the live
    // limit holds it back.
    advance(2);
    EXPECT_EQ(spawner->liveCount(), 2); // the third waits for room
    EXPECT_EQ(spawner->spawnedCount, 2);
    AI& first = *spawner->spawnedNPCs[0];
    // A spawned character knows its spawner and is entered in the registry as well.
    EXPECT_TRUE(first.spawned);
    EXPECT_EQ(first.NPCSpawnerComponent.get(), spawner);
    EXPECT_EQ(registry->Npcs.size(), 2u);
    // Unregistering frees a place without a death, and the waiting third character follows within
    // the next delay.
    spawner->UnregisterSpawnedNPC(first);
    advance(1);
    EXPECT_EQ(spawner->spawnedCount, 3);
    // There is still room for one more, since a slot was not the obstacle now: time for three
    // further spawns passes without any.
    advance(3);
    EXPECT_EQ(spawner->spawnedCount, 3); // the total is reached
}

TEST_F(NpcKitTest, AnArmedCharacterShootsATargetInSightOnly) {
    FPSPlayer& player = makePlayer({0, 0, 10});
    CharacterDamage& shooter = character(0);
    NPCAttack& gun = *shooter.AIComponent->NPCAttackComponent;
    // With full accuracy a shot in clear sight lands, so the hit count measures timing and
    // visibility, not luck.
    gun.accuracy = 1;
    frames(1);
    // The gun fires in the very next frame once it has a target, without first waiting out an
    // interval.
    shooter.AIComponent->target = &player.gameObject();
    frames(1);
    EXPECT_EQ(gun.shotsLanded, 1);
    // The second shot falls between 1.1 and 1.3 seconds after the first, so these two waits
    // enclose it.
    advance(1.1);
    EXPECT_EQ(gun.shotsLanded, 1); // it waits out its fire rate
    advance(0.2);
    EXPECT_EQ(gun.shotsLanded, 2);
    EXPECT_FLOAT_EQ(player.hitPoints, 100 - 2 * gun.damage);
    {
        World::BuildScope scope(world());
        GameObject& wall = world().create("wall");
        // The wall stands halfway to the player and reaches from y = -1 to 3 and from x = -2 to 2,
        // across the line of fire. Three seconds would be time for two more shots.
        wall.transform().setLocalPosition({0, 1, 5});
        wall.AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
    }
    advance(3);
    EXPECT_EQ(gun.shotsLanded, 2);
}

TEST_F(NpcKitTest, EveryFreshEngineOfOneSeedPlaysTheSameShots) {
    const std::vector<float> first = shotOutcomes(7);
    // These bounds make sure the run mixes hits and misses; an all-hit or all-miss run would look
    // the same for any seed.
    EXPECT_GT(first[18], 0) << "some shots land";
    EXPECT_LT(first[18], 10) << "some shots miss";
    EXPECT_EQ(shotOutcomes(7), first) << "the draws start afresh with the engine";
    EXPECT_NE(shotOutcomes(8), first) << "another seed, another run";
}

TEST_F(NpcKitTest, ARagdollDeathStopsTheCharacterAndDropsItsGunWithoutCounting) {
    CharacterDamage& c = character(3);
    // The gun in the hand and the dropped gun are separate objects: the first is hidden at death
    // and the second is built from the prefab.
    GameObject& held = world().create("gun", &c.gameObject());
    c.gunObj = &held;
    c.gunStayTime = 1;
    c.gunItem = std::make_shared<Prefab>(
        Prefab{"dropped gun", [](GameObject& root) { root.AddComponent<WeaponPickup>(); }});
    frames(2);
    ASSERT_EQ(c.bodies.size(), 3u);
    for (const auto& body : c.bodies)
        EXPECT_TRUE(body->isKinematic); // held by the animation while alive
    // Registering here guarantees an entry to remove, so the empty registry after the kill means
    // something.
    registry->RegisterNPC(*c.AIComponent);
    kill(c);
    EXPECT_TRUE(c.ragdollActive);
    EXPECT_FALSE(c.AIComponent->enabled());
    EXPECT_FALSE(c.AIComponent->NPCAttackComponent->enabled());
    EXPECT_TRUE(registry->Npcs.empty());
    // The limbs are checked a frame after the kill, when their bodies have been released to
    // physics.
    frames(1);
    for (const auto& body : c.bodies)
        EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(held.activeSelf());
    ASSERT_TRUE(c.gunInst);
    // This reference turns false once its object is destroyed, which lets the test see the dropped
    // gun go after its stay of 1 second.
    Ref<GameObject> dropped = c.gunInst;
    EXPECT_EQ(handler->enemykill, 0);
    advance(1.1);
    EXPECT_FALSE(dropped);
}

TEST_F(NpcKitTest, ADeadBodyTakesThePoseTheArrowsFallAndTheKillIsCounted) {
    CharacterDamage& c = character(0, {2, 0, 0});
    // A quarter turn points the character along +x, so a corpse that copies the pose has a forward
    // x of 1.
    c.gameObject().transform().setLocalRotation(Quat::euler(0, 90, 0));
    c.removeBody = true;
    c.bodyStayTime = 4;
    c.deadReplacement =
        std::make_shared<Prefab>(Prefab{"corpse", [](GameObject& root) {
                                            GameObject& chest = root.world().create("Chest", &root);
                                            // Without gravity the chest's motion comes from the
                                            // blow and not from falling.
                                            chest.AddComponent<Rigidbody>()->useGravity = false;
                                            chest.AddComponent<BoxCollider>();
                                            root.AddComponent<RemoveBody>();
                                        }});
    // An arrow stuck in the body: a child of the character, kinematic so that it stays put, with a
    // trigger for a collider.
    GameObject& arrow = world().create("arrow", &c.gameObject());
    auto* stuck = arrow.AddComponent<Rigidbody>();
    stuck->isKinematic = true;
    arrow.AddComponent<BoxCollider>()->isTrigger = true;
    arrow.AddComponent<ArrowObject>();
    Ref<GameObject> body = &c.gameObject();
    frames(1);
    kill(c);
    ASSERT_TRUE(c.dead);
    GameObject& corpse = *c.dead;
    EXPECT_NEAR(corpse.transform().position().x, 2, 1e-5);
    EXPECT_NEAR(corpse.transform().forward().x, 1, 1e-4);
    EXPECT_TRUE(corpse.GetComponent<RemoveBody>()->enabled());
    // The stay time set on the living character is handed on to the corpse's own remover.
    EXPECT_FLOAT_EQ(corpse.GetComponent<RemoveBody>()->bodyStayTime, 4);
    // The arrow has to leave its parent before the body is destroyed, or it would be removed along
    // with it. It then falls under physics and is tagged as something the player can use.
    EXPECT_EQ(arrow.transform().parent(), nullptr);
    EXPECT_TRUE(arrow.GetComponent<ArrowObject>()->falling);
    EXPECT_EQ(arrow.tag, "Usable");
    EXPECT_FALSE(stuck->isKinematic);
    // Unlike the ragdoll death, this one raises the kill count.
    EXPECT_EQ(handler->enemykill, 1);
    frames(1);
    EXPECT_FALSE(body);
    // The blow came from 2 m behind along +z: the chest is thrown that way.
    EXPECT_GT(corpse.transform().Find("Chest")->GetComponent<Rigidbody>()->velocity().z, 0);
}

TEST_F(NpcKitTest, ARakeOnlyStops) {
    CharacterDamage& rake = character(0);
    rake.IsRake = true;
    auto* agent = rake.gameObject().AddComponent<NavMeshAgent>();
    frames(1);
    kill(rake);
    // The same deadly blow halts the agent, but the mind stays enabled and no kill is counted.
    EXPECT_TRUE(agent->isStopped());
    EXPECT_TRUE(rake.AIComponent->enabled());
    EXPECT_EQ(handler->enemykill, 0);
}

TEST_F(NpcKitTest, WalkingOverAWeaponTakesIt) {
    FPSPlayer& player = makePlayer();
    GameObject* holder = nullptr;
    WeaponBehavior* shotgun = nullptr;
    {
        World::BuildScope scope(world());
        holder = &world().create("Weapons", &player.gameObject());
        auto* loadout = holder->AddComponent<PlayerWeapons>();
        for (int i = 0; i < 4; ++i) {
            GameObject& w = world().create("weapon", holder);
            // The variable is overwritten on each pass and ends up on the last weapon, slot 3, the
            // one the pickup names below.
            shotgun = w.AddComponent<WeaponBehavior>();
            loadout->weaponOrder.push_back(&w);
        }
    }
    auto* capsule = player.gameObject().AddComponent<CapsuleCollider>();
    GameObject& lying = world().create("pickup");
    auto* pickup = lying.AddComponent<WeaponPickup>();
    pickup->weaponNumber = 3;
    pickup->ammoAmount = 16;
    int ammo = shotgun->ammo;
    frames(1);
    // The handler is called directly with the player's capsule, so no physical overlap has to be
    // arranged.
    pickup->OnTriggerEnter(*capsule);
    EXPECT_TRUE(shotgun->haveWeapon);
    EXPECT_EQ(shotgun->ammo, ammo + 16);
    EXPECT_TRUE(pickup->pickedUp);
}

TEST_F(NpcKitTest, ThePlayerFindsTheRegistryAndTheScreenClearsInTwoSeconds) {
    FPSPlayer& player = makePlayer();
    // The fade is opaque at the start and clears evenly over two seconds: about 0.5 is left after
    // one second and exactly 0 after two.
    player.screenFade = world().create("fade").AddComponent<Image>();
    frames(1);
    EXPECT_EQ(player.NPCRegistryComponent.get(), registry);
    EXPECT_GT(player.screenFade->color.a, 0.9f);
    advance(1);
    EXPECT_NEAR(player.screenFade->color.a, 0.5f, 0.02f);
    advance(1.05);
    EXPECT_FLOAT_EQ(player.screenFade->color.a, 0);
}

TEST_F(NpcKitTest, AStarvingPlayerLosesHealthAtItsInterval) {
    FPSPlayer& player = makePlayer();
    player.usePlayerHunger = true;
    // Hunger gains a point a second and is full at 2, so the first two seconds cost no health.
    // Starving then takes 10 points at each interval: 90 after the third second and 80 after the
    // fourth.
    player.maxHungerPoints = 2;
    player.hungerInterval = 1;
    player.starveInterval = 1;
    // The amount is negative because it is a change in health, not a quantity of damage.
    player.starveDmgAmt = -10;
    frames(1);
    advance(2.05);
    EXPECT_EQ(player.hungerPoints, 2);
    EXPECT_FLOAT_EQ(player.hitPoints, 100);
    advance(1);
    EXPECT_FLOAT_EQ(player.hitPoints, 90);
    advance(1);
    EXPECT_FLOAT_EQ(player.hitPoints, 80);
}

} // namespace
