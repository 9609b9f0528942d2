/*
 * Checks the mixing of voices into stereo blocks, the gain of a single voice, and the opening and
 * release of the audio device. Without a device the tests call mix() themselves, so time moves by
 * the frames they ask for and positions can be checked to the sample. The device tests choose an
 * SDL driver through an environment variable before opening, and with the dummy driver another
 * thread does the mixing. Clips with constant or rising samples let an expected output be worked
 * out by hand.
 */
#include "frontend/audio/Mixer.h"

#include "engine/log/Log.h"
#include "frontend/platform/BackgroundAudio.h"
#include "frontend/world/Camera3D.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace frontend {
namespace {

engine::ClipPtr constantClip(float value, size_t samples) {
    return std::make_shared<engine::AudioClip>("constant", std::vector<float>(samples, value));
}

// Sample i holds i / samples, so the output tells which sample is being played: 0.5 means sample
// 50 of 100.
engine::ClipPtr rampClip(size_t samples) {
    std::vector<float> ramp;
    for (size_t i = 0; i < samples; ++i)
        ramp.push_back(float(i) / float(samples));
    return std::make_shared<engine::AudioClip>("ramp", std::move(ramp));
}

/// A mixer without a device, mixed by hand.
class MixerTest : public ::testing::Test {
protected:
    std::vector<float> mix(int frames) {
        // Filled with a value no test expects, so that a sample the mixer leaves unwritten, or
        // adds to, shows up.
        std::vector<float> out(size_t(frames) * Mixer::kChannels, -9.0f);
        mixer.mix(out.data(), frames);
        return out;
    }
    static float left(const std::vector<float>& out, int frame) { return out[size_t(frame) * 2]; }
    static float right(const std::vector<float>& out, int frame) {
        return out[size_t(frame) * 2 + 1];
    }
    Mixer mixer;
};

TEST_F(MixerTest, TwoOneShotsAdd) {
    mixer.play(constantClip(0.25f, 1000), {});
    mixer.play(constantClip(0.5f, 1000), {});
    auto out = mix(256);
    for (int f = 0; f < 256; ++f) {
        ASSERT_NEAR(left(out, f), 0.75f, 1e-6f) << f;
        ASSERT_NEAR(right(out, f), 0.75f, 1e-6f) << f;
    }
}

TEST_F(MixerTest, SilenceWhenNothingPlaysAndTheSumIsLimited) {
    auto quiet = mix(64);
    for (float s : quiet)
        ASSERT_EQ(s, 0.0f);
    // Three voices of 0.6 sum to 1.8, which the limiter brings down to its ceiling from the first
    // frame on.
    for (int i = 0; i < 3; ++i)
        mixer.play(constantClip(0.6f, 100), {});
    for (float s : mix(64))
        ASSERT_NEAR(s, Limiter::kCeiling, 1e-6f);
}

// At pitch 2 the 1000 samples are used up in 500 frames, so frame 499 is the last with both clips.
// The position counts samples of the clip, given in seconds: 600 of them for the voice at normal
// pitch.
TEST_F(MixerTest, PitchTwoHalvesTheDuration) {
    VoiceSettings fast;
    fast.pitch = 2;
    VoiceId a = mixer.play(constantClip(0.5f, 1000), fast);
    VoiceId b = mixer.play(constantClip(0.25f, 1000), {});
    auto out = mix(600);
    // Frames 0..499 hold both clips, the rest only the one at normal pitch.
    EXPECT_NEAR(left(out, 0), 0.75f, 1e-6f);
    EXPECT_NEAR(left(out, 499), 0.75f, 1e-6f);
    EXPECT_NEAR(left(out, 500), 0.25f, 1e-6f);
    EXPECT_NEAR(left(out, 599), 0.25f, 1e-6f);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_TRUE(mixer.isPlaying(b));
    EXPECT_NEAR(mixer.position(b), 600.0f / Mixer::kSampleRate, 1e-6f);
}

TEST_F(MixerTest, HalfPitchInterpolatesBetweenSamples) {
    VoiceSettings slow;
    slow.pitch = 0.5f;
    mixer.play(rampClip(100), slow);
    auto out = mix(4);
    // Samples 0, 0.01, ...: at half speed every other frame lies halfway between two.
    EXPECT_NEAR(left(out, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(left(out, 1), 0.005f, 1e-6f);
    EXPECT_NEAR(left(out, 2), 0.01f, 1e-6f);
    EXPECT_NEAR(left(out, 3), 0.015f, 1e-6f);
}

// Frames mixed during the pause must not move the voice. After 100 frames, 500 paused ones and the
// resume, the next output is sample 100 of 10000, which is 0.01.
TEST_F(MixerTest, PauseHoldsPositionAndResumeContinues) {
    VoiceId v = mixer.play(rampClip(10000), {});
    mix(100);
    EXPECT_NEAR(mixer.position(v), 100.0f / Mixer::kSampleRate, 1e-6f);
    mixer.pauseAll();
    for (float s : mix(500))
        ASSERT_EQ(s, 0.0f);
    EXPECT_NEAR(mixer.position(v), 100.0f / Mixer::kSampleRate, 1e-6f);
    EXPECT_TRUE(mixer.isPlaying(v));
    mixer.resumeAll();
    auto out = mix(100);
    EXPECT_NEAR(left(out, 0), 100.0f / 10000, 1e-6f) << "picks up where it stopped";
    EXPECT_NEAR(mixer.position(v), 200.0f / Mixer::kSampleRate, 1e-6f);
}

TEST_F(MixerTest, VoicesThatIgnoreThePauseKeepPlaying) {
    VoiceSettings click;
    click.ignorePause = true;
    // Pausing comes first, so the ordinary voice started afterwards must be held as well, leaving
    // just the 0.25 of the other.
    mixer.pauseAll();
    mixer.play(constantClip(0.5f, 1000), {});
    VoiceId c = mixer.play(constantClip(0.25f, 1000), click);
    auto out = mix(50);
    EXPECT_NEAR(left(out, 10), 0.25f, 1e-6f);
    EXPECT_NEAR(mixer.position(c), 50.0f / Mixer::kSampleRate, 1e-6f);
}

TEST_F(MixerTest, LoopsWrapAndStartPositionSkipsAhead) {
    VoiceSettings looped;
    looped.loop = true;
    looped.volume = 0.5f; // the sum stays under the limiter's ceiling
    VoiceId loop = mixer.play(rampClip(100), looped);
    // The start is given in seconds: sample 900 of 1000 leaves 100 to play. In 250 frames the loop
    // goes round twice and stops at sample 50. Frame 120 is its sample 20, so 0.2 x 0.5 gives
    // 0.10, and frame 99 adds 0.495 and 0.005.
    VoiceId late = mixer.play(constantClip(0.005f, 1000), {}, 900.0f / Mixer::kSampleRate);
    auto out = mix(250);
    EXPECT_TRUE(mixer.isPlaying(loop));
    EXPECT_NEAR(mixer.position(loop), 50.0f / Mixer::kSampleRate, 1e-6f);
    EXPECT_NEAR(left(out, 120), 0.10f, 1e-6f) << "second time round, the loop only";
    EXPECT_FALSE(mixer.isPlaying(late)) << "only 100 samples were left of it";
    EXPECT_NEAR(left(out, 99), 0.495f + 0.005f, 1e-6f);
    EXPECT_NEAR(left(out, 100), 0.0f, 1e-6f) << "the loop starts over as the other ends";
}

// Both play() and stop() show in isPlaying() before the next mix(), so a caller need not wait for
// the audio thread.
TEST_F(MixerTest, StopEndsAVoiceAtOnce) {
    VoiceId v = mixer.play(constantClip(0.5f, 100000), {});
    EXPECT_TRUE(mixer.isPlaying(v)) << "playing before the audio thread has seen it";
    mix(10);
    mixer.stop(v);
    EXPECT_FALSE(mixer.isPlaying(v));
    for (float s : mix(10))
        ASSERT_EQ(s, 0.0f);
    VoiceId w = mixer.play(constantClip(0.5f, 100000), {});
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(w));
    for (float s : mix(10))
        ASSERT_EQ(s, 0.0f);
}

// The gain moves in equal steps and reaches its target on the block's last frame: in a block of
// 100, frame 0 has 0.99 of the old volume (0.8 x 0.99 = 0.792) and frame 49 has half. A sudden
// change would click.
TEST_F(MixerTest, VolumeChangesRampOverOneBlock) {
    VoiceId v = mixer.play(constantClip(0.8f, 100000), {});
    mix(100);
    VoiceSettings quiet;
    quiet.volume = 0;
    mixer.update(v, quiet);
    auto out = mix(100);
    EXPECT_NEAR(left(out, 0), 0.792f, 1e-5f);
    EXPECT_NEAR(left(out, 49), 0.4f, 1e-5f);
    EXPECT_NEAR(left(out, 99), 0.0f, 1e-6f);
    for (float s : mix(100))
        ASSERT_EQ(s, 0.0f);
    mixer.setMasterVolume(0.5f);
    mixer.update(v, {});
    mix(100);
    auto half = mix(100);
    EXPECT_NEAR(left(half, 50), 0.4f, 1e-6f);
}

TEST_F(MixerTest, EmptyClipsAreNotPlayed) {
    EXPECT_EQ(mixer.play(nullptr, {}), kNoVoice);
    EXPECT_EQ(mixer.play(std::make_shared<engine::AudioClip>("empty", std::vector<float>{}), {}),
              kNoVoice);
    EXPECT_FALSE(mixer.isPlaying(kNoVoice));
}

// A promised clip has a length but no samples yet. Its voice advances all the same, so after 300
// silent frames it comes in at sample 300, rising over the next block.
TEST_F(MixerTest, AClipStillBeingMadeKeepsTimeInSilenceThenFadesIn) {
    auto later = engine::AudioClip::promise("later", 1000);
    VoiceSettings looped;
    looped.loop = true;
    VoiceId id = mixer.play(later, looped);
    ASSERT_NE(id, kNoVoice);
    for (float s : mix(300))
        ASSERT_EQ(s, 0.0f);
    EXPECT_TRUE(mixer.isPlaying(id));
    EXPECT_NEAR(mixer.position(id), 300.0f / Mixer::kSampleRate, 1e-6f);
    later->deliver(std::vector<float>(1000, 0.5f));
    auto out = mix(100);
    EXPECT_LT(left(out, 0), 0.01f); // from silence, not a step
    EXPECT_NEAR(left(out, 99), 0.5f, 1e-6f);
    EXPECT_NEAR(mixer.position(id), 400.0f / Mixer::kSampleRate, 1e-6f);
}

// The clip is 200 samples long and 256 frames pass before delivery, so the voice has already run
// out.
TEST_F(MixerTest, AOneShotWhoseSamplesComeTooLateEndsUnheard) {
    auto late = engine::AudioClip::promise("late", 200);
    VoiceId id = mixer.play(late, {});
    mix(256);
    late->deliver(std::vector<float>(200, 0.5f));
    for (float s : mix(64))
        ASSERT_EQ(s, 0.0f);
    EXPECT_FALSE(mixer.isPlaying(id));
}

TEST_F(MixerTest, VoicesBeyondTheLimitAreRefusedAndReported) {
    for (size_t i = 0; i < Mixer::kMaxVoices + 3; ++i)
        mixer.play(constantClip(0.001f, 100000), {});
    mix(10);
    EXPECT_EQ(mixer.droppedVoices(), 3);
    // The capture starts after the refusals, so the warning it finds comes from the next play(),
    // which reports the three earlier ones together.
    engine::LogCapture log;
    mixer.play(constantClip(0.001f, 10), {});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "3 sounds not played"));
}

TEST_F(MixerTest, PositionalSoundIsLouderInTheNearEar) {
    // The listener stands where a camera would, so "right" is the right of the screen.
    engine::Quat facing = engine::Quat::euler(0, 30, 0);
    Camera3D camera = Camera3D::perspective({2, 1, 3}, facing, 60, 16.0f / 9, 0.1f, 100);
    mixer.setListener(camera.position, facing);
    VoiceSettings s;
    // The source is two units away with a minimum distance of 1, so the near ear gets 0.5 x 0.5 =
    // 0.25, and the far ear must get less than half of that.
    s.spatial = SpatialSettings{camera.position + camera.screenRight() * 2};
    mixer.play(constantClip(0.5f, 1000), s);
    auto out = mix(10);
    EXPECT_GT(right(out, 5), left(out, 5) * 2);
    EXPECT_NEAR(right(out, 5), 0.5f * 0.5f, 1e-4f) << "log rolloff: min/distance = 1/2";
}

struct GainCase {
    const char* name;
    VoiceSettings settings;
    float left, right;
};

VoiceSettings spatialAt(engine::Vec3 p, Rolloff rolloff, float blend = 1, float min = 1,
                        float max = 10) {
    VoiceSettings s;
    s.spatial = SpatialSettings{p, blend, min, max, rolloff};
    return s;
}

VoiceSettings panned(float pan, float volume = 1) {
    VoiceSettings s;
    s.pan = pan;
    s.volume = volume;
    return s;
}

// Panning lowers the side turned away from: at -0.5 and volume 0.8 the right gets 0.8 x 0.5.
// Logarithmic rolloff is min / distance, held at 1/10 past the maximum; linear is (10 - 5.5) / (10
// - 1) = 0.5 halfway. Half blend lies midway between 1 and the distance gain 0. A source fully to
// the right leaves 0.3 of its gain to the left ear.
TEST(VoiceGain, FollowsVolumePanAndRolloff) {
    // The listener at the origin with its right along +x; sources straight ahead are centred.
    Listener ears{{0, 0, 0}, {1, 0, 0}};
    const GainCase cases[] = {
        {"centre", panned(0), 1, 1},
        {"hard right", panned(1), 0, 1},
        {"half left", panned(-0.5f, 0.8f), 0.8f, 0.4f},
        {"inside min distance", spatialAt({0, 0, 0.5f}, Rolloff::Logarithmic), 1, 1},
        {"log at 4x min", spatialAt({0, 0, 4}, Rolloff::Logarithmic), 0.25f, 0.25f},
        {"log past max holds", spatialAt({0, 0, 40}, Rolloff::Logarithmic), 0.1f, 0.1f},
        {"linear halfway", spatialAt({0, 0, 5.5f}, Rolloff::Linear), 0.5f, 0.5f},
        {"linear at max", spatialAt({0, 0, 10}, Rolloff::Linear), 0, 0},
        {"blend 0 ignores distance", spatialAt({0, 0, 8}, Rolloff::Linear, 0), 1, 1},
        {"half blend", spatialAt({0, 0, 10}, Rolloff::Linear, 0.5f), 0.5f, 0.5f},
        {"to the right", spatialAt({2, 0, 0}, Rolloff::Logarithmic), 0.5f * 0.3f, 0.5f},
    };
    for (const GainCase& c : cases) {
        StereoGain g = voiceGain(c.settings, ears, 1);
        EXPECT_NEAR(g.left, c.left, 1e-5f) << c.name;
        EXPECT_NEAR(g.right, c.right, 1e-5f) << c.name;
    }
    EXPECT_NEAR(voiceGain(panned(0), ears, 0.25f).left, 0.25f, 1e-6f) << "master volume";
}

TEST(MixerDevice, DummyDriverOpensAndMixesInTheBackground) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    engine::LogCapture log;
    ASSERT_TRUE(mixer.open());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Audio: dummy output"));
    VoiceSettings looped;
    looped.loop = true;
    VoiceId v = mixer.play(constantClip(0.1f, 4410), looped);
    // The device's own thread calls the mixer; wait (not time) for it to move the voice on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline keeps a device that never calls back from hanging the test; the check after the
    // loop then fails.
    while (mixer.position(v) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(mixer.position(v), 0);
    EXPECT_TRUE(mixer.isPlaying(v));
    mixer.stop(v);
    // The variable belongs to the whole process, so it is cleared for the tests that follow.
    unsetenv("SDL_AUDIODRIVER");
}

// A failed open() is reported once. From then on the mixer takes these calls without effect:
// play() hands out kNoVoice, and using that id adds no further message.
TEST(MixerDevice, UnavailableDriverLeavesTheMixerSilent) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    Mixer mixer;
    engine::LogCapture log;
    EXPECT_FALSE(mixer.open());
    EXPECT_TRUE(mixer.isSilent());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Audio output unavailable"));
    EXPECT_EQ(log.lines().size(), 1u) << "one message, not one per sound";
    VoiceId v = mixer.play(constantClip(0.5f, 100), {});
    EXPECT_EQ(v, kNoVoice);
    mixer.update(v, {});
    mixer.pauseAll();
    mixer.setListener({}, {});
    EXPECT_FALSE(mixer.isPlaying(v));
    EXPECT_EQ(log.lines().size(), 1u);
    unsetenv("SDL_AUDIODRIVER");
}

// Entering the background closes the device but keeps the voices. With no device asking for
// blocks, the music's position stands still, while stop() still ends the other voice. After the
// return to the foreground, openIfWanted() takes the device again.
TEST(MixerDevice, TheBackgroundGivesTheDeviceBackAndTheVoicesKeepTheirPlaces) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    BackgroundAudio lifecycle(mixer);
    ASSERT_TRUE(lifecycle.openIfWanted());
    VoiceSettings looped;
    looped.loop = true;
    VoiceId music = mixer.play(constantClip(0.1f, 44100), looped);

    lifecycle.enterBackground();
    EXPECT_FALSE(mixer.isOpen()) << "the device is released";
    EXPECT_FALSE(lifecycle.openIfWanted()) << "and not taken again while in the background";
    float held = mixer.position(music);
    // Commands made meanwhile take effect without a device, and nothing moves on.
    VoiceId shot = mixer.play(constantClip(0.5f, 100), {});
    mixer.stop(shot);
    // A long run of updates with no device to mix them must neither move the music nor end it.
    for (int i = 0; i < 1000; ++i)
        mixer.update(music, looped);
    EXPECT_FALSE(mixer.isPlaying(shot));
    EXPECT_TRUE(mixer.isPlaying(music));
    EXPECT_EQ(mixer.position(music), held);

    lifecycle.enterForeground();
    EXPECT_TRUE(lifecycle.openIfWanted());
    EXPECT_TRUE(mixer.isOpen());
    EXPECT_TRUE(mixer.isPlaying(music)) << "the music goes on where it was";
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace frontend
