/*
 * Formats the current local time with padded fields, so five past nine gives "09:05:00".
 */
#include "game/helpers/ClockTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace game {

std::string ClockTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The usual text takes eight characters and a terminator; snprintf cuts off anything longer
    // than the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace game
