// design/standard_values.h: the series of standard values parts are sold in (E6 to E192), the
// standard value nearest to any value, and the standard values on either side of one.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrand {

// None leaves values as they are; the others are the series of that many values per decade.
enum class StandardSeries : std::uint8_t { None, E6, E12, E24, E48, E96, E192 };

inline constexpr int kStandardSeriesCount = 7;

// The series' name as files and menus show it: "none", "E6" ... "E192".
std::string_view StandardSeriesName(StandardSeries series);

// The series of a name written by StandardSeriesName; nothing for any other text.
std::optional<StandardSeries> StandardSeriesNamed(std::string_view name);

// The series' values in the decade from 1 to 10, as whole numbers of its significant digits: two
// for E6 to E24 (10, 15, 22 ...: 1.0, 1.5, 2.2), three for E48 to E192 (100, 105, 110 ...). These
// are the published tables, not rounded powers of ten: E24 holds 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7
// and 8.2 and E192 holds 9.20 where the geometric series gives other digits. Empty for None.
std::span<const std::uint16_t> StandardMantissas(StandardSeries series);

// The standard value nearest to value in the log sense (the smallest ratio between the two), in
// any decade; of two at the same ratio the larger. The result is the decimal value itself (47 x
// 10^-2 is the double nearest 0.47), so it prints as the table does. A value that is not positive
// and finite, or the series None, gives the value back unchanged.
double NearestStandardValue(double value, StandardSeries series);

// The next standard value above value (up) or below it; a value within a relative 1e-9 of a
// standard value counts as that value, so stepping from a standard value reaches its neighbour.
// A value that is not positive and finite, or the series None, gives the value back unchanged.
double StepStandardValue(double value, StandardSeries series, bool up);

// Whether value is a standard value of the series (within a relative 1e-9); always true for None.
bool IsStandardValue(double value, StandardSeries series);

}  // namespace kestrand
