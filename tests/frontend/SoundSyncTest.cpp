/*
 * Checks how the state of an audio source and of the listener turns into mixed sound levels. Each
 * test changes that state and calls frame(), which runs one engine frame, lets SoundSync pass the
 * state to the Mixer, and reads the level at the end of the mixed output. Clips hold one constant
 * value, so an expected level is that value times the volumes in force. Playback carries on from
 * one frame() call to the next, so the order of calls within a test matters.
 */
#include "frontend/audio/SoundSync.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frontend/audio/Mixer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// Every sample is the same, so the level does not depend on how far playback has got.
engine::ClipPtr constantClip(float value, float seconds) {
    return std::make_shared<engine::AudioClip>(
        "tone", std::vector<float>(size_t(seconds * engine::AudioClip::kSampleRate), value));
}

/// A level of the sound mixed after the next frame, left and right: the last frame of a
/// block, past the ramp that smooths changes.
struct Level {
    float left = 0, right = 0;
};

class SoundSyncTest : public testing_support::EngineTest {
protected:
    SoundSyncTest() {
        engine::GameObject& ears = world().create("Camera");
        ears.AddComponent<engine::Camera>();
        source = world().create("Source").AddComponent<engine::AudioSource>();
        source->clip = constantClip(0.5f, 2);
    }
    Level frame() {
        frames(1);
        sync.update(engine());
        std::vector<float> out(kBlock * Mixer::kChannels);
        mixer.mix(out.data(), kBlock);
        // Mixes again into the same buffer, so the level read comes from the block after the one
        // in which a change begins.
        mixer.mix(out.data(), kBlock);
        // Samples alternate left and right, so the last two are the final frame.
        return {out[out.size() - 2], out.back()};
    }
    static constexpr int kBlock = 256;
    Mixer mixer;
    // Built from mixer, so it must be declared after it.
    SoundSync sync{mixer};
    engine::AudioSource* source;
};

TEST_F(SoundSyncTest, TheClipPlaysFromPlayUntilStop) {
    EXPECT_EQ(frame().left, 0.0f);
    source->Play();
    Level playing = frame();
    EXPECT_NEAR(playing.left, 0.5f, 1e-4f);
    EXPECT_NEAR(playing.right, 0.5f, 1e-4f);
    source->Stop();
    EXPECT_EQ(frame().left, 0.0f);
}

TEST_F(SoundSyncTest, VolumeMuteAndTheListenerVolumeScaleTheClip) {
    source->volume = 0.5f;
    source->Play();
    // The factors multiply: 0.5 * 0.5 is 0.25, and the listener volume then halves that to 0.125.
    EXPECT_NEAR(frame().left, 0.25f, 1e-4f);
    engine().audio().volume = 0.5f;
    EXPECT_NEAR(frame().left, 0.125f, 1e-4f);
    source->mute = true;
    EXPECT_NEAR(frame().left, 0.0f, 1e-6f);
}

TEST_F(SoundSyncTest, PausesHoldTheClipAndOnlyTheListenerPauseSparesExemptSources) {
    source->Play();
    frame();
    source->Pause();
    EXPECT_EQ(frame().left, 0.0f);
    source->UnPause();
    EXPECT_NEAR(frame().left, 0.5f, 1e-4f);
    engine().audio().paused = true;
    EXPECT_EQ(frame().left, 0.0f);
    // Set while the listener is still paused, and the clip is heard again without a new Play.
    source->ignoreListenerPause = true;
    EXPECT_NEAR(frame().left, 0.5f, 1e-4f);
}

TEST_F(SoundSyncTest, OneShotsMixOverTheClipAndEndWithTheirSource) {
    source->Play();
    source->PlayOneShot(constantClip(0.25f, 1), 0.5f);
    // The one-shot adds its own value times its own volume, 0.25 * 0.5 = 0.125, to the clip's 0.5.
    EXPECT_NEAR(frame().left, 0.5f + 0.125f, 1e-4f);
    source->Stop(); // the one-shot carries on alone
    EXPECT_NEAR(frame().left, 0.125f, 1e-4f);
    world().Destroy(source->gameObject());
    EXPECT_EQ(frame().left, 0.0f);
    EXPECT_EQ(sync.trackedSources(), 0u);
}

TEST_F(SoundSyncTest, AClipStoppedWhileOneShotsPlayStops) {
    source->PlayOneShot(constantClip(0.25f, 1), 1);
    source->Play();
    // 0.5 from the clip plus 0.25 from the one-shot at full volume.
    EXPECT_NEAR(frame().left, 0.75f, 1e-4f);
    source->Stop();
    EXPECT_NEAR(frame().left, 0.25f, 1e-4f);
    source->Play(); // and a fresh play starts it again
    EXPECT_NEAR(frame().left, 0.75f, 1e-4f);
}

TEST_F(SoundSyncTest, APositionalSourceOnTheCamerasRightIsLouderOnTheRight) {
    source->spatialBlend = 1;
    source->transform().setLocalPosition({3, 0, 0}); // the camera looks along +z from the origin
    source->Play();
    Level level = frame();
    // Checks the direction with a margin, not exact channel levels.
    EXPECT_GT(level.right, level.left + 0.05f);
}

} // namespace
} // namespace frontend
