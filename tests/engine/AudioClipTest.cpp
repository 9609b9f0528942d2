/*
 * Tests clips whose samples are delivered after the clip is made: the promised count fixes the
 * length at once, and reading the samples waits for the delivery.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <thread>

namespace engine {
namespace {

TEST(AudioClip, APromisedClipHasItsLengthBeforeItsSamples) {
    auto clip = AudioClip::promise("later", AudioClip::kSampleRate / 2);
    EXPECT_FALSE(clip->ready());
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    std::thread maker(
        [clip] { clip->deliver(std::vector<float>(AudioClip::kSampleRate / 2, 0.25f)); });
    // Holds this thread until the maker has delivered, whichever of the two gets there first.
    EXPECT_EQ(clip->samples().size(), size_t(AudioClip::kSampleRate / 2)); // waits for them
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->samples().back(), 0.25f);
    // A thread destroyed while joinable ends the program; the checks above are EXPECTs, so a
    // failed one still gets here.
    maker.join();
}

// A short delivery is filled up with zeros to the promised four and still settles the clip, so a
// second one is logged and ignored.
TEST(AudioClip, SamplesOfTheWrongLengthOrTwiceAreErrorsThatKeepTheLength) {
    LogCapture log;
    auto clip = AudioClip::promise("short", 4);
    clip->deliver({1, 1});
    EXPECT_TRUE(log.contains(LogLevel::Error, "short: 2 samples delivered for 4 promised"));
    EXPECT_EQ(clip->samples(), (std::vector<float>{1, 1, 0, 0}));
    clip->deliver({5, 5, 5, 5});
    EXPECT_TRUE(log.contains(LogLevel::Error, "short: samples delivered twice"));
    EXPECT_EQ(clip->samples()[0], 1.0f);
}

} // namespace
} // namespace engine
