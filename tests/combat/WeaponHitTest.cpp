/*
 * Fires single shots and melee blows at targets placed straight ahead and checks the damage,
 * effects, crosshair marks and pushes that follow. The fixture holds one weapon of known damage
 * and no spread; tests either go through Fire() or Melee(), or call CastShot() and HitObject()
 * directly to look at one stage. Targets are built or moved first, then a frame and a transform
 * sync bring the colliders up to date before a direct cast. A zombie takes each hit twice, which
 * is why the expected costs are written as 2 * damage.
 */
#include "combat/CombatFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/npc/AI.h"
#include "game/player/HitMarker.h"
#include "game/player/InputControl.h"
#include "game/player/WeaponBehavior.h"
#include "game/player/WeaponEffects.h"
#include "game/props/AppleFall.h"
#include "game/props/BreakableObject.h"
#include "game/props/Explosion.h"
#include "game/props/ExplosiveObject.h"
#include "game/unplaced/LocationDamage.h"
#include "game/zombie/HeadZone.h"
#include "scenes/play/ZombieFigure.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

/// A weapon held at the eye (1 m up, looking along +z) with no spread, and targets 5 m ahead.
class WeaponHitTest : public combat_test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The player stands 20 m behind the eye, out of the line of shots that travel towards +z.
        player = &makePlayer({0, 0, -20});
        World::BuildScope scope(world());
        eye = &world().create("eye");
        eye->transform().setLocalPosition({0, 1, 0});
        weapon = &makeWeapon();
    }
    WeaponBehavior& makeWeapon() {
        World::BuildScope scope(world());
        GameObject& gun = world().create("gun", eye);
        auto* w = gun.AddComponent<WeaponBehavior>();
        w->configure(WeaponBehavior::catalogue()[0]);
        // Set after configure(), which would otherwise overwrite these values with the
        // catalogue's. A test that calls configure() again loses them.
        w->damage = 30; // the hit points counted below, whatever the rifle's tuning
        w->spread = 0;
        w->myTransform = &gun;
        w->mainCamTransform = eye;
        w->FPSPlayerComponent = player;
        // The shared effects pointer moves to the newest weapon, so a test that makes a second one
        // should store the returned weapon too, to keep the pair matched.
        w->WeaponEffectsComponent = effects = gun.AddComponent<WeaponEffects>();
        return *w;
    }
    /// A box 1 m across whose near face is `distanceAhead` away.
    GameObject& box(int layer, float distanceAhead = 5, float offsetX = 0) {
        World::BuildScope scope(world());
        GameObject& o = world().create("box");
        o.setLayer(layer);
        // Half the box's depth is added to turn the near face into a centre: at 5 m ahead the
        // centre is at 5.5. The height of 1 m matches the eye.
        o.transform().setLocalPosition({offsetX, 1, distanceAhead + 0.5f});
        o.AddComponent<BoxCollider>();
        return o;
    }
    // The capsule reaches from the feet at 0 to 1.8 m, so a level shot at 1 m meets its side. With
    // no offset the near surface is at 5 - 0.35 = 4.65 m.
    GameObject& zombieBody(float offsetX = 0) {
        CharacterDamage& z = makeZombie();
        z.transform().setLocalPosition({offsetX, 0, 5});
        auto* capsule = z.gameObject().AddComponent<CapsuleCollider>();
        capsule->radius = 0.35f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        return z.gameObject();
    }
    // The frame and the sync let colliders that were just made or moved take their places before
    // the cast. The origin and direction are given outright, so nothing turns the shot from +z.
    bool shoot() {
        frames(1);
        Physics::SyncTransforms();
        return weapon->CastShot({0, 1, 0}, {0, 0, 1});
    }
    FPSPlayer* player = nullptr;
    GameObject* eye = nullptr;
    WeaponBehavior* weapon = nullptr;
    WeaponEffects* effects = nullptr;
};

TEST_F(WeaponHitTest, AShotFiredAtAZombieDamagesItTwiceWithBloodEachTime) {
    CharacterDamage& z = *zombieBody().GetComponent<CharacterDamage>();
    frames(1);
    // Blood is counted as a difference, so anything of that name already in the world does not
    // matter.
    int blood = countNamed("blood");
    ASSERT_TRUE(weapon->Fire());
    EXPECT_FLOAT_EQ(z.hitPoints, 100 - 2 * 30);
    EXPECT_EQ(countNamed("blood") - blood, 2);
    EXPECT_GE(player->hitMarkerTime, 0);
    // The second application of damage adds blood but no further impact or mark, so both counts
    // stay at 1.
    EXPECT_EQ(effects->impactsShown, 1);
    EXPECT_EQ(effects->marksShown, 1);
    EXPECT_EQ(weapon->bulletsLeft, 29);
}

/// The crosshair's marks, with a clip per kind so what sounded can be told apart.
struct Marks {
    // Must be built before the shot whose mark is wanted. The three clips differ in name, which is
    // what heard() goes by.
    explicit Marks(World& world) {
        World::BuildScope scope(world);
        GameObject& o = world.create("HitMarkers");
        marker = o.AddComponent<HitMarker>();
        marker->hitLook = &world.create("hit", &o);
        marker->headLook = &world.create("head", &o);
        marker->killLook = &world.create("kill", &o);
        marker->sound = sound = o.AddComponent<AudioSource>();
        marker->hitSound = std::make_shared<AudioClip>("tick", std::vector<float>(4410, 0.1f));
        marker->headSound = std::make_shared<AudioClip>("head", std::vector<float>(4410, 0.1f));
        marker->killSound = std::make_shared<AudioClip>("kill", std::vector<float>(4410, 0.1f));
    }
    // Counts the one-shots on the source by clip name; a name that matches no clip gives 0, not an
    // error.
    int heard(const char* clip) const {
        int n = 0;
        for (const auto& v : sound->oneShots())
            n += v.clip->name == clip;
        return n;
    }
    HitMarker* marker;
    AudioSource* sound;
};

TEST_F(WeaponHitTest, TheMarkShowsAHitThenAKillThatALaterHitDoesNotHide) {
    Marks marks(world());
    zombieBody().GetComponent<CharacterDamage>();
    frames(1);
    ASSERT_TRUE(weapon->Fire()); // 60 of 100
    frames(1);
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::Hit);
    EXPECT_TRUE(marks.marker->hitLook->activeSelf());
    EXPECT_FALSE(marks.marker->killLook->activeSelf());
    EXPECT_EQ(marks.heard("tick"), 1) << "the shot's two hits are heard once";

    frames(int(0.4f / kFrame)); // the hit mark has gone ...
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::None);
    EXPECT_FALSE(marks.marker->hitLook->activeSelf());
    // The first shot took 60 and left 40, so another 60 is more than enough to kill.
    ASSERT_TRUE(weapon->Fire()); // ... and this one kills
    frames(1);
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::Kill);
    EXPECT_TRUE(marks.marker->killLook->activeSelf());
    EXPECT_FALSE(marks.marker->hitLook->activeSelf());
    EXPECT_EQ(marks.heard("kill"), 1);

    // Calls the marker directly, without a shot, to check its ranking: while a kill is showing,
    // neither a hit nor a head mark may replace it.
    marks.marker->show(HitMarker::Kind::Hit); // another zombie hit at once after
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::Kill) << "a kill outweighs a hit";
    marks.marker->show(HitMarker::Kind::Head);
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::Kill);
    // The refused marks are not kept for later either: when the kill mark runs out, nothing takes
    // its place.
    frames(int(1.0f / kFrame));
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::None);
    EXPECT_FALSE(marks.marker->killLook->activeSelf());
}

/// The level scenes' zombie figure, its head zone and all, standing still 5 m ahead.
class HeadShotTest : public WeaponHitTest {
protected:
    CharacterDamage& figure(Vec3 at = {0, 0, 5}) {
        World::BuildScope scope(world());
        scenes::levels::ZombieTuning tuning;
        // Enough hit points to outlast several shots, so a cost is never cut short by death.
        tuning.hitPoints = 1000;
        scenes::levels::ZombieSetup setup{"zombie", 0, at, 180, tuning, &player->gameObject(),
                                          nullptr};
        GameObject& z = scenes::levels::buildZombie(world(), world().create("horde"), setup);
        return *z.GetComponent<CharacterDamage>();
    }
    /// A level shot at `height` straight down the +z axis; the hit points it cost.
    float shotAt(CharacterDamage& z, float height) {
        frames(1);
        Physics::SyncTransforms();
        float before = z.hitPoints;
        EXPECT_TRUE(weapon->CastShot({0, height, 0}, {0, 0, 1}));
        return before - z.hitPoints;
    }
    /// Where the head zone's centre stands now.
    Vec3 headCentre(CharacterDamage& z) {
        const auto* zone = z.gameObject().GetComponentInChildren<HeadZone>();
        return zone->transform().TransformPoint(
            zone->gameObject().GetComponent<SphereCollider>()->center);
    }
};

TEST_F(HeadShotTest, AHeadShotCostsAtLeastTwiceABodyShotAndShowsItsOwnMark) {
    Marks marks(world());
    CharacterDamage& z = figure();
    frames(2);
    const float body = shotAt(z, 1.2f);
    EXPECT_FLOAT_EQ(body, 2 * 30) << "each hit lands twice";
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::Hit);
    // Lets the body shot's mark run out, so the next one starts from a clear crosshair.
    advance(marks.marker->hitShown + 0.1);
    const float head = shotAt(z, headCentre(z).y);
    // The body cost is 60, so this asks for at least 120. Together with the next line it means
    // that HeadZone::kHeadShotFactor cannot go below 2.
    EXPECT_GE(head, 2 * body);
    EXPECT_FLOAT_EQ(head, 2 * 30 * HeadZone::kHeadShotFactor);
    frames(1);
    EXPECT_EQ(marks.marker->showing(), HitMarker::Kind::Head);
    EXPECT_TRUE(marks.marker->headLook->activeSelf());
    EXPECT_EQ(marks.heard("head"), 1) << "once for the shot, not once for each application";
}

TEST_F(HeadShotTest, HeadZonesPairWithNothingAndBlastsReachTheBodyOnce) {
    CharacterDamage& a = figure();
    figure();
    figure(); // three heads in one place
    frames(2);
    const Vec3 head = headCentre(a);
    World::BuildScope scope(world());
    GameObject& ball = world().create("ball");
    ball.transform().setLocalPosition(head);
    ball.AddComponent<SphereCollider>()->radius = 0.05f;
    // Without gravity the ball stays inside the heads while the frames run, instead of dropping
    // out of them.
    ball.AddComponent<Rigidbody>()->useGravity = false;
    frames(2);
    EXPECT_EQ(currentSystem<PhysicsWorld>().broadphasePairs(), 0)
        << "a moving body among the heads meets none of them";

    // Beside the figures, a zombie with no head: the blast costs both the same.
    CharacterDamage& headless = makeZombie();
    // Both start with equal hit points, so one starting value serves for the two losses. If the
    // blast also counted the head zone as a target, the figure would lose more than the headless
    // zombie.
    headless.hitPoints = a.hitPoints;
    headless.transform().setLocalPosition(a.transform().position());
    const float before = a.hitPoints;
    Explosion::blast(world(), a.transform().position() + Vec3{1, 0, 0}, 3, 50);
    // Rules out the case where the blast reaches neither, which would satisfy the equality below
    // with two zeros.
    EXPECT_GT(before - a.hitPoints, 0);
    EXPECT_FLOAT_EQ(before - a.hitPoints, before - headless.hitPoints);
}

TEST_F(WeaponHitTest, TheArmourysDamagePerHitIsWhatABulletTakesFromABody) {
    for (const WeaponStats& stats : WeaponBehavior::catalogue()) {
        if (stats.pellets > 1)
            continue; // a charge of shot scatters; each pellet is a hit of its own
        SCOPED_TRACE(stats.id);
        // Replaces the fixture's 30 with the weapon's own damage, which is what the test measures.
        weapon->configure(stats);
        CharacterDamage& z = *zombieBody().GetComponent<CharacterDamage>();
        // High enough that a single hit from a strong weapon does not kill, so the whole damage
        // shows in the difference.
        z.hitPoints = 10000;
        ASSERT_TRUE(shoot());
        EXPECT_FLOAT_EQ(10000 - z.hitPoints, WeaponBehavior::damagePerHit(stats));
        // The next zombie stands on the same spot, so this one has to be gone before the next
        // shot.
        world().Destroy(z.gameObject());
        frames(1);
    }
}

TEST_F(WeaponHitTest, AShotJustBesideAZombieIsCaughtByTheSweep) {
    // The body is 0.4 m to the side and its radius is 0.35 m, so a thin ray would miss it by 5 cm.
    CharacterDamage& z = *zombieBody(0.4f).GetComponent<CharacterDamage>();
    EXPECT_TRUE(shoot());
    EXPECT_LT(z.hitPoints, 100);
}

TEST_F(WeaponHitTest, ShotsPassThroughThePlayersLayer) {
    // The box on layer 8 stands at 2 m, between the eye and the wall at 6 m. The wall loses 30 and
    // not 60: a breakable takes a hit once, unlike a zombie.
    box(8, 2);
    GameObject& wall = box(0, 6);
    wall.AddComponent<BreakableObject>()->hitPoints = 1000;
    ASSERT_TRUE(shoot());
    EXPECT_FLOAT_EQ(wall.GetComponent<BreakableObject>()->hitPoints, 1000 - 30);
}

TEST_F(WeaponHitTest, WorldObjectsTakeTheHitByLayerAndKind) {
    // The first four values build the target and the last three say what is hit. In the second row
    // the apple and the explosive both take the hit; in the third the breakable takes it and the
    // explosive beside it does not. On layer 5 nothing is damaged, whatever the box carries.
    struct Case {
        int layer;
        bool apple, breakable, explosive;
        bool appleHit, breakableHit, explosiveHit;
    } cases[] = {
        {1, false, true, false, false, true, false},
        {0, true, false, true, true, false, true},
        {0, false, true, true, false, true, false},
        {5, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        GameObject& target = box(c.layer);
        auto* apple = c.apple ? target.AddComponent<AppleFall>() : nullptr;
        auto* crate = c.breakable ? target.AddComponent<BreakableObject>() : nullptr;
        auto* barrel = c.explosive ? target.AddComponent<ExplosiveObject>() : nullptr;
        if (apple)
            apple->hitPoints = 100;
        if (crate)
            crate->hitPoints = 100;
        if (barrel)
            barrel->hitPoints = 100;
        frames(1);
        Physics::SyncTransforms();
        RaycastHit hit;
        // The ray takes in all layers so that the layer 5 box is found as well; the choice being
        // tested is the one HitObject() makes.
        ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers));
        weapon->HitObject(hit, {0, 0, 1}, false);
        // A component that was not added is null and counts as not hit, so each row can be checked
        // for all three kinds.
        auto spent = [](const auto* c) { return c && c->hitPoints < 100; };
        EXPECT_EQ(spent(apple), c.appleHit) << "layer " << c.layer;
        EXPECT_EQ(spent(crate), c.breakableHit) << "layer " << c.layer;
        EXPECT_EQ(spent(barrel), c.explosiveHit) << "layer " << c.layer;
        world().Destroy(target);
    }
}

TEST_F(WeaponHitTest, OnlyALooseBodyWithGravityIsPushed) {
    GameObject& heavy = box(0);
    // Placed 3 m to the side, so each body is met by its own shot.
    GameObject& floating = box(0, 5, 3);
    heavy.AddComponent<Rigidbody>();
    auto* weightless = floating.AddComponent<Rigidbody>();
    weightless->useGravity = false;
    ASSERT_TRUE(shoot());
    ASSERT_TRUE(weapon->CastShot({3, 1, 0}, {0, 0, 1}));
    // A frame passes before the velocities are read, so the push has time to act. The checks look
    // at z alone, since gravity also moves the heavy body downwards.
    frames(1);
    EXPECT_GT(heavy.GetComponent<Rigidbody>()->velocity().z, 0);
    EXPECT_FLOAT_EQ(weightless->velocity().z, 0);
}

TEST_F(WeaponHitTest, AShotgunShowsFleshImpactOncePerShot) {
    GameObject& flesh = box(0);
    flesh.tag = "Flesh";
    // Widened to 4 m by 4 m so that the scattered pellets all land on it. The spread is set after
    // configure(), which brings in the shotgun's own value.
    flesh.transform().setLocalScale({4, 4, 1});
    weapon->configure(WeaponBehavior::catalogue()[3]);
    weapon->spread = 2;
    frames(1);
    ASSERT_TRUE(weapon->Fire());
    // All eight pellets strike, yet they share one impact effect, and flesh gets no mark.
    EXPECT_EQ(weapon->hitCount, 8);
    EXPECT_EQ(effects->impactsShown, 1);
    EXPECT_EQ(effects->marksShown, 0);
}

TEST_F(WeaponHitTest, ARepeatedCastDamagesWithoutEffectsAndATriggerGetsNoMark) {
    GameObject& crate = box(1);
    crate.AddComponent<BreakableObject>()->hitPoints = 100;
    // The trigger box is nearer than the crate. The first ray ignores triggers and reaches the
    // crate at 5 m; the second collides with them and stops at 2 m.
    GameObject& mist = box(0, 2);
    mist.GetComponent<BoxCollider>()->isTrigger = true;
    frames(1);
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, WeaponBehavior::kShotMask,
                                 QueryTriggerInteraction::Ignore));
    // The last argument tells HitObject() that this is a repeated cast: the crate still drops from
    // 100 to 70, but no effect is shown.
    weapon->HitObject(hit, {0, 0, 1}, true);
    EXPECT_FLOAT_EQ(crate.GetComponent<BreakableObject>()->hitPoints, 70);
    EXPECT_EQ(effects->impactsShown, 0);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, WeaponBehavior::kShotMask,
                                 QueryTriggerInteraction::Collide));
    weapon->HitObject(hit, {0, 0, 1}, false);
    EXPECT_EQ(effects->impactsShown, 1);
    EXPECT_EQ(effects->marksShown, 0);
}

TEST_F(WeaponHitTest, AnOffhandBlowDealsItsOwnDamage) {
    CharacterDamage& z = *zombieBody().GetComponent<CharacterDamage>();
    // Setting the flag by hand makes the next cast deal the offhand damage in place of the
    // weapon's 30. A zombie still takes it twice, so 100 falls to 70.
    weapon->meleeActive = true;
    weapon->offhandMeleeDamage = 15;
    ASSERT_TRUE(shoot());
    EXPECT_FLOAT_EQ(z.hitPoints, 100 - 2 * 15);
}

TEST_F(WeaponHitTest, AMeleeBlowReachesOnlyCloseAndWaitsForItsCooldown) {
    GameObject& near = zombieBody();
    near.transform().setLocalPosition({0, 0, 1.2f});
    GameObject& far = zombieBody(3);
    far.transform().setLocalPosition({3, 0, 4});
    CharacterDamage& z = *near.GetComponent<CharacterDamage>();
    weapon->offhandMeleeDamage = 15;
    frames(1);
    // The zombies were moved after they were built, so their colliders are brought up to date
    // before the swing looks for a target.
    Physics::SyncTransforms();
    ASSERT_TRUE(weapon->Melee());
    EXPECT_FLOAT_EQ(z.hitPoints, 100 - 2 * 15);
    // The flag is cleared by the time Melee() returns; left set, it would give later shots the
    // offhand damage.
    EXPECT_FALSE(weapon->meleeActive);
    EXPECT_EQ(weapon->bulletsLeft, 30) << "a blow spends no round";
    // A swing refused during the cooldown returns false and deals nothing, so the hit points stay
    // at 70.
    EXPECT_FALSE(weapon->Melee()) << "still cooling down";
    EXPECT_FLOAT_EQ(z.hitPoints, 70);
    advance(weapon->meleeCooldown);
    // Out of reach: the swing happens but strikes nothing.
    near.transform().setLocalPosition({0, 0, 2.5f});
    // The zombie's near surface is now at 2.5 - 0.35 = 2.15 m, against 0.85 m for the first blow.
    frames(1);
    Physics::SyncTransforms();
    // True means that a swing was made, not that it struck something.
    ASSERT_TRUE(weapon->Melee());
    EXPECT_FLOAT_EQ(z.hitPoints, 70);
    EXPECT_FLOAT_EQ(far.GetComponent<CharacterDamage>()->hitPoints, 100);
}

TEST_F(WeaponHitTest, TheMeleeControlSwingsTheWeaponInHand) {
    CharacterDamage& z = *zombieBody().GetComponent<CharacterDamage>();
    z.transform().setLocalPosition({0, 0, 1.2f});
    {
        // The input is read before the weapon in hand, as on the player; the other weapon is
        // put away.
        weapon->gameObject().SetActive(false);
        World::BuildScope scope(world());
        auto* input = player->gameObject().AddComponent<InputControl>();
        weapon = &makeWeapon();
        // The weapon is given its input inside the same build scope that creates both, before the
        // first frame runs.
        weapon->InputComponent = input;
    }
    weapon->offhandMeleeDamage = 10;
    frames(2);
    engine().input().setButton("Melee Attack", true);
    frames(1);
    EXPECT_FLOAT_EQ(z.hitPoints, 100 - 2 * 10);
    // One press is one blow: a second would take the zombie from 80 down to 60.
    frames(5); // held, not pressed again
    engine().input().setButton("Melee Attack", false);
    EXPECT_FLOAT_EQ(z.hitPoints, 80);
}

TEST_F(WeaponHitTest, ABodyPartWithAWakefulMindRelaysAThirdHit) {
    GameObject& body = zombieBody();
    body.AddComponent<AI>();
    auto* part = body.AddComponent<LocationDamage>();
    part->damageMultiplier = 1;
    // Two direct hits leave 40. A plain third hit of 30 would leave 10, so the 0 below shows that
    // the relayed one carried more.
    ASSERT_TRUE(shoot());
    // Twice directly, then once through the part's full damage rules (50 more for "Enemy").
    EXPECT_FLOAT_EQ(body.GetComponent<CharacterDamage>()->hitPoints, 0);
    // The test never sets this link, so the part must have found the damage component on its own
    // object.
    EXPECT_EQ(part->DamageComponent.get(), body.GetComponent<CharacterDamage>());
}

} // namespace
