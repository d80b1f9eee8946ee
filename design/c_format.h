// design/c_format.h: numbers to text and back in the C locale, whatever locale the user runs.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrand {

// printf-style formatting ("%4.2f", "%lg", "%3.3g%%") that always uses '.' as the decimal point,
// even when the process locale writes decimal commas.
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a double at text[position] the way formatted input ("%lg") does: leading white space is
// skipped, then the longest number is taken. On success the number is returned and position moves
// past it; otherwise nothing is returned and position stays.
std::optional<double> ScanDouble(std::string_view text, std::size_t& position);

// Reads a decimal integer ("%d") at text[position], as ScanDouble does; a value beyond the range of
// int saturates.
std::optional<int> ScanInt(std::string_view text, std::size_t& position);

// Reads the whole of text as one decimal number in C form: an optional sign, digits with an
// optional point, an optional exponent; nothing else (no white space, hexadecimal, inf or nan).
// Returns nothing when text is not such a number. A number beyond the range of double gives an
// infinity of its sign, one below it rounds towards zero.
std::optional<double> ReadDecimalNumber(std::string_view text);

// The number a field's text holds, in the C locale: after leading blanks, a sign, digits with an
// optional fraction and an optional exponent ("12", "-.5", "2.2e-9"); whatever follows is
// ignored ("2.7 pF" gives 2.7, "0x10" gives 0). Nothing when the text does not start with such a
// number ("abc", "", "nan", "inf", "nano") or when the number lies beyond the range of a double
// ("1e400"); a number too small for a double gives 0 or the nearest tiny one.
std::optional<double> LeadingNumber(std::string_view text);

}  // namespace kestrand
