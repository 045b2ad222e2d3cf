#pragma once
#include "PublisherCall.h"
#include "ServiceSettings.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// Stand-in for the publisher's advertising, consent and analytics service. It shows no
// real adverts: it answers a few frames later with the availability and outcome it was given.
class PublisherService {
public:
    using Owner = std::weak_ptr<const void>;
    using Parameters = std::map<std::string, std::string>;

    // A stand-in answering as the settings say; analytics go to the settings' save folder.
    explicit PublisherService(const ServiceSettings& settings = {});

    // Does the publisher's consent rule apply to this player?
    [[nodiscard]] bool ConsentApplies();
    // Shows the consent screen at a page (headless: logged).
    void ShowConsentScreen(int page);

    // Is an interstitial ready?
    [[nodiscard]] bool IsInterstitialAvailable();
    // Shows an interstitial; onClosed runs exactly once, also when none could be shown,
    // unless the owner has expired by then.
    void ShowInterstitial(std::string_view placement, std::function<void()> onClosed, Owner owner = {});
    // Shows a rewarded advert; onResult hears whether the reward was granted, then onClosed runs.
    // Neither runs when the request is left unanswered or the owner has expired.
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onResult,
                      std::function<void()> onClosed = {}, Owner owner = {});
    // Shows the mediation debugger (logged).
    void ShowMediationDebugger();

    // Analytics: a level started.
    void LevelStarted(std::string_view levelId);
    // Analytics: a level succeeded after some seconds.
    void LevelSucceeded(std::string_view levelId, double seconds, const Parameters& parameters = {});
    // Analytics: a level failed after some seconds.
    void LevelFailed(std::string_view levelId, double seconds, const Parameters& parameters = {});
    // Analytics: a named event.
    void Event(std::string_view name, const Parameters& parameters = {});

    // Whether consent applies from now on.
    void SetConsentApplies(bool applies) { _settings.consentApplies = applies; }
    // Whether an interstitial is ready from now on.
    void SetInterstitialAvailable(bool available) { _settings.interstitialAvailable = available; }
    // The outcome of every rewarded request that has no queued outcome.
    void SetRewardedOutcome(RewardOutcome outcome) { _settings.rewardedOutcome = outcome; }
    // The outcome of the next rewarded request only; queued outcomes are used in order.
    void QueueRewardedOutcome(RewardOutcome outcome) { _queuedOutcomes.push_back(outcome); }
    // Frames until an advert answers (at least 1).
    void SetAdvertFrames(int frames) { _settings.advertFrames = frames < 1 ? 1 : frames; }

    // Every call since creation or the last ClearCalls().
    [[nodiscard]] const std::vector<PublisherCall>& Calls() const { return _calls; }
    // Forgets the recorded calls.
    void ClearCalls() { _calls.clear(); }
    // The file that receives one JSON line per analytics event.
    [[nodiscard]] const std::filesystem::path& AnalyticsPath() const { return _analyticsPath; }

private:
    PublisherCall& Record(PublisherCallKind kind, std::string_view name);
    void WriteAnalytics(const PublisherCall& call);

    ServiceSettings _settings;
    std::filesystem::path _analyticsPath;
    std::deque<RewardOutcome> _queuedOutcomes;
    std::vector<PublisherCall> _calls;
};

} // namespace services
