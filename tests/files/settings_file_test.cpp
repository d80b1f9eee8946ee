// tests/files/settings_file_test.cpp: the settings file against a hand-written golden file, damaged
// files, names and the default directory.
#include "files/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <clocale>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "design/evaluation.h"
#include "golden_designs.h"
#include "golden_sweeps.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::MakeTempDirectory;
using testing::ReadFileBytes;
using testing::TestDataPath;

const char* const kNotValid =
    "The selected file is either not valid or is\nnot a Kestrand version 2.0 settings file.";

// The design that tests/data/known_design.KD$ was written from.
Design KnownDesign() {
  Design d = testing::NewTestDesign();
  testing::AppendForTest(d, ComponentKind::SeriesCapacitor);
  testing::AppendForTest(d, ComponentKind::ShuntInductor);
  testing::AppendForTest(d, ComponentKind::SeriesLine);
  testing::AppendForTest(d, ComponentKind::SeriesResistor);
  d.components[0].capacitance = 12.3456789;
  d.components[1].inductance = 0.033;
  Component& line = d.components[2];
  line.lineLength = 45;
  line.lineImpedance = 75;
  line.attenuationFrequency = 146;
  line.attenuation = 0.5;
  d.components[3].resistance = 0.004;
  d.components[7].resistance = 33.333;  // beyond the end of the network, saved all the same
  d.components[7].primaryTurns = 3;
  d.components[8].attenuation = 1e-7;
  d.sourceImpedance = 50;
  d.lowFrequency = 140;
  d.highFrequency = 152;
  d.pointCount = 7;
  d.tunePercent = 2.5;
  d.loadReactance = -15;
  d.loadResistance = 12.5;
  d.frequencyUnit = 2;
  d.capacitanceUnit = 1;
  d.inductanceUnit = 2;
  d.thickLines = 1;
  d.endpointsOnly = 0;
  d.useComplexLoad = 1;
  d.insertMode = 1;
  d.chartColorScheme = 1;
  d.showImpedanceGrid = 1;
  d.showAdmittanceGrid = 1;
  d.showVswrCircle = 1;
  d.showQArcs = 0;
  d.vswrValue = 1.5;
  d.qValue = 2.25;
  d.complexLoad[0] = {100, 50, -10};
  d.complexLoad[1] = {200, 40.5, 5.25};
  return d;
}

std::string Golden() { return ReadFileBytes(TestDataPath("known_design.KD$")); }

std::string WriteTemp(const std::string& directory, const std::string& leaf,
                      const std::string& bytes) {
  const std::string path = directory + "/" + leaf;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The text with the token at (line, index) of the golden layout replaced; both count from 0.
std::string WithToken(const std::string& text, int line, int index, const std::string& token) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::stringstream words(lines.at(static_cast<std::size_t>(line)));
  std::vector<std::string> tokens;
  for (std::string w; words >> w;) tokens.push_back(w);
  tokens.at(static_cast<std::size_t>(index)) = token;
  std::string rebuilt;
  for (std::size_t i = 0; i < tokens.size(); ++i) rebuilt += (i ? " " : "") + tokens[i];
  lines[static_cast<std::size_t>(line)] = rebuilt;
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::stringstream in(text);
  std::vector<std::string> tokens;
  for (std::string w; in >> w;) tokens.push_back(w);
  return tokens;
}

// A design whose every saved value differs from KnownDesign's, to see which fields a read took.
Design BaselineDesign() {
  Design d;
  d.lastSlot = 8;
  d.selectedSlot = 5;
  for (Component& c : d.components) {
    c.kind = ComponentKind::ShuntSeriesLC;
    c.capacitorNumber = c.inductorNumber = c.transformerNumber = c.lineNumber = c.resistorNumber = 7;
    c.resistance = c.capacitance = c.inductance = c.lineLength = c.lineImpedance = 8;
    c.attenuationFrequency = c.attenuation = c.primaryTurns = c.secondaryTurns = 8;
  }
  d.sourceImpedance = d.lowFrequency = d.highFrequency = d.pointCount = d.tunePercent = 9;
  d.loadReactance = d.loadResistance = d.vswrValue = d.qValue = 9;
  d.frequencyUnit = d.capacitanceUnit = d.inductanceUnit = 0;
  d.thickLines = d.endpointsOnly = d.useComplexLoad = d.insertMode = 3;
  d.chartColorScheme = 0;
  d.showImpedanceGrid = d.showAdmittanceGrid = d.showVswrCircle = d.showQArcs = 3;
  for (ComplexLoadRow& row : d.complexLoad) row = {6, 6, 6};
  return d;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = MakeTempDirectory();
    ASSERT_FALSE(directory_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string directory_;
};

TEST_F(SettingsFile, TextAndFileMatchTheGoldenFile) {
  EXPECT_EQ(SettingsText(KnownDesign()), Golden());
  const std::string path = directory_ + "/known.KD$";
  ASSERT_TRUE(WriteSettings(KnownDesign(), path, false).ok);
  EXPECT_EQ(ReadFileBytes(path), Golden());
}

TEST_F(SettingsFile, ReadingTheGoldenFileRestoresTheDesign) {
  Design d = BaselineDesign();
  const FileResult result = ReadSettings(d, TestDataPath("known_design.KD$"), false);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(SettingsText(d), Golden());
  EXPECT_EQ(d.lastSlot, 4);
  EXPECT_EQ(d.selectedSlot, 0);
  EXPECT_EQ(d.aboutBoxSeen, 1);
  EXPECT_EQ(d.components[3].resistance, 0.0);     // two decimals on the way out
  EXPECT_EQ(d.components[7].resistance, 33.33);   // a slot beyond the end comes back
  EXPECT_EQ(d.components[0].capacitance, 12.3457);
  EXPECT_EQ(d.components[5].slot, 5);
  EXPECT_EQ(d.complexLoad[1], (ComplexLoadRow{200, 40.5, 5.25}));
  EXPECT_EQ(d.complexLoad[2], (ComplexLoadRow{0, 0, 0}));
}

// GHz, the fourth frequency unit, reads back and is written back byte for byte.
TEST_F(SettingsFile, AGigahertzDesignReadsAndSavesAsItWas) {
  const std::string golden = ReadFileBytes(TestDataPath("known_design_gigahertz.KD$"));
  Design d = BaselineDesign();
  ASSERT_TRUE(ReadSettings(d, TestDataPath("known_design_gigahertz.KD$"), false).ok);
  EXPECT_EQ(d.frequencyUnit, 3);
  EXPECT_EQ(d.lowFrequency, 1.4);
  EXPECT_EQ(d.components[2].attenuationFrequency, 1.46);
  EXPECT_EQ(SettingsText(d), golden);
}

TEST_F(SettingsFile, CarriageReturnsReadLikeLineFeeds) {
  std::string crlf;
  for (char c : Golden()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Design d = BaselineDesign();
  ASSERT_TRUE(ReadSettings(d, WriteTemp(directory_, "crlf.KD$", crlf), false).ok);
  EXPECT_EQ(SettingsText(d), Golden());
  EXPECT_EQ(d.aboutBoxSeen, 1);
}

struct BadFile {
  const char* name;
  std::string bytes;
  const char* message;                              // nullptr: the file reads
  std::function<void(const Design&)> check = {};    // what the read left, when it reads
};

std::vector<BadFile> BadFiles() {
  const std::string g = Golden();
  return {
      {"version 100", WithToken(g, 0, 0, "VERSION=100"), kNotValid},
      {"lower-case tag", WithToken(g, 0, 0, "version=200"), kNotValid},
      {"slot count 10", WithToken(g, 1, 0, "10"), kNotValid},
      {"slot count -1", WithToken(g, 1, 0, "-1"), kNotValid},
      {"no slot count", "VERSION=200\n", kNotValid},
      {"kind 14", WithToken(g, 7, 1, "14"), kNotValid},
      {"kind -1", WithToken(g, 2, 1, "-1"), kNotValid},
      {"frequency unit 3 is GHz", WithToken(g, 13, 0, "3"), nullptr,
       [](const Design& d) { EXPECT_EQ(d.frequencyUnit, 3); }},
      {"frequency unit 4", WithToken(g, 13, 0, "4"), kNotValid},
      {"capacitance unit 3", WithToken(g, 13, 1, "3"), kNotValid},
      {"inductance unit -1", WithToken(g, 13, 2, "-1"), kNotValid},
      {"colour scheme 2 reads as it stands", WithToken(g, 13, 7, "2"), nullptr,
       [](const Design& d) { EXPECT_EQ(d.chartColorScheme, 2); }},
      {"empty", "", kNotValid},
      {"point count 80 is read as 50", WithToken(g, 12, 3, "80"), nullptr,
       [](const Design& d) { EXPECT_EQ(d.pointCount, 50.0); }},
      {"point count 0 stays", WithToken(g, 12, 3, "0"), nullptr,
       [](const Design& d) { EXPECT_EQ(d.pointCount, 0.0); }},
      {"NaN keeps the field, later fields read", WithToken(g, 2, 8, "nan"), nullptr,
       [](const Design& d) {
         EXPECT_EQ(d.components[0].capacitance, 8.0);
         EXPECT_EQ(d.components[0].inductance, 50.0);
         EXPECT_EQ(d.aboutBoxSeen, 1);
       }},
      {"infinities keep their fields", WithToken(WithToken(g, 12, 0, "inf"), 12, 6, "1e999"),
       nullptr,
       [](const Design& d) {
         EXPECT_EQ(d.sourceImpedance, 9.0);
         EXPECT_EQ(d.loadResistance, 9.0);
         EXPECT_EQ(d.loadReactance, -15.0);
       }},
      {"slot index in the file is not taken", WithToken(g, 7, 0, "-300"), nullptr,
       [](const Design& d) { EXPECT_EQ(d.components[5].slot, 5); }},
      {"ordinal beyond 16 bits saturates", WithToken(g, 2, 2, "70000"), nullptr,
       [](const Design& d) { EXPECT_EQ(d.components[0].capacitorNumber, 32767); }},
      {"text where a number belongs stops the read", WithToken(g, 12, 2, "abc"), nullptr,
       [](const Design& d) {
         EXPECT_EQ(d.lowFrequency, 140.0);
         EXPECT_EQ(d.highFrequency, 9.0);
         EXPECT_EQ(d.pointCount, 9.0);
         EXPECT_EQ(d.frequencyUnit, 0);
         EXPECT_EQ(d.complexLoad[0], (ComplexLoadRow{6, 6, 6}));
         EXPECT_EQ(d.aboutBoxSeen, 0);
       }},
      {"file ending after line 30 keeps aboutBoxSeen", g.substr(0, g.size() - 1), nullptr,
       [](const Design& d) {
         EXPECT_EQ(d.aboutBoxSeen, 0);
         EXPECT_EQ(d.complexLoad[14], (ComplexLoadRow{0, 0, 0}));
       }},
  };
}

TEST_F(SettingsFile, DamagedFiles) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    const Design before = BaselineDesign();
    Design d = before;
    const FileResult result = ReadSettings(d, WriteTemp(directory_, "bad.KD$", bad.bytes), false);
    if (bad.message) {
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.message, bad.message);
      EXPECT_EQ(result.caption, "ERROR");
      EXPECT_EQ(SettingsText(d), SettingsText(before));
      EXPECT_EQ(d.selectedSlot, before.selectedSlot);
    } else {
      ASSERT_TRUE(result.ok) << result.message;
      EXPECT_EQ(d.selectedSlot, 0);
      bad.check(d);
    }
  }
}

// Cut short at every byte, the file reads as far as it goes: the fields up to the cut are the
// file's, at most the one being cut differs from both, the rest keep the baseline.
TEST_F(SettingsFile, FileCutShortAtEveryByte) {
  const std::string g = Golden();
  const std::vector<std::string> file = Tokens(g);
  const std::vector<std::string> base = Tokens(SettingsText(BaselineDesign()));
  ASSERT_EQ(file.size(), base.size());
  const std::size_t slotCountEnd = g.find('\n', 12);  // after "VERSION=200\n4"
  for (std::size_t length = 0; length <= g.size(); ++length) {
    SCOPED_TRACE(length);
    Design d = BaselineDesign();
    const FileResult result =
        ReadSettings(d, WriteTemp(directory_, "cut.KD$", g.substr(0, length)), false);
    ASSERT_EQ(result.ok, length >= slotCountEnd);
    if (!result.ok) {
      EXPECT_EQ(SettingsText(d), SettingsText(BaselineDesign()));
      continue;
    }
    const std::vector<std::string> got = Tokens(SettingsText(d));
    ASSERT_EQ(got.size(), file.size());
    std::size_t i = 2;  // tag and slot count are fixed once the file reads
    while (i < got.size() && got[i] == file[i]) ++i;
    if (i < got.size() && got[i] != base[i]) ++i;  // the value being cut
    for (; i + 1 < got.size(); ++i) EXPECT_EQ(got[i], base[i]) << "token " << i;
    EXPECT_EQ(d.aboutBoxSeen, length == g.size() ? 1 : 0);
  }
}

TEST_F(SettingsFile, FilesThatCannotBeRead) {
  std::filesystem::create_directory(directory_ + "/folder.KD$");
  struct Case { std::string path; std::string name; };
  const Case cases[] = {
      {directory_ + "/folder.KD$", directory_ + "/folder.KD$"},
      {directory_ + "/missing", directory_ + "/missing.KD$"},  // no dot: the extension is added
  };
  for (const Case& c : cases) {
    Design d = BaselineDesign();
    const FileResult result = ReadSettings(d, c.path, false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Error Reading " + c.name + ".");
    EXPECT_EQ(result.caption, "FILE ERROR");
    EXPECT_EQ(SettingsText(d), SettingsText(BaselineDesign()));
  }
}

TEST_F(SettingsFile, FailedWritesLeaveTheOldFile) {
  const std::string missingDirectory = directory_ + "/no/such/design.KD$";
  FileResult result = WriteSettings(KnownDesign(), missingDirectory, false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Error Writing " + missingDirectory + ".");
  EXPECT_EQ(result.caption, "FILE ERROR");

  const std::string folder = directory_ + "/folder.KD$";
  std::filesystem::create_directory(folder);
  WriteTemp(folder, "inside", "kept");
  result = WriteSettings(KnownDesign(), folder, false);
  EXPECT_EQ(result.message, "Error Writing " + folder + ".");
  EXPECT_EQ(ReadFileBytes(folder + "/inside"), "kept");

  // The disk fills up on the way: a file-size limit below the file's size.
  const std::string existing = WriteTemp(directory_, "existing.KD$", "old contents");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 100;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  result = WriteSettings(KnownDesign(), existing, false);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Error Writing " + existing + ".");
  EXPECT_EQ(ReadFileBytes(existing), "old contents");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_)) ++entries;
  EXPECT_EQ(entries, 2u) << "a temporary was left behind";  // folder.KD$ and existing.KD$
}

TEST(SettingsFileName, Rules) {
  const std::string longName = "/tmp/" + std::string(300, 'x');
  struct Case { std::string path; bool defaultFile, forReading; std::string name; };
  const Case cases[] = {
      {"/opt/kestrand/bin/kestrand", true, true, "/opt/kestrand/bin/DEFAULT.KD$"},
      {"C:\\KESTRAND\\KESTRAND.EXE", true, false, "C:\\KESTRAND/DEFAULT.KD$"},
      {"kestrand", true, true, "/DEFAULT.KD$"},
      {"", true, false, "/DEFAULT.KD$"},
      {"designs/filter", false, true, "designs/filter.KD$"},
      {"my.designs/filter", false, true, "my.designs/filter"},
      {"designs/filter", false, false, "designs/filter"},
      {longName, false, true, longName + ".KD$"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsFileName(c.path, c.defaultFile, c.forReading), c.name) << c.path;
  }
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }
 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(SettingsFile, DefaultDirectoryFollowsTheEnvironment) {
  {
    ScopedVariable home("KESTRAND_HOME", nullptr);
    ScopedVariable data("XDG_DATA_HOME", "/data/me");
    EXPECT_EQ(DefaultSettingsPath(), "/data/me/Kestrand/DEFAULT.KD$");
    ScopedVariable noData("XDG_DATA_HOME", "");
    ScopedVariable user("HOME", "/home/me");
    EXPECT_EQ(DefaultSettingsPath(), "/home/me/.local/share/Kestrand/DEFAULT.KD$");
  }
  const std::string kestrandHome = directory_ + "/not/yet";
  ScopedVariable home("KESTRAND_HOME", kestrandHome.c_str());
  EXPECT_EQ(DefaultSettingsPath(), kestrandHome + "/DEFAULT.KD$");
  // The default file's directory is made on the first write.
  ASSERT_TRUE(WriteSettings(KnownDesign(), DefaultSettingsPath(), true).ok);
  EXPECT_EQ(ReadFileBytes(kestrandHome + "/DEFAULT.KD$"), Golden());
  Design d = BaselineDesign();
  ASSERT_TRUE(ReadSettings(d, DefaultSettingsPath(), true).ok);
  EXPECT_EQ(SettingsText(d), Golden());
}

TEST_F(SettingsFile, DecimalCommaLocaleChangesNothing) {
  if (!testing::UseDecimalCommaLocale()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  const std::string text = SettingsText(KnownDesign());
  Design d = BaselineDesign();
  const bool read = ReadSettings(d, TestDataPath("known_design.KD$"), false).ok;
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(text, Golden());
  ASSERT_TRUE(read);
  EXPECT_EQ(d.components[0].capacitance, 12.3457);
  EXPECT_EQ(SettingsText(d), Golden());
}

// The sweep raises zero and negative values and a zero Z0 in the records, so the file saved after
// it holds the raised values, byte for byte as before the sweep and its repairs were apart.
TEST(SettingsAfterASweep, HoldTheRepairedValues) {
  for (const golden::NamedDesign& named : golden::GoldenDesigns()) {
    if (named.name != "floors and repairs") continue;
    Design design = named.design;
    SweepResult sweep;
    RunSweep(design, sweep);
    EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("floors_after_sweep.KD$")));
    EXPECT_NE(SettingsText(named.design), SettingsText(design));
  }
}

}  // namespace
}  // namespace kestrand
