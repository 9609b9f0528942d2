/*
 * Checks how the game manager steers time and sound when the game pauses or loses focus, and which
 * objects outlive a change of scene. Some tests use a lone manager, others load real or made-up
 * scenes and count the survivors. The last ones cover the singleton lookup and the route of a
 * video reward to the current level controller. Destroyed objects are given a frame to go before
 * their absence is tested.
 */
#include "GameFixture.h"
#include "engine/application/Application.h"
#include "engine/ui/Button.h"
#include "game/core/DoNotDestroyOnLoad_perName.h"
#include "game/core/PersistentDataManager.h"
#include "game/monetization/AdPlacements.h"
#include "game/monetization/GameAnalyticsManager.h"
#include "game/monetization/MonetizationManager.h"
#include "game/monetization/VideoReward.h"
#include "game/sound/SoundManager.h"

namespace core_tests {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class GameManagerTest : public GameTest {
protected:
    // Creates a manager without the start-up scene and steps a frame, so that it has started
    // before the test uses it.
    GameManager& standalone() {
        GameManager& g = *world().create("GameManager").AddComponent<GameManager>();
        frames(1);
        return g;
    }
    template <class T>
    int live() {
        return static_cast<int>(world().FindObjectsOfType<T>().size());
    }
};

TEST_F(GameManagerTest, PauseSetsTheLevelClockToAlmostStoppedAndBack) {
    GameManager& g = standalone();
    g.isGamePaused(true);
    // A paused clock keeps a tiny scale and not 0, and the test compares with exactly that value.
    EXPECT_EQ(engine::Time::timeScale(), 0.0001f);
    EXPECT_TRUE(g.GamePaused);
    g.isGamePaused(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(g.GamePaused);
}

TEST_F(GameManagerTest, FocusPausesSoundAndTimeAndGivesBackOnlyWhatThePauseAllows) {
    struct Case {
        bool paused;
        bool musicSwitch;
        float scaleAfterGain;
    };
    for (Case c : {Case{false, true, 1.0f}, Case{true, true, 0.0001f}, Case{false, false, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "paused " << c.paused << " music " << c.musicSwitch);
        // Each case gets a fresh engine, so no pause or sound switch carries over. The manager and
        // the sound object are therefore fetched again after it.
        restart();
        GameManager& g = standalone();
        SoundManager& sound = *SoundManager::Instance();
        sound.MusicEnabled(c.musicSwitch);
        g.isGamePaused(c.paused);
        engine().application().setFocus(false);
        EXPECT_EQ(engine::Time::timeScale(), 0.0001f);
        EXPECT_FALSE(sound.EnableSounds());
        EXPECT_FALSE(sound._BGAudioSource->enabled());
        EXPECT_FALSE(sound._FGAudioSource->enabled());
        engine().application().setFocus(true);
        // Focus coming back must not end a pause: the case that was paused before stays at 0.0001,
        // the others return to 1.
        EXPECT_EQ(engine::Time::timeScale(), c.scaleAfterGain);
        EXPECT_TRUE(sound.EnableSounds());
        // Sound coming back re-enables both channels, whatever the music switch says.
        EXPECT_TRUE(sound._BGAudioSource->enabled());
        EXPECT_TRUE(sound._FGAudioSource->enabled());
    }
}

TEST_F(GameManagerTest, RegainedFocusGivesBackTheTimeScaleTheGameLastAskedFor) {
    struct Case {
        const char* name;
        float before;    // the scale when the focus goes
        // The marker is negative because 0 is a real scale here, used by the result panel that
        // stops time.
        float meanwhile; // set while the focus is away; below 0: nothing is set
        float after;
    };
    for (Case c :
         {Case{"a running level", 1, -1, 1}, Case{"an open offer", 0, -1, 0},
          Case{"bullet time", 0.35f, -1, 0.35f}, Case{"a reward that resumed play", 0, 1, 1},
          Case{"a result panel that stopped time", 1, 0, 0}}) {
        SCOPED_TRACE(c.name);
        restart();
        standalone();
        engine::Time::setTimeScale(c.before);
        engine().application().setFocus(false);
        // The request goes through the manager, which has to hold it back until the focus returns.
        // For the resumed reward the scale starts at 0, 1 is asked for, the clock stays at the
        // paused value, and 1 applies only after the focus is back.
        if (c.meanwhile >= 0)
            GameManager::SetTimeScale(c.meanwhile);
        // Nothing but the focus moves the clock while it is away.
        EXPECT_EQ(engine::Time::timeScale(), GameManager::kPausedTimeScale);
        engine().application().setFocus(true);
        EXPECT_EQ(engine::Time::timeScale(), c.after);
    }
}

TEST_F(GameManagerTest, ASecondVisitOfTheStartUpSceneKeepsTheLongLivedObjectsAndTheFlags) {
    startGame();
    advance(11);
    ASSERT_EQ(scene(), "MainMenu");
    GameManager* first = GameManager::Instance.get();
    auto* persistence = PersistentDataManager::instance.get();
    // An unusual number marks the data, so the check below can tell kept data from newly made
    // data.
    first->Gdata->Coins = 77;

    engine().scenes().loadNow(scenes::kStartupScene);
    // Loading the start-up scene again creates its objects a second time; these frames let the
    // duplicates remove themselves before they are counted.
    frames(2);
    EXPECT_EQ(GameManager::Instance.get(), first);
    EXPECT_EQ(PersistentDataManager::instance.get(), persistence);
    EXPECT_EQ(live<GameManager>(), 1);
    EXPECT_EQ(live<PersistentDataManager>(), 1);
    EXPECT_EQ(live<GameAnalyticsManager>(), 1);
    EXPECT_EQ(live<AdPlacements>(), 1);
    EXPECT_EQ(live<TamarindMonetization::MonetizationManager>(), 1);
    EXPECT_EQ(live<SoundManager>(), 1);
    EXPECT_EQ(live<AudioManager>(), 1);
    // The kept flags decide the mode: weapon mode, not start-up mode.
    EXPECT_FALSE(first->Firsttimecheck);
    EXPECT_FALSE(first->CheckMainMenutoGunSelection);
    EXPECT_TRUE(first->CheckGunSelectiontoLevel);
    EXPECT_EQ(first->Gdata->Coins, 77);
    // The lower bound also catches a scene that never comes, since secondsUntilScene then returns
    // -1.
    EXPECT_GT(secondsUntilScene("WeaponSelection"), 3.9);
}

TEST_F(GameManagerTest, ObjectsKeptByNameLetOnlyTheFirstOfANameSurvive) {
    // Returns a scene builder that places count objects of one name. It keeps only the pointer to
    // the name, which is fine for the string literals passed here.
    auto keeper = [](const char* name, int count) {
        return [name, count](engine::World& w) {
            for (int i = 0; i < count; ++i)
                w.create(name).AddComponent<DoNotDestroyOnLoad_perName>();
        };
    };
    auto& registry = engine().scenes().registry;
    registry.add("First", keeper("Keeper", 2));
    registry.add("Second", keeper("Keeper", 1));
    registry.add("Empty", [](engine::World&) {});

    engine().scenes().loadNow("First");
    frames(1);
    engine().scenes().loadNow("Second");
    frames(1);
    // Both twins of the first scene were registered on their first frame; the third removed
    // itself at creation.
    EXPECT_EQ(live<DoNotDestroyOnLoad_perName>(), 2);
    engine().scenes().loadNow("Empty");
    // The kept objects outlive a scene that does not contain them, and the list of names still
    // matches their number.
    EXPECT_EQ(live<DoNotDestroyOnLoad_perName>(), 2);
    EXPECT_EQ(DoNotDestroyOnLoad_perName::list().size(), 2u);
}

TEST_F(GameManagerTest, SingletonFindsOrCreatesOneInstanceAndStopsAfterItIsDestroyed) {
    LogCapture log;
    engine::Ref<SoundManager> made = SoundManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name, "(singleton) SoundManager");
    EXPECT_TRUE(world().isPersistent(made->gameObject()));
    EXPECT_TRUE(log.contains("[Singleton] An instance of SoundManager is needed in the scene, so "
                             "'(singleton) SoundManager (GameObject)' was created"));
    // The second call must return the first object and not create another.
    EXPECT_EQ(SoundManager::Instance(), made);

    world().Destroy(made->gameObject());
    frames(1);
    // Once the instance has been destroyed, asking again gives null and a warning. A new object
    // made here would come to life while the game is shutting down.
    EXPECT_FALSE(SoundManager::Instance());
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "[Singleton] Instance 'SoundManager' already destroyed on application "
                             "quit. Won't create again - returning null."));
}

TEST_F(GameManagerTest, SingletonUsesAPlacedInstanceAndRefusesToPickAmongTwo) {
    LogCapture log;
    // The order matters: with two candidates the lookup logs an error and returns the one created
    // first.
    world().create("Placed").AddComponent<SoundManager>();
    world().create("Extra").AddComponent<SoundManager>();
    engine::Ref<SoundManager> found = SoundManager::Instance();
    EXPECT_TRUE(log.contains(LogLevel::Error, "[Singleton] Something went really wrong  - there "
                                              "should never be more than 1 singleton!"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject().name, "Placed");
    EXPECT_FALSE(log.contains("[Singleton] Using instance already created"));

    restart();
    // A new capture, so that messages from the first half cannot satisfy the check below.
    LogCapture fresh;
    world().create("Placed").AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance()->gameObject().name, "Placed");
    EXPECT_TRUE(fresh.contains("[Singleton] Using instance already created: Placed"));
}

// The level controller arrives with the level and listens for rewards while it lives.
class RewardReceiver : public engine::Component, public VideoReward {
public:
    static constexpr const char* kTypeName = "RewardReceiver";
    static void reflect(engine::TypeBuilder<RewardReceiver>& t) { t.extends<engine::Component>(); }
    // Registers the object in both roles, as the component whose lifetime counts and as the
    // receiver of the call.
    void Awake() override { VideoReward::listen(*this, *this); }
    void OnWatchVideoReward() override { ++rewards; }
    int rewards = 0;
};

TEST_F(GameManagerTest, ARewardReachesTheLevelControllerOrIsReportedMissing) {
    auto* placements = world().create("AdPlacements").AddComponent<AdPlacements>();
    engine::Button& button = *world().create("Reward").AddComponent<engine::Button>();
    button.addListener(*placements, "OnWatchVideoReward");
    LogCapture log;
    button.click();
    // No controller exists yet, so the click must end in a logged error and not in a crash.
    EXPECT_TRUE(log.contains(LogLevel::Error, "UIManager"));

    auto* controller = world().create("Level").AddComponent<RewardReceiver>();
    // No frame runs between adding the controller and this click, so it has to be listening as
    // soon as it is added.
    button.click();
    EXPECT_EQ(controller->rewards, 1);

    // A level loaded again brings a new controller: the reward goes to it, not the one gone.
    world().Destroy(controller->gameObject());
    frames(1);
    auto* next = world().create("Level").AddComponent<RewardReceiver>();
    button.click();
    // The new controller starts at 0, so a count of 1 means that this click alone reached it.
    EXPECT_EQ(next->rewards, 1);
}

} // namespace
} // namespace core_tests
