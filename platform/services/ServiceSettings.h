#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace services {

// What the stand-in publisher answers to a rewarded advert request.
enum class RewardOutcome { Granted, Refused, NeverAnswers };

// Every setting of the platform services, filled from the command line or by a test.
struct ServiceSettings {
    std::filesystem::path saveDir;           // empty: the user's data folder
    bool consentApplies = false;             // the publisher's consent rules apply to this player
    bool interstitialAvailable = true;       // an interstitial is ready to show
    RewardOutcome rewardedOutcome = RewardOutcome::Granted;  // answer to rewarded requests
    int advertFrames = 1;                    // frames until the publisher answers (at least 1)
    bool hapticsSupported = true;            // the device can play haptics
    bool debugConsoleEnabled = false;        // the debug options console is on
    std::map<std::string, std::string> debugOptions;  // option values set once their option is added

    // Sets one setting from a command-line-like key and value; logs an error and returns false when
    // the key is unknown or the value does not parse. Keys: save-dir, consent, interstitial,
    // rewarded (granted|refused|never), advert-frames, haptics, debug-console, option.<Name>.
    bool Apply(std::string_view key, std::string_view value);
    // The folder where records and the analytics log live.
    [[nodiscard]] std::filesystem::path SaveFolder() const;
};

} // namespace services
