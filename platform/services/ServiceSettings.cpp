/*
 * Turns text keys and values into typed settings and picks the folder for saved data. Apply tries
 * the option prefix first, then the keys with a value format of their own, then the boolean flags.
 * A value is parsed completely before anything is written, so a rejected one is logged and leaves
 * the setting as it was.
 */
#include "ServiceSettings.h"

#include "SaveStore.h"
#include "engine/Log.h"

#include <charconv>
#include <optional>

namespace services {
namespace {

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "1" || text == "true" || text == "on" || text == "yes") return true;
    if (text == "0" || text == "false" || text == "off" || text == "no") return false;
    return std::nullopt;
}

std::optional<RewardOutcome> ParseOutcome(std::string_view text) {
    if (text == "granted") return RewardOutcome::Granted;
    if (text == "refused") return RewardOutcome::Refused;
    if (text == "never") return RewardOutcome::NeverAnswers;
    return std::nullopt;
}

// Returns false so that Apply can log and fail in one statement.
bool Reject(std::string_view key, std::string_view value) {
    engine::Log::Error("Service setting " + std::string(key) + ": cannot use \"" + std::string(value) + "\"");
    return false;
}

} // namespace

bool ServiceSettings::Apply(std::string_view key, std::string_view value) {
    constexpr std::string_view optionPrefix = "option.";
    // A bare "option." has no name, so it falls through and is logged as an unknown key. An
    // option's value is stored as given, even when empty.
    if (key.starts_with(optionPrefix) && key.size() > optionPrefix.size()) {
        debugOptions[std::string(key.substr(optionPrefix.size()))] = std::string(value);
        return true;
    }
    if (key == "save-dir") {
        // An empty saveDir makes SaveFolder use the default folder, so an empty value is refused
        // here instead of quietly selecting that.
        if (value.empty()) return Reject(key, value);
        saveDir = std::filesystem::path(value);
        return true;
    }
    if (key == "rewarded") {
        const auto outcome = ParseOutcome(value);
        if (!outcome) return Reject(key, value);
        rewardedOutcome = *outcome;
        return true;
    }
    if (key == "advert-frames") {
        int frames = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
        // from_chars stops at the first character it cannot use, so end must reach the end of the
        // text: "12x" yields 12 but is refused, as are "" and "0".
        if (error != std::errc{} || end != value.data() + value.size() || frames < 1) return Reject(key, value);
        advertFrames = frames;
        return true;
    }
    bool* flag = key == "consent"         ? &consentApplies
               : key == "interstitial"    ? &interstitialAvailable
               : key == "haptics"         ? &hapticsSupported
               : key == "debug-console"   ? &debugConsoleEnabled
                                          : nullptr;
    if (flag == nullptr) {
        engine::Log::Error("Unknown service setting " + std::string(key));
        return false;
    }
    const auto parsed = ParseBool(value);
    if (!parsed) return Reject(key, value);
    *flag = *parsed;
    return true;
}

std::filesystem::path ServiceSettings::SaveFolder() const {
    return saveDir.empty() ? SaveStore::DefaultFolder() : saveDir;
}

} // namespace services
