/*
 * Plays made-up tones and the game's own music through its two sound players and checks what
 * sounds, how loud and from which position. SoundTest covers SoundManager, with a music and an
 * effects channel under a stored master flag; AudioManagerTest reuses its tones for AudioManager,
 * whose switches are static. Tests tell a restart from continued play by playId() and time(),
 * because the clip alone stays the same. Stored settings have to be written before the first use
 * of sound() in a test, as the player reads them at its creation.
 */
#include "GameFixture.h"
#include "engine/application/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/sound/AudioClipsSource.h"
#include "game/sound/SoundManager.h"
#include "scenes/content/Sounds.h"

namespace core_tests {
namespace {

using engine::LogCapture;
using engine::LogLevel;

engine::ClipPtr tone(const char* name, float seconds) {
    return std::make_shared<engine::AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate),
                                 0.1f));
}

class SoundTest : public GameTest {
protected:
    SoundManager& sound() { return *SoundManager::Instance(); }
    engine::AudioSource& music() { return *sound()._BGAudioSource; }
    engine::AudioSource& effects() { return *sound()._FGAudioSource; }

    // Four seconds outlast the one-second advances in the tests, yet are short enough for a loop
    // to show within six.
    engine::ClipPtr song = tone("song", 4);
    engine::ClipPtr blip = tone("blip", 0.2f);
};

TEST_F(SoundTest, TheStoredMasterFlagIsReadAtCreation) {
    struct Case {
        const char* stored; // null: no key
        bool on;
        bool warned;
    };
    // Case and surrounding white space do not matter. A missing key means on without a warning; an
    // unknown word such as "off" also means on, but warns.
    for (Case c :
         {Case{nullptr, true, false}, Case{"False", false, false}, Case{"  tRUE ", true, false},
          Case{" false\n", false, false}, Case{"off", true, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        restart();
        if (c.stored)
            engine::PlayerPrefs::SetString(SoundManager::kSettingsKey, c.stored);
        // Has to exist before sound() is first used in this pass, or a warning given at creation
        // would be missed.
        LogCapture log;
        EXPECT_EQ(sound().EnableSounds(), c.on);
        EXPECT_TRUE(sound().MusicEnabled());
        EXPECT_TRUE(sound().EffectsEnabled());
        EXPECT_EQ(log.contains(LogLevel::Warning, SoundManager::kSettingsKey), c.warned);
    }
}

TEST_F(SoundTest, ChannelsAreLabelledChildrenOfThePlayer) {
    EXPECT_EQ(effects().gameObject().name, SoundManager::kEffectsLabel);
    EXPECT_EQ(music().gameObject().name, SoundManager::kMusicLabel);
    EXPECT_EQ(music().gameObject().transform().parent(), &sound().gameObject());
}

TEST_F(SoundTest, BackgroundMusicLoopsAndRestartsWhenAskedForAgain) {
    sound().PlayBackgroundMusic(song);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop);
    advance(1);
    auto firstPlay = music().playId();
    sound().PlayBackgroundMusic(song);
    EXPECT_NE(music().playId(), firstPlay);
    EXPECT_FLOAT_EQ(music().time(), 0);
    // Six seconds run past the end of the four-second song: playback wraps at 4 and stands near 2,
    // so it is still playing only because it loops.
    advance(6);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundTest, TheMasterFlagOffStartsNothing) {
    engine::PlayerPrefs::SetString(SoundManager::kSettingsKey, "False");
    sound().PlayBackgroundMusic(song);
    sound().PlayEffect(blip);
    sound().PlayVocal(blip);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(effects().isPlaying());
}

TEST_F(SoundTest, TheMusicAndEffectsSwitchesSilenceOnlyTheirOwnChannel) {
    sound().PlayBackgroundMusic(song);
    sound().MusicEnabled(false);
    EXPECT_FALSE(music().isPlaying());
    sound().PlayEffect(blip);
    // Effects run as one-shots on the channel, so they are counted there and not looked for in its
    // clip.
    EXPECT_EQ(effects().oneShots().size(), 1u);
    // Asking for music while its switch is off starts nothing; turning the switch on below starts
    // the channel without another request.
    sound().PlayBackgroundMusic(song);
    EXPECT_FALSE(music().isPlaying());

    sound().MusicEnabled(true);
    EXPECT_TRUE(music().isPlaying());
    sound().EffectsEnabled(false);
    sound().PlayEffect(blip);
    // No time has passed since the earlier blip began, so an empty list means that the switch also
    // cut off the one still sounding.
    EXPECT_TRUE(effects().oneShots().empty());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(sound().EnableSounds());
}

TEST_F(SoundTest, MusicComesBackAfterFocusReturns) {
    world().create("GameManager").AddComponent<GameManager>();
    sound().PlayBackgroundMusic(song);
    engine().application().setFocus(false);
    EXPECT_FALSE(music().isPlaying());
    engine().application().setFocus(true);
    EXPECT_TRUE(music().isPlaying());

    // With the music switch off, focus brings the channel back but no music.
    sound().MusicEnabled(false);
    engine().application().setFocus(false);
    engine().application().setFocus(true);
    // The channel being enabled and the channel playing are separate states: focus restores the
    // first, and the music switch still decides the second.
    EXPECT_TRUE(music().enabled());
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundTest, PlayWithoutADefaultClipWarnsAndLeavesTheMusic) {
    sound().PlayBackgroundMusic(song);
    auto playing = music().playId();
    LogCapture log;
    sound().Play();
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "Default Audio Clip is required for SoundManager "));
    // An unchanged play id shows that the song was not even restarted, which comparing the clip
    // alone would not reveal.
    EXPECT_EQ(music().playId(), playing);
    EXPECT_EQ(music().clip, song);

    sound().DefaultBGClip(blip);
    sound().Play();
    EXPECT_EQ(music().clip, blip);
}

TEST_F(SoundTest, VolumesKeepTheirValueButTheChannelsStayInRange) {
    sound().MusicVolume(1.7f);
    // The music volume keeps 1.7 while its channel is cut to 1. The effects volume treats the
    // lower end differently: -2 is already stored as 0.
    EXPECT_FLOAT_EQ(sound()._musicVolume, 1.7f);
    EXPECT_FLOAT_EQ(music().volume, 1);
    sound().EffectsVolume(-2);
    EXPECT_FLOAT_EQ(sound()._effectsVolume, 0);
    EXPECT_FLOAT_EQ(effects().volume, 0);
    sound().EffectsVolume(0.4f);
    EXPECT_FLOAT_EQ(effects().volume, 0.4f);
}

TEST_F(SoundTest, AVocalReplacesWhatTheEffectsChannelPlays) {
    sound().PlayVocal(song);
    EXPECT_TRUE(sound().IsEffectsPlaying());
    sound().PlayVocal(blip);
    // Unlike an effect, a vocal becomes the channel's own clip, so a second one replaces the first
    // instead of mixing with it.
    EXPECT_EQ(effects().clip, blip);
    EXPECT_FLOAT_EQ(effects().time(), 0);
    // Naming no clip still stops the vocal that is playing.
    sound().StopEffect(nullptr);
    EXPECT_FALSE(sound().IsEffectsPlaying());
}

TEST_F(SoundTest, TheFirstClipRegistryStaysTheInstanceUntilItsSceneGoes) {
    auto& registry = engine().scenes().registry;
    registry.add("Clips", [](engine::World& w) {
        scenes::addClipRegistry(w);
        // The second registry in the scene must leave Instance pointing at the first.
        scenes::addClipRegistry(w);
    });
    engine().scenes().loadNow("Clips");
    AudioClipsSource* first = AudioClipsSource::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world().FindObjectsOfType<AudioClipsSource>().front(), first);
    EXPECT_EQ(first->MainMenuClip, content::menuMusic());
    EXPECT_EQ(first->zombideath, content::zombieDeath());
    engine().scenes().loadNow("Clips");
    EXPECT_TRUE(AudioClipsSource::Instance);
    EXPECT_NE(AudioClipsSource::Instance.get(), first);
}

TEST_F(SoundTest, WeaponThenLevelSelectionRestartsTheirMusic) {
    reachMainMenu();
    press("MainMenuHandler.PlayButtonClick");
    ASSERT_GT(secondsUntilScene("WeaponSelection"), 0);
    frames(1);
    EXPECT_EQ(music().clip, content::levelSelectionMusic());
    auto weaponPlay = music().playId();
    press("WeaponSelectionHandler.Confirm");
    ASSERT_GT(secondsUntilScene("LevelSelection"), 0);
    frames(1);
    EXPECT_EQ(music().clip, content::levelSelectionMusic());
    // Both scenes use the same clip, so only a new play id proves that the music began again.
    EXPECT_NE(music().playId(), weaponPlay);
}

class AudioManagerTest : public SoundTest {
protected:
    // Creates the player on first use and returns the same one afterwards. The four distinct image
    // names let the toggle tests tell which state a button shows.
    AudioManager& player() {
        if (!AudioManager::Instance) {
            auto& m = *world().create("AudioManager").AddComponent<AudioManager>();
            m.MusicBtnEnabledImage = "music-on";
            m.MusicBtnDisabledImage = "music-off";
            m.SoundBtnEnabledImage = "sound-on";
            m.SoundBtnDisabledImage = "sound-off";
        }
        return *AudioManager::Instance;
    }
    // Finds the button by the name that the tests pass to the toggling calls, so it must be
    // created before the first of them.
    engine::Image& toggle() {
        if (auto* o = world().Find("Toggle"))
            return *o->GetComponent<engine::Image>();
        return *world().create("Toggle").AddComponent<engine::Image>();
    }
};

TEST_F(AudioManagerTest, MusicPlaysOnAChildNamedAfterItsClipAndResumesWhereItStopped) {
    player().PlaySingleBg(song, 0.6f, true);
    // Used again after the second PlaySingleBg below, so asking for the same clip has to keep this
    // source.
    engine::AudioSource& source = *player().SoundSource;
    EXPECT_EQ(source.gameObject().name, "song");
    EXPECT_EQ(source.gameObject().transform().parent(), &player().gameObject());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.6f);
    advance(1);
    player().StopSingle();
    EXPECT_FALSE(source.isPlaying());
    player().PlaySingleBg(song, 0.6f, true);
    EXPECT_TRUE(source.isPlaying());
    // One second was played before the stop; a position above 0.9 means that play went on from
    // there, where a restart would give about 0.
    EXPECT_GT(source.time(), 0.9f);
}

TEST_F(AudioManagerTest, SwitchesOffSetTheSourcesUpWithoutPlaying) {
    AudioManager::IsMusicOn = false;
    AudioManager::IsSoundOn = false;
    player().PlaySingleBg(song, 1, false);
    player().PlaySingleSfx(blip, 1);
    EXPECT_FALSE(player().SoundSource->isPlaying());
    // With the switch off the music source is set to loop even though the last argument is false.
    EXPECT_TRUE(player().SoundSource->loop);
    EXPECT_FALSE(player().SfxSource->isPlaying());
    EXPECT_TRUE(player().SfxSource->loop);

    AudioManager::IsSoundOn = true;
    player().PlaySingleSfx(blip, 1);
    EXPECT_TRUE(player().SfxSource->isPlaying());
    // An effect that really plays has looping turned off again, after the silent call above had
    // left it on.
    EXPECT_FALSE(player().SfxSource->loop);
    player().StopSFx();
    EXPECT_FALSE(player().SfxSource->isPlaying());
}

TEST_F(AudioManagerTest, TogglesFlipTheirSwitchAndShowItOnTheButton) {
    // Creates the button first, so that the toggling call can find it by name.
    toggle();
    player().SoundToggling("Toggle");
    EXPECT_FALSE(AudioManager::IsSoundOn);
    EXPECT_EQ(toggle().icon, "sound-off");
    player().SoundToggling("Toggle");
    EXPECT_EQ(toggle().icon, "sound-on");

    player().PlaySingleBg(song, 1, true);
    player().MusicToggling("Toggle");
    EXPECT_FALSE(AudioManager::IsMusicOn);
    EXPECT_FALSE(player().SoundSource->isPlaying());
    EXPECT_EQ(toggle().icon, "music-off");
    player().MusicToggling("Toggle");
    // The second toggle starts the music again by itself, with no new PlaySingleBg.
    EXPECT_TRUE(player().SoundSource->isPlaying());
    EXPECT_EQ(toggle().icon, "music-on");
}

TEST_F(AudioManagerTest, ALaterPlayerRemovesItself) {
    AudioManager& first = player();
    world().create("AudioManager").AddComponent<AudioManager>();
    // Gives the extra player a frame to be removed before the players are counted.
    frames(1);
    EXPECT_EQ(AudioManager::Instance.get(), &first);
    EXPECT_EQ(world().FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_TRUE(world().isPersistent(first.gameObject()));
}

} // namespace
} // namespace core_tests
