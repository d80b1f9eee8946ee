// tests/test_support.h: helpers shared by the tests.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "design/design.h"

namespace kestrand::testing {

// The bytes of a file, or an empty string when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// A fresh directory under the system's temporary directory, removed by the caller if wanted.
std::string MakeTempDirectory();

// Path of a file under tests/data.
std::string TestDataPath(const std::string& name);

// A new design: NewDesign on the start values, sweep 1..2 MHz in 2 points, Z0 and load 50 ohm.
Design NewTestDesign();

// Switches the process to a locale that writes decimal commas, if the machine has one; otherwise
// leaves it in the C locale and returns false. The caller switches back with setlocale(LC_ALL, "C").
bool UseDecimalCommaLocale();

// Appends a component of the given kind with default values before the NetworkEnd slot.
void AppendForTest(Design& design, ComponentKind kind);

// A new test design with components of these kinds from the source towards the load, default
// values, numbered as the strip numbers them.
Design WithParts(std::initializer_list<ComponentKind> kinds);

// A new test design with a line of the kind in slot 0, lengthDegrees long at 1 MHz (the design's
// unit), Zo 50 ohm.
Design WithLine(ComponentKind kind, double lengthDegrees, double attenuationDb = 0.0);

// A Touchstone load of two points (1 and 2 MHz, resistance ohms with 0 and 5 ohms of reactance), as
// if imported from path.
std::shared_ptr<const TouchstoneLoad> TwoPointTouchstoneLoad(const std::string& path = "/load.s1p",
                                                             double resistance = 50);

}  // namespace kestrand::testing
