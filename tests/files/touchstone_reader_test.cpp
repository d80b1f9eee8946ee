// tests/files/touchstone_reader_test.cpp: the Touchstone reader on hand-written files of every
// format and parameter of both versions, the lenient forms, and every rejection with its line.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "files/touchstone_reader.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::MakeTempDirectory;
using testing::TestDataPath;

void ExpectImpedance(Impedance actual, Impedance expected, double tolerance, const std::string& what) {
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what;
}

TouchstoneContents Read(const std::string& name) {
  TouchstoneContents contents;
  const FileResult result = ReadTouchstone(TestDataPath("touchstone/" + name), contents);
  EXPECT_TRUE(result.ok) << name << ": " << result.message;
  return contents;
}

// Every file describes the same load: 25 + j25 ohm at 100 MHz and 100 - j50 ohm at 200 MHz, written
// with 12 significant digits.
class EveryFormat : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryFormat, GivesTheSameLoad) {
  const TouchstoneContents contents = Read(GetParam());
  ASSERT_EQ(contents.load.frequencyHz, (std::vector<double>{100e6, 200e6}));
  ASSERT_EQ(contents.load.impedance.size(), 2u);
  ExpectImpedance(contents.load.impedance[0], {25, 25}, 1e-7, GetParam());
  ExpectImpedance(contents.load.impedance[1], {100, -50}, 1e-7, GetParam());
  EXPECT_TRUE(contents.warnings.empty()) << contents.warnings.front();
}

INSTANTIATE_TEST_SUITE_P(
    VersionOne, EveryFormat,
    ::testing::Values("load_s_ri.s1p", "load_s_ma.s1p", "load_s_db.s1p", "load_z_ri.z1p",
                      "load_z_ma.z1p", "load_z_db.z1p", "load_y_ri.y1p", "load_y_ma.y1p",
                      "load_y_db.y1p"));
INSTANTIATE_TEST_SUITE_P(
    VersionTwo, EveryFormat,
    ::testing::Values("load_s_ri_v2.ts", "load_s_ma_v2.ts", "load_s_db_v2.ts", "load_z_ri_v2.ts",
                      "load_z_ma_v2.ts", "load_z_db_v2.ts", "load_y_ri_v2.ts", "load_y_ma_v2.ts",
                      "load_y_db_v2.ts"));

TEST(TouchstoneReader, TakesByteOrderMarkCrLfTabsCommentsAndAnyOptionOrder) {
  const TouchstoneContents contents = Read("messy.s1p");
  // S in RI against R 75: 0 is 75 ohm, 0.5 is 225 ohm, -0.5 is 25 ohm.
  EXPECT_EQ(contents.load.frequencyHz, (std::vector<double>{100e6, 150e6, 200e6}));
  ASSERT_EQ(contents.load.impedance.size(), 3u);
  EXPECT_EQ(contents.load.impedance[0], Impedance(75, 0));
  EXPECT_EQ(contents.load.impedance[1], Impedance(225, 0));
  EXPECT_EQ(contents.load.impedance[2], Impedance(25, 0));
  EXPECT_EQ(contents.warnings, std::vector<std::string>{"messy.s1p, line 6: a second option line is ignored."});
}

TEST(TouchstoneReader, ReadsAnAnalysersExport) {
  const TouchstoneContents contents = Read("antenna_100_200MHz.s1p");
  ASSERT_EQ(contents.load.frequencyHz.size(), 201u);
  EXPECT_EQ(contents.load.frequencyHz.front(), 100e6);
  EXPECT_EQ(contents.load.frequencyHz.back(), 200e6);
  EXPECT_TRUE(contents.warnings.empty());
  // Line "146000000\t-5.3971\t159.949": S of 10^(-5.3971 / 20) at 159.949 degrees against 50 ohm.
  const Impedance s = std::polar(std::pow(10.0, -5.3971 / 20.0), 159.949 * std::numbers::pi / 180.0);
  ExpectImpedance(contents.load.impedance.at(92), 50.0 * (1.0 + s) / (1.0 - s), 1e-12, "146 MHz");
}

TEST(TouchstoneReader, MissingOptionsTakeTheirDefaults) {
  // No option line at all: GHz, S, MA, R 50; 0.5 at 90 degrees is 30 + j40 ohm.
  const TouchstoneContents none = Read("defaults.s1p");
  EXPECT_EQ(none.load.frequencyHz, std::vector<double>{100e6});
  ExpectImpedance(none.load.impedance.at(0), {30, 40}, 1e-12, "defaults");
  EXPECT_EQ(none.warnings, std::vector<std::string>{
      "defaults.s1p, line 2: there is no option line before the data; GHz S MA R 50 are taken."});
  // Only the unit: S in MA against 50 ohm; 1 at 180 degrees is a short, 0 is matched.
  const TouchstoneContents unit = Read("partial_options.s1p");
  EXPECT_EQ(unit.load.frequencyHz, (std::vector<double>{100e6, 200e6}));
  ExpectImpedance(unit.load.impedance.at(0), {0, 0}, 1e-12, "short");
  ExpectImpedance(unit.load.impedance.at(1), {50, 0}, 1e-12, "matched");
}

TEST(TouchstoneReader, VersionTwoReferenceOverridesTheOptionLine) {
  const TouchstoneContents contents = Read("reference_v2.ts");
  // 0.5 against [Reference] 25 is 75 ohm (against R 50 it would be 150).
  ExpectImpedance(contents.load.impedance.at(0), {75, 0}, 1e-12, "reference");
  EXPECT_EQ(contents.warnings, std::vector<std::string>{"reference_v2.ts, line 13: the file ends without [End]."});
}

TEST(TouchstoneReader, OpenCircuitsAreKeptAsAVeryLargeResistance) {
  for (const char* text : {"# Hz S RI\n1 1 0\n", "# Hz Y RI\n1 0 0\n", "# Hz Y RI\n1 0 -0\n"}) {
    TouchstoneContents contents;
    ASSERT_TRUE(ParseTouchstone(text, "open.s1p", contents).ok) << text;
    EXPECT_EQ(contents.load.impedance.at(0), Impedance(1e20, 0)) << text;
  }
}

TEST(TouchstoneReader, VersionOneNormalisesToRAndVersionTwoDoesNot) {
  TouchstoneContents one, two;
  ASSERT_TRUE(ParseTouchstone("# Hz Z RI R 75\n1 2 -1\n", "z.z1p", one).ok);
  EXPECT_EQ(one.load.impedance.at(0), Impedance(150, -75));
  ASSERT_TRUE(ParseTouchstone("[Version] 2.0\n# Hz Z RI R 75\n[Number of Ports] 1\n"
                              "[Number of Frequencies] 1\n[Network Data]\n1 2 -1\n[End]\n",
                              "z.ts", two).ok);
  EXPECT_EQ(two.load.impedance.at(0), Impedance(2, -1));
}

TEST(TouchstoneReader, AnglesAreExactAtQuarterTurns) {
  TouchstoneContents contents;
  ASSERT_TRUE(ParseTouchstone("# Hz Z MA R 1\n1 2 90\n2 2 -180\n3 2 270\n4 2 720\n", "a.z1p", contents).ok);
  EXPECT_EQ(contents.load.impedance,
            (std::vector<Impedance>{{0, 2}, {-2, 0}, {0, -2}, {2, 0}}));
}

TEST(TouchstoneReader, NamesTheIdentityOfWhatItRead) {
  TouchstoneContents a, b;
  ASSERT_TRUE(ParseTouchstone("# Hz\n1 0 0\n", "a.s1p", a).ok);
  ASSERT_TRUE(ParseTouchstone("# Hz\n1 0 0 \n", "a.s1p", b).ok);
  EXPECT_EQ(a.identity.size, 11u);
  EXPECT_EQ(a.load, b.load);
  EXPECT_NE(a.identity, b.identity);
}

struct Rejection {
  std::string name;
  std::string text;
  std::string message;
};

class RejectedFile : public ::testing::TestWithParam<Rejection> {};

TEST_P(RejectedFile, IsNamedWithItsLineAndChangesNothing) {
  const Rejection& r = GetParam();
  TouchstoneContents contents;
  contents.load.frequencyHz = {1.0};
  contents.load.impedance = {{1.0, 2.0}};
  contents.warnings = {"kept"};
  const FileResult result = ParseTouchstone(r.text, "/some/folder/" + r.name, contents);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, r.message);
  EXPECT_EQ(result.caption, "ERROR");
  EXPECT_EQ(contents.load.frequencyHz, std::vector<double>{1.0});
  EXPECT_EQ(contents.warnings, std::vector<std::string>{"kept"});
}

INSTANTIATE_TEST_SUITE_P(
    OptionLine, RejectedFile,
    ::testing::Values(
        Rejection{"a.s1p", "! ok\n# MHz S XX R 50\n100 0 0\n",
                  "a.s1p, line 2: \"XX\" is not an option (Hz, kHz, MHz, GHz; S, Y, Z; DB, MA, RI; R and a "
                  "number)."},
        Rejection{"a.s1p", "# MHz S ghz\n", "a.s1p, line 1: the option line gives the frequency unit twice (\"ghz\")."},
        Rejection{"a.s1p", "# RI MA\n", "a.s1p, line 1: the option line gives the format twice (\"MA\")."},
        Rejection{"a.s1p", "# H\n", "a.s1p, line 1: \"H\" parameters describe two-ports; a load needs S, Y or Z."},
        Rejection{"a.s1p", "# MHz R\n", "a.s1p, line 1: R needs the reference impedance after it."},
        Rejection{"a.s1p", "# R 0\n", "a.s1p, line 1: R must be above 0, not \"0\"."},
        Rejection{"a.s1p", "# R -50\n", "a.s1p, line 1: R must be above 0, not \"-50\"."},
        Rejection{"a.s1p", "# R fifty\n", "a.s1p, line 1: \"fifty\" is not a number."},
        Rejection{"a.s1p", "# R 50 R 75\n", "a.s1p, line 1: the option line gives the reference R twice (\"R\")."},
        Rejection{"a.s1p", "100 0 0\n# MHz\n",
                  "a.s1p, line 2: the option line comes after data; it must come before them."}));

INSTANTIATE_TEST_SUITE_P(
    DataLine, RejectedFile,
    ::testing::Values(
        Rejection{"a.s1p", "# MHz\n100 0.5 x\n", "a.s1p, line 2: \"x\" is not a number."},
        Rejection{"a.s1p", "# MHz\n100 0,5 0\n", "a.s1p, line 2: \"0,5\" is not a number."},
        Rejection{"a.s1p", "# MHz\n100 0x1p2 0\n", "a.s1p, line 2: \"0x1p2\" is not a number."},
        Rejection{"a.s1p", "# MHz\n100 1e 0\n", "a.s1p, line 2: \"1e\" is not a number."},
        Rejection{"a.s1p", "# MHz\n100\x01 0 0\n", "a.s1p, line 2: \"100\\x01\" is not a number."},
        Rejection{"a.s1p", "# MHz\n100 nan 0\n", "a.s1p, line 2: \"nan\" is not a finite number."},
        Rejection{"a.s1p", "# MHz\n100 0 -Inf\n", "a.s1p, line 2: \"-Inf\" is not a finite number."},
        Rejection{"a.s1p", "# MHz\n100 1e999 0\n", "a.s1p, line 2: \"1e999\" is not a finite number."},
        Rejection{"a.s1p", "# MHz\n\n100 0.5\n",
                  "a.s1p, line 3: a one-port data line holds 3 numbers (the frequency and two values), this one 2."},
        Rejection{"a.s1p", "# MHz\n100 0.5 0 0\n",
                  "a.s1p, line 2: a one-port data line holds 3 numbers (the frequency and two values), this one 4."},
        Rejection{"a.s1p", "# MHz\n100 1 0 1 0 1 0 1 0\n",
                  "a.s1p, line 2: the line holds 9 numbers, as two-port data do; a load must be a one-port file."},
        Rejection{"a.s1p", "# MHz\n100 0 0\n! a comment\n100 0 0\n",
                  "a.s1p, line 4: the frequency \"100\" does not rise above \"100\" on line 2."},
        Rejection{"a.s1p", "# MHz\n200 0 0\n1.5e2 0 0\n",
                  "a.s1p, line 3: the frequency \"1.5e2\" does not rise above \"200\" on line 2."},
        Rejection{"a.s1p", "# MHz\n-1 0 0\n", "a.s1p, line 2: the frequency \"-1\" is below 0."},
        Rejection{"a.s1p", "# GHz\n1e300 0 0\n", "a.s1p, line 2: the frequency \"1e300\" is too large."},
        Rejection{"a.s1p", "# DB\n1 7000 0\n", "a.s1p, line 2: the values are too large to be held."},
        Rejection{"a.s2p", "# MHz\n100 0 0\n",
                  "a.s2p, line 2: the file's name gives 2 ports; a load must be a one-port file."},
        Rejection{"a.s1p", "! nothing\n# MHz\n\n", "a.s1p, line 3: the file ends without any data."},
        Rejection{"a.s1p", "", "a.s1p, line 1: the file ends without any data."},
        Rejection{"a.s1p", "[Number of Ports] 1\n",
                  "a.s1p, line 1: [Number of Ports] belongs to version 2 files, and this one does not begin "
                  "with [Version]."},
        Rejection{"a.s1p", "# MHz\n100 0 0\n[Version] 2.0\n",
                  "a.s1p, line 3: [Version] must be the first line that is not a comment."}));

// The keywords of a one-port version 2 file around a body.
std::string VersionTwo(const std::string& keywords, const std::string& data) {
  return "[Version] 2.0\n# MHz S RI\n" + keywords + "[Network Data]\n" + data + "[End]\n";
}

const std::string kPortsAndOne = "[Number of Ports] 1\n[Number of Frequencies] 1\n";

INSTANTIATE_TEST_SUITE_P(
    VersionTwoKeywords, RejectedFile,
    ::testing::Values(
        Rejection{"a.ts", "[Version] 3.0\n", "a.ts, line 1: [Version] must be 2.0 or 2.1, not \"3.0\"."},
        Rejection{"a.ts", "[Version]\n", "a.ts, line 1: [Version] must be 2.0 or 2.1, not \"\"."},
        Rejection{"b.ts", VersionTwo("[Number of Ports] 2\n", ""),
                  "b.ts, line 3: the file describes 2 ports; a load must be a one-port file."},
        Rejection{"b.ts", VersionTwo("[Number of Ports] one\n", ""),
                  "b.ts, line 3: [Number of Ports] needs a port count."},
        Rejection{"b.ts", VersionTwo("[Number of Ports] 1\n", ""),
                  "b.ts, line 4: [Network Data] needs [Number of Frequencies] before it."},
        Rejection{"b.ts", VersionTwo("[Number of Frequencies] 1\n", ""),
                  "b.ts, line 4: [Network Data] needs [Number of Ports] before it."},
        Rejection{"b.ts", VersionTwo("[Number of Ports] 1\n[Number of Frequencies] 0\n", ""),
                  "b.ts, line 4: [Number of Frequencies] needs a count of 1 or more."},
        Rejection{"c.ts", VersionTwo("[Number of Ports] 1\n[Number of Frequencies] 3\n", "1 0 0\n2 0 0\n"),
                  "c.ts, line 8: the file holds 2 frequencies where [Number of Frequencies] gives 3."},
        Rejection{"c.ts", VersionTwo(kPortsAndOne, "1 0 0\n2 0 0\n"),
                  "c.ts, line 7: more data lines than the 1 of [Number of Frequencies]."},
        Rejection{"c.ts", ("[Version] 2.0\n# MHz\n" + kPortsAndOne + "1 0 0\n"),
                  "c.ts, line 5: data must stand between [Network Data] and [End]."},
        Rejection{"c.ts", ("[Version] 2.0\n# MHz\n" + kPortsAndOne),
                  "c.ts, line 4: the file ends without [Network Data]."},
        Rejection{"d.ts", VersionTwo(kPortsAndOne + "[Reference] 0\n", "1 0 0\n"),
                  "d.ts, line 5: the reference impedance must be above 0, not \"0\"."},
        Rejection{"d.ts", VersionTwo(kPortsAndOne + "[Reference] 50 50\n", "1 0 0\n"),
                  "d.ts, line 5: [Reference] gives 2 reference impedances; a one-port file has one."},
        Rejection{"d.ts", VersionTwo(kPortsAndOne + "[Reference]\n", "1 0 0\n"),
                  "d.ts, line 6: [Reference] needs the reference impedance."},
        Rejection{"d.ts", VersionTwo(kPortsAndOne + "[Reference] 50\n[reference] 50\n", "1 0 0\n"),
                  "d.ts, line 6: [reference] appears twice."},
        Rejection{"e.ts", VersionTwo(kPortsAndOne + "[Matrix Format] Diagonal\n", "1 0 0\n"),
                  "e.ts, line 5: [Matrix Format] must be Full, Lower or Upper."},
        Rejection{"e.ts", VersionTwo(kPortsAndOne + "[Mixed-Mode Order] D1,2\n", "1 0 0\n"),
                  "e.ts, line 5: mixed-mode data need more than one port; a load has one."},
        Rejection{"e.ts", VersionTwo(kPortsAndOne, "1 0 0\n[Noise Data]\n"),
                  "e.ts, line 7: [Noise Data] stands among the data; only [End] may follow them."},
        Rejection{"e.ts", VersionTwo(kPortsAndOne + "[Begin Information]\n", "1 0 0\n"),
                  "e.ts, line 8: the file ends inside [Begin Information]."},
        Rejection{"e.ts", "[Version] 2.0\n[End]\n", "e.ts, line 2: [End] comes before [Network Data]."},
        Rejection{"e.ts", "[Version] 2.0\n[Number of Ports 1\n",
                  "e.ts, line 2: the keyword \"[Number of Ports 1\" has no closing ']'."}));

TEST(TouchstoneReader, VersionTwoWarnsOfWhatItIgnores) {
  TouchstoneContents contents;
  const std::string text = VersionTwo(kPortsAndOne + "[Two-Port Data Order] 12_21\n[Future Keyword] 3\n",
                                      "1 0 0\n") + "whatever follows [End] is not read\n";
  ASSERT_TRUE(ParseTouchstone(text, "w.ts", contents).ok);
  EXPECT_EQ(contents.warnings, (std::vector<std::string>{
      "w.ts, line 5: [Two-Port Data Order] means nothing in a one-port file and is ignored.",
      "w.ts, line 6: [Future Keyword] is not a keyword this program knows, and is ignored."}));
}

TEST(TouchstoneReader, NeverReadsPastTheEndOfItsBytes) {
  // The bytes after the view would complete the last line; the reader must not see them.
  const std::string buffer = "# MHz\n100 0 0\n200 0 0";
  TouchstoneContents contents;
  const FileResult result = ParseTouchstone(std::string_view(buffer).substr(0, buffer.size() - 2), "v.s1p", contents);
  EXPECT_EQ(result.message,
            "v.s1p, line 3: a one-port data line holds 3 numbers (the frequency and two values), this one 2.");
  // A last line without its line feed, or ended by a lone CR, is read.
  for (const char* text : {"# MHz\n100 0 0", "# MHz\r100 0 0\r", "# MHz\r\n100 0 0\r"}) {
    TouchstoneContents read;
    ASSERT_TRUE(ParseTouchstone(text, "v.s1p", read).ok) << text;
    EXPECT_EQ(read.load.frequencyHz, std::vector<double>{100e6});
  }
}

TEST(TouchstoneReader, FilesTooLargeOrMissingAreRefusedByName) {
  const std::string directory = MakeTempDirectory();
  TouchstoneContents contents;
  FileResult result = ReadTouchstone(directory + "/missing.s1p", contents);
  EXPECT_EQ(result.message, "missing.s1p: the file cannot be opened.");
  EXPECT_EQ(result.caption, "ERROR");

  // A file of exactly 16 MiB is read; one byte more is refused without being read.
  const std::string data = "# MHz\n100 0 0\n";
  std::string padding(kTouchstoneSizeLimit - data.size(), ' ');
  padding.back() = '\n';
  {
    std::ofstream out(directory + "/big.s1p", std::ios::binary);
    out << data << padding;
  }
  ASSERT_TRUE(ReadTouchstone(directory + "/big.s1p", contents).ok);
  EXPECT_EQ(contents.identity.size, kTouchstoneSizeLimit);
  {
    std::ofstream out(directory + "/big.s1p", std::ios::binary | std::ios::app);
    out << ' ';
  }
  result = ReadTouchstone(directory + "/big.s1p", contents);
  EXPECT_EQ(result.message, "big.s1p: the file is larger than 16 MiB.");
  result = ReadTouchstone(directory, contents);
  EXPECT_FALSE(result.ok);
}

TEST(TouchstoneReader, ReadsTheSameInADecimalCommaLocale) {
  const TouchstoneContents inC = Read("messy.s1p");
  if (!testing::UseDecimalCommaLocale()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  TouchstoneContents inComma;
  const FileResult result = ReadTouchstone(TestDataPath("touchstone/messy.s1p"), inComma);
  TouchstoneContents comma;
  const FileResult refused = ParseTouchstone("# MHz\n100 0,5 0\n", "c.s1p", comma);
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(inComma.load, inC.load);
  EXPECT_FALSE(refused.ok);
}

}  // namespace
}  // namespace kestrand
