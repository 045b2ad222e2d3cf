/*
 * Checks the rounding and the digit grouping used to show counter values as text.
 */
#include "tween/CounterFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(CounterFormat, RoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and negatives mirror this.
    // Values just beside a tie, 2.4999 and 2.5001, round to the nearest.
    const std::pair<double, long long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4},
                                                  {2.4999, 2}, {2.5001, 3}, {-0.2, 0}, {7, 7}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(tween::RoundHalfToEven(value), expected) << value;
}

TEST(CounterFormat, ThousandsSeparatorsAreCommas) {
    const std::tuple<long long, bool, std::string> cases[] = {
        {0, true, "0"},          {999, true, "999"},          {1000, true, "1,000"},
        {1234, true, "1,234"},   {1234567, true, "1,234,567"}, {-1234, true, "-1,234"},
        {-999, true, "-999"},    {1234, false, "1234"},       {100000, true, "100,000"},
    };
    // The minus sign must not count as a digit: -999 stays without a comma, while -1234 becomes
    // -1,234.
    for (const auto& [value, separators, expected] : cases)
        EXPECT_EQ(tween::FormatCounter(value, separators), expected) << value;
}

} // namespace
