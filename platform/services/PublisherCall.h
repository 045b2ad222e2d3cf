#pragma once
#include "ServiceSettings.h"

#include <map>
#include <string>

namespace services {

// What a call into the publisher's service asked for.
enum class PublisherCallKind {
    ConsentApplies,
    ShowConsentScreen,
    IsInterstitialAvailable,
    ShowInterstitial,
    ShowRewarded,
    ShowMediationDebugger,
    LevelStarted,
    LevelSucceeded,
    LevelFailed,
    Event,
};

// One recorded call, for tests to read back.
struct PublisherCall {
    PublisherCallKind kind = PublisherCallKind::Event;
    std::string name;                              // placement, level identifier or event name
    int page = 0;                                  // consent screen page
    double seconds = 0;                            // level time of a level event
    std::map<std::string, std::string> parameters; // analytics parameters
    bool shown = false;                            // an interstitial was available when asked to show
    RewardOutcome outcome = RewardOutcome::Granted; // the answer given to a rewarded request
    long frame = 0;                                // engine frame of the call
};

} // namespace services
