#include "frontend/audio/Mixer.h"
#include "scenes/content/Sounds.h"
#include "scenes/content/WeaponMeshes.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace frontend {
namespace {

constexpr int kRate = Mixer::kSampleRate;

engine::ClipPtr readyClip(engine::ClipPtr clip) {
    // The sound bank makes clips on its own thread.
    for (int i = 0; i < 2000 && !clip->ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(clip->ready()) << clip->name;
    return clip;
}

/// What the mixer puts out for `seconds`, in blocks as the device asks for them.
std::vector<float> render(Mixer& mixer, float seconds) {
    constexpr int kBlock = 512;
    std::vector<float> out;
    std::vector<float> block(size_t(kBlock) * Mixer::kChannels);
    for (int done = 0; done < int(seconds * kRate); done += kBlock) {
        mixer.mix(block.data(), kBlock);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

float rms(const std::vector<float>& samples, float fromSeconds, float toSeconds) {
    auto from = size_t(fromSeconds * kRate) * Mixer::kChannels;
    auto to = std::min(samples.size(), size_t(toSeconds * kRate) * Mixer::kChannels);
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? float(std::sqrt(sum / double(to - from))) : 0;
}

float decibels(float ratio) {
    return 20 * std::log10(ratio);
}

VoiceSettings music() {
    VoiceSettings s;
    s.loop = true;
    s.bus = Bus::Music;
    return s;
}

/// The body of a shot or hit: its loudest tenth of a second, or all of a shorter one.
float bodyRms(engine::ClipPtr clip) {
    Mixer mixer;
    mixer.play(readyClip(clip), {});
    std::vector<float> out = render(mixer, clip->length());
    const float window = std::min(0.1f, clip->length());
    float loudest = 0;
    for (float at = 0; at + window <= clip->length(); at += 0.005f)
        loudest = std::max(loudest, rms(out, at, at + window));
    return loudest;
}

TEST(MixLevelsTest, ShotsAndHitsStandTenDecibelsOverTheLevelsMusic) {
    // The level keeps the level-selection music looping (the menus' is as loud).
    float musicRms = 0;
    for (engine::ClipPtr clip : {content::levelSelectionMusic(), content::menuMusic()}) {
        Mixer mixer;
        mixer.play(readyClip(clip), music());
        std::vector<float> out = render(mixer, 8);
        // Its loudest two seconds, not its average: the quiet bars would flatter it.
        for (float at = 0; at + 2 <= 8; at += 0.5f)
            musicRms = std::max(musicRms, rms(out, at, at + 2));
    }
    ASSERT_GT(musicRms, 0.01f) << "the music plays";
    std::vector<std::pair<std::string, engine::ClipPtr>> effects{{"hit tick", content::hitTick()},
                                                                 {"kill", content::killConfirm()}};
    for (int w = 0; w < content::kWeaponCount; ++w)
        effects.emplace_back(content::kWeaponIds[size_t(w)], content::gunshot(w));
    for (const auto& [name, clip] : effects)
        EXPECT_GE(decibels(bodyRms(clip) / musicRms), 10.0f) << name;
}

TEST(MixLevelsTest, EffectsDuckTheMusicBrieflyAndItComesBack) {
    Mixer mixer;
    auto tone = std::make_shared<engine::AudioClip>("tone", std::vector<float>(kRate * 4, 0.5f));
    mixer.play(tone, music());
    auto shot = std::make_shared<engine::AudioClip>("shot", std::vector<float>(kRate / 20, 0.6f));
    std::vector<float> before = render(mixer, 0.5f);
    mixer.play(shot, {});
    std::vector<float> during = render(mixer, 0.2f);
    std::vector<float> after = render(mixer, 1.0f);
    const float alone = 0.5f * MusicDucker::kMusicLevel;
    EXPECT_NEAR(rms(before, 0.1f, 0.5f), alone, 1e-3f) << "the music bus sits under the effects";
    // Just after the shot ends the music is still held down.
    EXPECT_NEAR(rms(during, 0.06f, 0.15f), alone * MusicDucker::kDuckLevel, 1e-3f);
    EXPECT_NEAR(rms(after, 0.7f, 1.0f), alone, 1e-3f) << "and it comes back";
}

} // namespace
} // namespace frontend
