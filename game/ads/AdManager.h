#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Utility {

// The game's wrapper over the publisher's adverts: at most one interstitial per interval,
// where a paid rewarded advert counts like one, and one pending rewarded request per placement.
class AdManager {
public:
    using Owner = std::weak_ptr<const void>;

    static float s_lastInterstitialShowTime;
    static float s_interstitialInterval;

    static void SetInterstitialInterval(float freq);
    // True when an interstitial is being shown; closeCallBack then runs once when it closes,
    // unless the owner has expired by then.
    static bool DisplayInterstitial(const std::string& source, std::function<void()> closeCallBack, Owner owner = {});
    // Asks for a rewarded advert; false (logged) while one of the same placement is pending.
    // The callbacks never run once the owner has expired.
    static bool DisplayRewarded(const std::string& source, std::function<void(bool)> rewardedCallback,
                                std::function<void()> closedCallback = {}, Owner owner = {});
    // True while a rewarded request of the placement waits for its answer with a live owner.
    [[nodiscard]] static bool IsRewardedPending(const std::string& source);
    // Back to the start values (a new run in tests).
    static void Reset();
};

} // namespace Utility
