/*
 * Rounds counter values and writes them as decimal text.
 */
#include "tween/CounterFormat.h"

#include <cmath>

namespace tween {

long long RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    auto whole = static_cast<long long>(floor);
    // -2.5 has floor -3 and diff 0.5; -3 is odd, so the result is -2.
    if (diff > 0.5 || (diff == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

std::string FormatCounter(long long value, bool thousandsSeparators) {
    // Adding 1 before negating keeps the lowest long long from overflowing.
    const unsigned long long magnitude =
        value < 0 ? static_cast<unsigned long long>(-(value + 1)) + 1ULL : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234 the comma goes in at i = 1, with three digits left.
        if (thousandsSeparators && i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace tween
