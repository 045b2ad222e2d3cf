/*
 * Answers advert, consent and analytics requests from its settings and keeps a record of each
 * request. Public calls go through Record first; adverts then schedule their callbacks through
 * Deliver, while level and named events go on to WriteAnalytics, which logs a JSON line and
 * appends it to a file. Setters change the answers for later requests, and queued rewarded
 * outcomes are used before the default one. Callbacks arrive through the engine's task queue, so
 * they do not run inside the Show call itself.
 */
#include "PublisherService.h"

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace services {
namespace {

// Runs fn `frames` frames from now; every hop carries the owner so a removed context hears nothing.
void Deliver(int frames, std::function<void()> fn, const PublisherService::Owner& owner) {
    // Each hop uses up one frame: 3 schedules a hop with 2, that one a hop with 1, and the last
    // schedules fn itself, three NextFrame calls in all. Zero and negative counts behave as 1.
    if (frames <= 1) {
        engine::Tasks::NextFrame(std::move(fn), owner);
        return;
    }
    // The lambda is mutable so that fn can be moved on to the next hop; a const capture would be
    // copied instead.
    engine::Tasks::NextFrame([frames, fn = std::move(fn), owner]() mutable { Deliver(frames - 1, std::move(fn), owner); },
                             owner);
}

const char* AnalyticsType(PublisherCallKind kind) {
    switch (kind) {
    case PublisherCallKind::LevelStarted: return "level_started";
    case PublisherCallKind::LevelSucceeded: return "level_succeeded";
    case PublisherCallKind::LevelFailed: return "level_failed";
    default: return "event";
    }
}

} // namespace

PublisherService::PublisherService(const ServiceSettings& settings)
    : _settings(settings), _analyticsPath(settings.SaveFolder() / "analytics.jsonl") {
    // Goes through the setter so that its lower limit applies to the settings as well: 0 becomes
    // 1.
    SetAdvertFrames(settings.advertFrames);
}

PublisherCall& PublisherService::Record(PublisherCallKind kind, std::string_view name) {
    // The returned reference is valid only until the next Record or ClearCalls, so callers fill in
    // their fields straight away and do not keep it.
    auto& call = _calls.emplace_back();
    call.kind = kind;
    call.name = std::string(name);
    call.frame = engine::Time::frameCount();
    return call;
}

bool PublisherService::ConsentApplies() {
    Record(PublisherCallKind::ConsentApplies, {});
    return _settings.consentApplies;
}

void PublisherService::ShowConsentScreen(int page) {
    Record(PublisherCallKind::ShowConsentScreen, {}).page = page;
    engine::Log::Info("Publisher: consent screen (stand-in), page " + std::to_string(page));
}

bool PublisherService::IsInterstitialAvailable() {
    Record(PublisherCallKind::IsInterstitialAvailable, {});
    return _settings.interstitialAvailable;
}

void PublisherService::ShowInterstitial(std::string_view placement, std::function<void()> onClosed, Owner owner) {
    auto& call = Record(PublisherCallKind::ShowInterstitial, placement);
    // Availability is fixed at the time of the request; changing the setting during the wait does
    // not alter this record.
    call.shown = _settings.interstitialAvailable;
    if (!call.shown) engine::Log::Warning("Publisher: no interstitial to show for " + call.name);
    // A failed show still closes, so a sequence waiting on it goes on.
    if (!onClosed) return;
    Deliver(_settings.advertFrames, std::move(onClosed), owner);
}

void PublisherService::ShowRewarded(std::string_view placement, std::function<void(bool)> onResult,
                                    std::function<void()> onClosed, Owner owner) {
    // The default outcome is used only when the queue is empty. With Granted as default and one
    // other outcome queued, the first request gets the queued one and the second gets Granted.
    RewardOutcome outcome = _settings.rewardedOutcome;
    if (!_queuedOutcomes.empty()) {
        outcome = _queuedOutcomes.front();
        _queuedOutcomes.pop_front();
    }
    Record(PublisherCallKind::ShowRewarded, placement).outcome = outcome;
    // The request is already recorded and its queued outcome used up, but both callbacks are
    // dropped.
    if (outcome == RewardOutcome::NeverAnswers) return;
    const bool granted = outcome == RewardOutcome::Granted;
    Deliver(
        _settings.advertFrames,
        [granted, onResult = std::move(onResult), onClosed = std::move(onClosed)] {
            // Both callbacks run in one task, result first, so a caller knows about the reward
            // before it handles the closing. Either may be empty.
            if (onResult) onResult(granted);
            if (onClosed) onClosed();
        },
        owner);
}

void PublisherService::ShowMediationDebugger() {
    Record(PublisherCallKind::ShowMediationDebugger, {});
    engine::Log::Info("Publisher: mediation debugger (stand-in)");
}

void PublisherService::LevelStarted(std::string_view levelId) {
    WriteAnalytics(Record(PublisherCallKind::LevelStarted, levelId));
}

void PublisherService::LevelSucceeded(std::string_view levelId, double seconds, const Parameters& parameters) {
    auto& call = Record(PublisherCallKind::LevelSucceeded, levelId);
    call.seconds = seconds;
    call.parameters = parameters;
    WriteAnalytics(call);
}

void PublisherService::LevelFailed(std::string_view levelId, double seconds, const Parameters& parameters) {
    auto& call = Record(PublisherCallKind::LevelFailed, levelId);
    call.seconds = seconds;
    call.parameters = parameters;
    WriteAnalytics(call);
}

void PublisherService::Event(std::string_view name, const Parameters& parameters) {
    Record(PublisherCallKind::Event, name).parameters = parameters;
    // Record has just appended this event, so back() is the entry whose parameters were set above.
    WriteAnalytics(_calls.back());
}

// Builds one JSON object whose fields depend on the kind. A level start has type, level_id, time
// and frame; success and failure add seconds and parameters; a named event carries name in place
// of level_id, with parameters but no seconds.
void PublisherService::WriteAnalytics(const PublisherCall& call) {
    nlohmann::json line;
    line["type"] = AnalyticsType(call.kind);
    if (call.kind == PublisherCallKind::Event) {
        line["name"] = call.name;
    } else {
        line["level_id"] = call.name;
    }
    if (call.kind == PublisherCallKind::LevelSucceeded || call.kind == PublisherCallKind::LevelFailed) {
        line["seconds"] = call.seconds;
    }
    if (call.kind != PublisherCallKind::LevelStarted) line["parameters"] = call.parameters;
    line["time"] = engine::Time::time();
    line["frame"] = call.frame;
    // Replace, not throw, on text that is not UTF-8: analytics must never stop the game.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Log::Info("Analytics " + text);

    std::error_code error;
    // The error is not checked here: if the folder cannot be made, opening the file fails and the
    // test on the stream below reports it.
    std::filesystem::create_directories(_analyticsPath.parent_path(), error);
    std::ofstream out(_analyticsPath, std::ios::app | std::ios::binary);
    out << text << '\n';
    // Flushed before the test, since a full disk may show only when the buffered text is written
    // out.
    out.flush();
    if (!out) engine::Log::Warning("Analytics: cannot write to " + _analyticsPath.string());
}

} // namespace services
