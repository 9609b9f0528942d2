/*
 * Checks that a sound bank knows names and lengths at once, while the samples are made later in
 * list order. A gate holds the first maker back, so the unready state is tested without relying on
 * timing.
 */
#include "scenes/content/SoundBank.h"

#include <future>
#include <gtest/gtest.h>

using content::SoundBank;

namespace {

TEST(SoundBank, ClipsHaveTheirLengthsAtOnceAndTheirSamplesFollowInOrder) {
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    SoundBank bank({{"first", 3,
                     [gate] {
                         gate.wait();
                         return std::vector<float>{0.1f, 0.2f, 0.3f};
                     }},
                    {"second", 2, [] {
                         return std::vector<float>{0.4f, 0.5f};
                     }}});
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank.clip(0)->name, "first");
    EXPECT_EQ(bank.clip(0)->frames(), 3u);
    EXPECT_EQ(bank.clip(1)->frames(), 2u);
    // The first is held back, and the second is made only after it.
    EXPECT_FALSE(bank.clip(0)->ready());
    EXPECT_FALSE(bank.clip(1)->ready());
    open.set_value();
    EXPECT_EQ(bank.clip(1)->samples(), (std::vector<float>{0.4f, 0.5f})); // waits for them
    // The second clip's samples exist by now, and they are made after the first's, so no further
    // wait is needed.
    EXPECT_TRUE(bank.clip(0)->ready());
    EXPECT_EQ(bank.clip(0)->samples(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

} // namespace
