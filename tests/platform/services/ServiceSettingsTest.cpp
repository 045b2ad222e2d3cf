/*
 * Checks the settings that the platform services are built from: their defaults, the key and value
 * text that changes them, and the services made from them. Apply takes one pair at a time and
 * reports whether it was accepted; a refused pair is logged and leaves the fields alone. Configure
 * then hands a finished settings object to the services, which are reached through static
 * functions.
 */
#include "ServicesTest.h"

#include "services/Services.h"

#include <functional>
#include <vector>

namespace {

using services::RewardOutcome;
using services::ServiceSettings;

class ServiceSettingsTest : public ServicesTest {};

TEST_F(ServiceSettingsTest, DefaultsAsTheGameExpects) {
    const ServiceSettings settings;
    EXPECT_FALSE(settings.consentApplies);
    EXPECT_TRUE(settings.hapticsSupported);
    EXPECT_FALSE(settings.debugConsoleEnabled);
    // One frame is the shortest wait Apply accepts, as 0 is refused further down.
    EXPECT_EQ(settings.advertFrames, 1);
}

TEST_F(ServiceSettingsTest, AppliesKeyValues) {
    struct Case {
        const char* key;
        const char* value;
        // Looks at the one field the pair should have changed; each case starts from fresh default
        // settings.
        std::function<bool(const ServiceSettings&)> holds;
    };
    // The switches are deliberately spelled in different ways, with on, yes, false and 0 all
    // understood. For "option.Level" the prefix is stripped, so the value is stored under "Level".
    const std::vector<Case> cases = {
        {"save-dir", "/tmp/x", [](const ServiceSettings& s) { return s.saveDir == "/tmp/x" && s.SaveFolder() == "/tmp/x"; }},
        {"consent", "on", [](const ServiceSettings& s) { return s.consentApplies; }},
        {"interstitial", "false", [](const ServiceSettings& s) { return !s.interstitialAvailable; }},
        {"rewarded", "refused", [](const ServiceSettings& s) { return s.rewardedOutcome == RewardOutcome::Refused; }},
        {"rewarded", "never", [](const ServiceSettings& s) { return s.rewardedOutcome == RewardOutcome::NeverAnswers; }},
        {"advert-frames", "4", [](const ServiceSettings& s) { return s.advertFrames == 4; }},
        {"haptics", "0", [](const ServiceSettings& s) { return !s.hapticsSupported; }},
        {"debug-console", "yes", [](const ServiceSettings& s) { return s.debugConsoleEnabled; }},
        {"option.Level", "7", [](const ServiceSettings& s) { return s.debugOptions.at("Level") == "7"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        ServiceSettings settings;
        EXPECT_TRUE(settings.Apply(c.key, c.value));
        EXPECT_TRUE(c.holds(settings));
    }
}

TEST_F(ServiceSettingsTest, RefusesUnknownKeysAndBadValuesUnchanged) {
    struct Case {
        const char* key;
        const char* value;
    };
    // The frame count may be neither 0 nor a number with trailing text such as "2x". An empty
    // folder, an option prefix with no name after it and an unknown key are refused as well.
    for (const auto& c : {Case{"consent", "maybe"}, Case{"rewarded", "sometimes"}, Case{"advert-frames", "0"},
                          Case{"advert-frames", "2x"}, Case{"save-dir", ""}, Case{"option.", "1"}, Case{"volume", "3"}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        engine::Log::ClearCaptured();
        ServiceSettings settings;
        EXPECT_FALSE(settings.Apply(c.key, c.value));
        EXPECT_TRUE(LoggedError());
        // These are the default values, so any partial change made by a refused pair shows up
        // here.
        EXPECT_FALSE(settings.consentApplies);
        EXPECT_EQ(settings.rewardedOutcome, RewardOutcome::Granted);
        EXPECT_EQ(settings.advertFrames, 1);
        EXPECT_TRUE(settings.saveDir.empty());
        EXPECT_TRUE(settings.debugOptions.empty());
    }
}

TEST_F(ServiceSettingsTest, ServicesAreMadeFromOneSettings) {
    ServiceSettings settings;
    settings.saveDir = folder;
    settings.consentApplies = true;
    settings.hapticsSupported = false;
    settings.debugConsoleEnabled = true;
    // The values differ from the defaults on purpose, so a service that ignored these settings
    // would fail a check below. Configure has to come before the accessors.
    services::Services::Configure(settings);

    EXPECT_EQ(services::Services::Save().Folder(), folder);
    EXPECT_EQ(services::Services::Publisher().AnalyticsPath(), folder / "analytics.jsonl");
    EXPECT_TRUE(services::Services::Publisher().ConsentApplies());
    EXPECT_FALSE(services::Services::Haptics().IsSupported());
    EXPECT_TRUE(services::Services::Debug().IsEnabled());
}

} // namespace
