// design/c_format.cpp: C-locale formatting and scanning through a private "C" locale object.
#include "design/c_format.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kestrand {
namespace {

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string CFormat(const char* format, ...) {
  CLocaleScope scope;
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    return {};
  }
  if (static_cast<std::size_t>(length) < sizeof small) {
    va_end(again);
    return std::string(small, static_cast<std::size_t>(length));
  }
  std::vector<char> large(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(large.data(), large.size(), format, again);
  va_end(again);
  return std::string(large.data(), static_cast<std::size_t>(length));
}

std::optional<double> ScanDouble(std::string_view text, std::size_t& position) {
  std::size_t at = position;
  while (at < text.size() && IsSpace(text[at])) ++at;
  if (at >= text.size()) return std::nullopt;
  // strtod needs a terminated string; a number is never longer than this window in our files, and
  // a longer run of digits is still read correctly up to the window's end.
  constexpr std::size_t kWindow = 400;
  const std::string piece(text.substr(at, kWindow));
  char* end = nullptr;
  const double value = strtod_l(piece.c_str(), &end, CLocale());
  if (end == piece.c_str()) return std::nullopt;
  position = at + static_cast<std::size_t>(end - piece.c_str());
  return value;
}

std::optional<int> ScanInt(std::string_view text, std::size_t& position) {
  std::size_t at = position;
  while (at < text.size() && IsSpace(text[at])) ++at;
  std::size_t digitsStart = at;
  bool negative = false;
  if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-')) {
    negative = text[digitsStart] == '-';
    ++digitsStart;
  }
  std::size_t end = digitsStart;
  long long value = 0;
  while (end < text.size() && IsDigit(text[end])) {
    if (value < static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[end] - '0');
    ++end;
  }
  if (end == digitsStart) return std::nullopt;
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  position = end;
  return static_cast<int>(value);
}

namespace {

// The end of a number in C form at text[at]: a sign, digits with an optional fraction, and an
// exponent only when it has digits of its own ("1e" and "1e+" end after the 1). at itself when
// there is no digit in the mantissa.
std::size_t DecimalNumberEnd(std::string_view text, std::size_t at) {
  auto digitsFrom = [text](std::size_t from) {
    while (from < text.size() && IsDigit(text[from])) ++from;
    return from;
  };
  const std::size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t wholeEnd = digitsFrom(at);
  std::size_t end = wholeEnd;
  bool anyDigit = wholeEnd > at;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = digitsFrom(end + 1);
    anyDigit = anyDigit || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!anyDigit) return start;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = digitsFrom(exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return end;
}

}  // namespace

std::optional<double> ReadDecimalNumber(std::string_view text) {
  if (text.empty() || DecimalNumberEnd(text, 0) != text.size()) return std::nullopt;
  // from_chars reads the same forms but a leading '+'; it refuses what does not fit a double, which
  // strtod turns into an infinity or rounds towards zero.
  const char* first = text.data() + (text.front() == '+' ? 1 : 0);
  double value = 0.0;
  if (std::from_chars(first, text.data() + text.size(), value).ec == std::errc()) return value;
  const std::string terminated(text);
  return strtod_l(terminated.c_str(), nullptr, CLocale());
}

std::optional<double> LeadingNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  const std::size_t end = DecimalNumberEnd(text, start);
  if (end == start) return std::nullopt;
  // The piece holds nothing but the number, so strtod reads all of it and nothing else.
  const std::string piece(text.substr(start, end - start));
  errno = 0;
  const double value = strtod_l(piece.c_str(), nullptr, CLocale());
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace kestrand
