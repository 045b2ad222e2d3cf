#pragma once
#include <string>

namespace tween {

// The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
[[nodiscard]] long long RoundHalfToEven(double value);

// A counter's text: "1234", or "1,234" with thousands separators.
[[nodiscard]] std::string FormatCounter(long long value, bool thousandsSeparators);

} // namespace tween
