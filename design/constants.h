// design/constants.h: the program's own constants. Results must match the files and tables made
// with them, so they are not the textbook values.
#pragma once

namespace kestrand {

inline constexpr double kPi = 3.14159265;
inline constexpr double kSpeedOfLight = 2.9979e8;  // m/s
inline constexpr double kDecibelsPerNeper = 8.69;

// Floors and caps that keep the analysis away from division by zero and overflow.
inline constexpr double kValueFloor = 1e-20;          // element values, real parts
inline constexpr double kImpedanceFloor = 1e-6;       // running impedance at entry, susceptances
inline constexpr double kTightSumFloor = 1e-12;       // parallel sums, shunt inductor
inline constexpr double kOpenCircuitCap = 1e12;       // a parallel combination this large is open
inline constexpr double kInfiniteResistance = 1e20;   // an open circuit on the chart

inline constexpr int kSlotCount = 10;        // slots of the schematic strip
inline constexpr int kLastSlotMax = 9;       // so at most nine components
inline constexpr int kMaxPointCount = 50;    // sweep points the user can ask for
inline constexpr int kSweepTableSize = 100;  // records in the sweep table
inline constexpr int kComplexLoadRows = 15;

}  // namespace kestrand
