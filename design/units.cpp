// design/units.cpp: the unit tables.
#include "design/units.h"

#include <array>
#include <cmath>

namespace kestrand {
namespace {

constexpr std::array<std::string_view, kLastFrequencyUnit + 1> kFrequencyShort = {"Hz", "kHz", "MHz", "GHz"};
constexpr std::array<std::string_view, kLastCapacitanceUnit + 1> kCapacitanceShort = {"uF", "nF", "pF"};
constexpr std::array<std::string_view, kLastInductanceUnit + 1> kInductanceShort = {"mH", "uH", "nH"};
constexpr std::array<std::string_view, kLastFrequencyUnit + 1> kFrequencyLong = {
    "hertz", "kilohertz", "megahertz", "gigahertz"};
constexpr std::array<std::string_view, kLastCapacitanceUnit + 1> kCapacitanceLong = {
    "microfarads", "nanofarads", "picofarads"};
constexpr std::array<std::string_view, kLastInductanceUnit + 1> kInductanceLong = {
    "millihenries", "microhenries", "nanohenries"};

// The row of index in a table whose last row is last.
std::size_t Row(int index, int last) {
  return index < 0 ? 0 : static_cast<std::size_t>(index > last ? last : index);
}

}  // namespace

std::string_view FrequencyUnitName(int index) { return kFrequencyShort[Row(index, kLastFrequencyUnit)]; }
std::string_view CapacitanceUnitName(int index) { return kCapacitanceShort[Row(index, kLastCapacitanceUnit)]; }
std::string_view InductanceUnitName(int index) { return kInductanceShort[Row(index, kLastInductanceUnit)]; }
std::string_view FrequencyUnitLongName(int index) { return kFrequencyLong[Row(index, kLastFrequencyUnit)]; }
std::string_view CapacitanceUnitLongName(int index) {
  return kCapacitanceLong[Row(index, kLastCapacitanceUnit)];
}
std::string_view InductanceUnitLongName(int index) { return kInductanceLong[Row(index, kLastInductanceUnit)]; }

double UnitScale(int unit) { return std::pow(10.0, 3.0 * unit); }

double PowerOfTen(int n) {
  double result = 1.0;
  for (int i = 0; i < n; ++i) result *= 10.0;
  return result;
}

double FrequencyToHertz(double value, int unit) { return value * UnitScale(unit); }
double CapacitanceToFarads(double value, int unit) { return CapacitanceToFaradsAt(value, UnitScale(unit)); }
double InductanceToHenries(double value, int unit) { return InductanceToHenriesAt(value, UnitScale(unit)); }
double CapacitanceToFaradsAt(double value, double unitScale) { return value * 1e-6 / unitScale; }
double InductanceToHenriesAt(double value, double unitScale) { return value * 1e-3 / unitScale; }

}  // namespace kestrand
