// design/units.h: the unit tables for frequency, capacitance and inductance and the conversions to
// SI. A frequency unit index is 0..3 (Hz, kHz, MHz, GHz), a capacitance or inductance unit index
// 0..2; conversions are powers of ten, 10^(3 x index).
#pragma once
#include <cstdint>
#include <string_view>

namespace kestrand {

// The last index of each table. GHz came after the version 2.0 files, which never hold index 3.
inline constexpr int kLastFrequencyUnit = 3;
inline constexpr int kLastCapacitanceUnit = 2;
inline constexpr int kLastInductanceUnit = 2;

// Short names ("Hz", "kHz", "MHz", "GHz"; "uF", "nF", "pF"; "mH", "uH", "nH") for prompts, headers
// and files, long names ("megahertz") for help prompts. An index outside its table is taken as the
// nearest.
std::string_view FrequencyUnitName(int index);
std::string_view CapacitanceUnitName(int index);
std::string_view InductanceUnitName(int index);
std::string_view FrequencyUnitLongName(int index);
std::string_view CapacitanceUnitLongName(int index);
std::string_view InductanceUnitLongName(int index);

// The multiplier of a unit row, computed as the conversions are written: 10 raised to 3 x unit
// (1, 1e3, 1e6, 1e9 for Hz, kHz, MHz, GHz). Every conversion between a unit and SI goes through it.
double UnitScale(int unit);

// 10 to the power n by repeated multiplication from 1.0; n of 0 or less gives 1.0.
double PowerOfTen(int n);

// value x 10^(3 x unit).
double FrequencyToHertz(double value, int unit);
// value x 1e-6 / 10^(3 x unit).
double CapacitanceToFarads(double value, int unit);
// value x 1e-3 / 10^(3 x unit).
double InductanceToHenries(double value, int unit);
// The same with the unit's scale, UnitScale(unit), computed once for many values.
double CapacitanceToFaradsAt(double value, double unitScale);
double InductanceToHenriesAt(double value, double unitScale);

}  // namespace kestrand
