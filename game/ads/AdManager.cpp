/*
 * Decides when adverts may be shown and forwards the allowed requests to the publisher service.
 * Interstitials are limited by a shared clock: the time of the last closed interstitial or granted
 * reward, plus the interval. Rewarded requests are tracked per placement in a map, from the
 * request until its answer, and a request whose owner has died no longer counts. All state is
 * static, so callers share it until Reset.
 */
#include "game/ads/AdManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "services/Services.h"

#include <map>
#include <sstream>

namespace Utility {

// Starts one default interval in the past: -45 + 45 = 0, so the first interstitial is not held
// back by the timer.
float AdManager::s_lastInterstitialShowTime = -45;
float AdManager::s_interstitialInterval = 45;

namespace {

// The serial tells two requests of one placement apart, and the owner shows whether somebody still
// waits for the answer.
struct Pending {
    uint64_t serial;
    std::weak_ptr<const void> owner;
};

std::map<std::string, Pending>& PendingRewarded() {
    static std::map<std::string, Pending> pending;
    return pending;
}

std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void AdManager::SetInterstitialInterval(float freq) { s_interstitialInterval = freq; }

bool AdManager::DisplayInterstitial(const std::string& source, std::function<void()> closeCallBack, Owner owner) {
    const float now = engine::Time::time();
    engine::Log::Info(" s_lastInterstitialShowTime + s_interstitialInterval " + Number(s_lastInterstitialShowTime + s_interstitialInterval) +
                      " time " + Number(now));
    // With the last time at 100 and an interval of 20, a call at 110 is refused and one at 120
    // passes.
    if (now < s_lastInterstitialShowTime + s_interstitialInterval) {
        engine::Log::Info("AdManager: interstitial timer not met");
        return false;
    }
    auto& publisher = services::Services::Publisher();
    if (!publisher.IsInterstitialAvailable()) return false;
    engine::Log::Info("Interstetial " + source);
    publisher.ShowInterstitial(
        source,
        [closeCallBack = std::move(closeCallBack)] {
            // The interval is counted from the closing of the advert, not from its opening.
            s_lastInterstitialShowTime = engine::Time::time();
            if (closeCallBack) closeCallBack();
        },
        std::move(owner));
    return true;
}

bool AdManager::DisplayRewarded(const std::string& source, std::function<void(bool)> rewardedCallback, std::function<void()> closedCallback,
                                Owner owner) {
    if (IsRewardedPending(source)) {
        engine::Log::Warning("Rewarded: " + source + " is already waiting for an answer; the request is ignored");
        return false;
    }
    engine::Log::Info("Rewarded: " + source);
    static uint64_t nextSerial = 0;
    const uint64_t serial = ++nextSerial;
    // Stored before the publisher is called, so that an answer arriving during the call finds the
    // entry and removes it.
    PendingRewarded()[source] = Pending{serial, owner};
    services::Services::Publisher().ShowRewarded(
        source,
        [source, serial, rewardedCallback = std::move(rewardedCallback)](bool granted) {
            auto it = PendingRewarded().find(source);
            // An entry with another serial belongs to a newer request and must stay. Erasing comes
            // before the callback, so the callback can ask for the same placement again.
            if (it != PendingRewarded().end() && it->second.serial == serial) PendingRewarded().erase(it);
            // A refused reward leaves the interstitial timer untouched.
            if (granted) s_lastInterstitialShowTime = engine::Time::time();
            if (rewardedCallback) rewardedCallback(granted);
        },
        std::move(closedCallback), std::move(owner));
    return true;
}

bool AdManager::IsRewardedPending(const std::string& source) {
    auto& pending = PendingRewarded();
    auto it = pending.find(source);
    if (it == pending.end()) return false;
    // Dead requests are cleared when they are looked up. A default, empty owner also counts as
    // expired, so a request made without one does not block the next.
    if (it->second.owner.expired()) {
        pending.erase(it);
        return false;
    }
    return true;
}

// The serial counter is not restarted, so an answer from before the reset cannot match a later
// request.
void AdManager::Reset() {
    s_lastInterstitialShowTime = -45;
    s_interstitialInterval = 45;
    PendingRewarded().clear();
}

} // namespace Utility
