/*
 * Steps a bare world to chosen game times and asks AdManager for adverts, checking that its
 * interval timer and callback rules hold. RunTo moves the clock and Attempt makes one request with
 * an interval of 20. AdManager and Services are reached through static calls, so the fixture
 * resets them before a test and reconfigures the services after it.
 */
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/ads/AdManager.h"
#include "services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using Utility::AdManager;

namespace {

// A bare world with the stand-in publisher, advanced to given game times.
class AdvertTimer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        services::ServiceSettings settings;
        settings.saveDir = std::filesystem::temp_directory_path() / "sawdust-advert-test";
        services::Services::Configure(settings);
        AdManager::Reset();
        world = std::make_unique<engine::World>();
        // Only the lifetime of this int matters; its value is not read. Callbacks are tied to it,
        // and one test drops it to silence them.
        owner = std::make_shared<int>(0);
    }
    void TearDown() override {
        world.reset();
        services::Services::Configure({});
    }
    // Steps whole frames, so it can stop slightly past the target, and it does nothing if that
    // time has already come.
    void RunTo(double seconds) {
        while (engine::Time::time() < seconds) world->RunFrames(1);
    }
    // One attempt as the Next sequence makes it; true when an interstitial was shown (and closed).
    bool Attempt() {
        AdManager::SetInterstitialInterval(20);
        int closed = 0;
        const bool shown = AdManager::DisplayInterstitial("7001", [&closed] { ++closed; }, owner);
        // The close action arrives through the world's frames, so it is counted only after these
        // two.
        world->RunFrames(2);
        if (shown) {
            EXPECT_EQ(closed, 1) << "the close action runs exactly once";
        }
        return shown;
    }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<int> owner;
};

} // namespace

// Ten seconds is less than the interval of 20, yet the advert shows because none came before it.
TEST_F(AdvertTimer, TheFirstAttemptIsNeverHeldBackByTheTimer) {
    RunTo(10);
    EXPECT_TRUE(Attempt());
    EXPECT_TRUE(engine::Log::Contains("Interstetial 7001"));
}

TEST_F(AdvertTimer, TwentySecondsAfterAnInterstitialClosed) {
    RunTo(100);
    ASSERT_TRUE(Attempt());
    RunTo(115);
    // Clears the log so the message below can only come from the second attempt.
    engine::Log::ClearCaptured();
    EXPECT_FALSE(Attempt());
    EXPECT_TRUE(engine::Log::Contains("AdManager: interstitial timer not met"));
    // About 21 seconds after the advert at 100. The refused attempt at 115 must not restart the
    // wait, or only 6 seconds would have passed.
    RunTo(121);
    EXPECT_TRUE(Attempt());
}

TEST_F(AdvertTimer, APaidRewardedAdvertCountsLikeAnInterstitial) {
    RunTo(200);
    bool granted = false;
    ASSERT_TRUE(AdManager::DisplayRewarded("extra_coins", [&granted](bool g) { granted = g; }, {}, owner));
    world->RunFrames(2);
    ASSERT_TRUE(granted);
    RunTo(210);
    EXPECT_FALSE(Attempt());
}

// The true result means the request was accepted, not that a reward was paid. The refusal ends the
// pending state and leaves the next interstitial free to show.
TEST_F(AdvertTimer, ARefusedRewardedAdvertDoesNotMoveTheTimer) {
    services::Services::Publisher().SetRewardedOutcome(services::RewardOutcome::Refused);
    RunTo(200);
    ASSERT_TRUE(AdManager::DisplayRewarded("extra_coins", {}, {}, owner));
    world->RunFrames(2);
    EXPECT_FALSE(AdManager::IsRewardedPending("extra_coins"));
    EXPECT_TRUE(Attempt());
}

TEST_F(AdvertTimer, NoInterstitialReadyGoesOnAtOnce) {
    services::Services::Publisher().SetInterstitialAvailable(false);
    RunTo(5);
    EXPECT_FALSE(Attempt());
}

TEST_F(AdvertTimer, CallbacksOfAGoneOwnerDoNothing) {
    RunTo(50);
    int calls = 0;
    ASSERT_TRUE(AdManager::DisplayInterstitial("2001", [&calls] { ++calls; }, owner));
    ASSERT_TRUE(AdManager::DisplayRewarded("bonus_level", [&calls](bool) { ++calls; }, [&calls] { ++calls; }, owner));
    // Dropped after both requests are accepted but before a frame can deliver their answers. The
    // pending mark must still be cleared.
    owner.reset();
    world->RunFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(AdManager::IsRewardedPending("bonus_level"));
}
