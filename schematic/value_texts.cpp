// schematic/value_texts.cpp: prompt and help texts of the value area, and the tune step.
#include "schematic/value_texts.h"

#include <algorithm>

#include "design/c_format.h"
#include "design/units.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// HelpText alone applies this limit, counted in bytes; the refusal and not-a-number texts are
// joined without it.
constexpr std::size_t kHelpTextLimit = 300;
constexpr std::size_t kQuotedTextLimit = 40;  // bytes of a typed text quoted in the help line
// Up multiplies and down divides by the same factor, so a step up followed by a step down returns
// to the start, apart from rounding.
constexpr double kTuneFactor = 1.5;
// Both limits are tested before the step and not after it, so the result can lie beyond them: 199
// becomes 298.5, from which no further step up is made, and 0.006 becomes 0.004, from which no
// further step down is made.
constexpr double kTunePercentCeiling = 200.0;
constexpr double kTunePercentFloor = 0.005;

// Blanks after a one-line sentence and after a per-component sentence, enough to wipe the longest
// text the help line shows.
const std::string kShortTail(67, ' ');
// Also used alone as the help text of a field that has nothing to say, so that the previous text
// is still wiped.
const std::string kLongTail(93, ' ');

// A string_view need not end in a null byte, which %s relies on, hence the copy. The temporary
// string lives until the whole CFormat call has returned, so taking c_str() of it inside the
// argument list is valid.
std::string Name(std::string_view name) { return std::string(name); }

// Shared by the plain inductors and the L-C pairs. Prompts take the short unit name, the help
// lines the long one.
std::string InductorPrompt(const Design& design, const Component& c) {
  return CFormat("L%d (%s):", c.inductorNumber, Name(InductanceUnitName(design.inductanceUnit)).c_str());
}

std::string CapacitorPrompt(const Design& design, const Component& c) {
  return CFormat("C%d (%s):", c.capacitorNumber,
                 Name(CapacitanceUnitName(design.capacitanceUnit)).c_str());
}

std::string InductanceHelp(const Design& design, const Component& c) {
  return CFormat("Enter the inductance in %s for L%d.%s",
                 Name(InductanceUnitLongName(design.inductanceUnit)).c_str(), c.inductorNumber,
                 kLongTail.c_str());
}

std::string CapacitanceHelp(const Design& design, const Component& c) {
  return CFormat("Enter the capacitance in %s for C%d.%s",
                 Name(CapacitanceUnitLongName(design.capacitanceUnit)).c_str(), c.capacitorNumber,
                 kLongTail.c_str());
}

// The text for Real1. The kinds are grouped as in PromptTexts, and the two must stay in step: an
// L-C pair has its inductance in field 1 and its capacitance in field 2, so it stands with the
// inductors here and takes CapacitanceHelp in SecondFieldHelp.
std::string FirstFieldHelp(const Design& design, const Component& c) {
  switch (c.kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor:
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return InductanceHelp(design, c);
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor:
      return CapacitanceHelp(design, c);
    case Kind::SeriesResistor: case Kind::ShuntResistor:
      return CFormat("Enter the resistance in ohms for R%d.%s", c.resistorNumber, kLongTail.c_str());
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub:
      return CFormat("Enter the length in degrees for TL%d.%s", c.lineNumber, kLongTail.c_str());
    case Kind::Transformer:
      return CFormat("Enter the number of primary turns for TRF%d.%s", c.transformerNumber,
                     kLongTail.c_str());
    // Blanks instead of an empty string, because an empty text would leave an earlier, longer one
    // standing.
    default:
      return kLongTail;
  }
}

// The text for Real2. Kinds with a single value, such as a resistor, have no second field and fall
// to the blanks of the default case.
std::string SecondFieldHelp(const Design& design, const Component& c) {
  switch (c.kind) {
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub:
      return CFormat("Enter the characteristic impedance in ohms for TL%d.%s", c.lineNumber,
                     kLongTail.c_str());
    case Kind::Transformer:
      return CFormat("Enter the number of secondary turns for TRF%d.%s", c.transformerNumber,
                     kLongTail.c_str());
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return CapacitanceHelp(design, c);
    default:
      return kLongTail;
  }
}

}  // namespace

// The position in the array is the field number, in the order of Real1 to Real4 in HelpText. A
// kind added or moved here needs the same change in FirstFieldHelp and SecondFieldHelp.
std::array<std::string, 4> PromptTexts(const Design& design, const Component& component) {
  switch (component.kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor:
      return {InductorPrompt(design, component), "", "", ""};
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor:
      return {CapacitorPrompt(design, component), "", "", ""};
    case Kind::SeriesResistor: case Kind::ShuntResistor:
      return {CFormat("R%d (ohm):", component.resistorNumber), "", "", ""};
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub:
      // Lines and stubs are the one group that fills all four fields; the others leave fields 3
      // and 4 empty.
      return {"Length (deg):", "Zo (ohm):",
              CFormat("Freq (%s):", Name(FrequencyUnitName(design.frequencyUnit)).c_str()),
              "Atten (dB):"};
    case Kind::Transformer:
      return {"Primary (#):", "Second. (#):", "", ""};
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return {InductorPrompt(design, component), CapacitorPrompt(design, component), "", ""};
    default:
      return {"", "", "", ""};
  }
}

// Source, load and sweep fields have fixed sentences, while Real1 to Real4 depend on the selected
// component. The component and the unit name are fetched up front for whichever case needs them.
std::string HelpText(const Design& design, FieldId field) {
  const Component& c = SelectedComponent(design);
  const std::string frequencyName = Name(FrequencyUnitLongName(design.frequencyUnit));
  std::string text;
  switch (field) {
    case FieldId::SourceTerm:
      text = "Enter the reference (normalization) impedance in ohms." + kShortTail;
      break;
    case FieldId::LoadTerm: text = "Enter the load resistance in ohms." + kShortTail; break;
    case FieldId::LoadReact: text = "Enter the load reactance in ohms." + kShortTail; break;
    case FieldId::Real1: text = FirstFieldHelp(design, c); break;
    case FieldId::Real2: text = SecondFieldHelp(design, c); break;
    // The kind is not examined for fields 3 and 4, since PromptTexts gives them a prompt for lines
    // and stubs only.
    case FieldId::Real3:
      text = CFormat("Enter the attenuation frequency in %s for TL%d.%s", frequencyName.c_str(),
                     c.lineNumber, kLongTail.c_str());
      break;
    case FieldId::Real4:
      text = CFormat("Enter the attenuation in dB for TL%d.%s", c.lineNumber, kLongTail.c_str());
      break;
    case FieldId::LowFreq:
      text = CFormat("Enter the lowest sweep frequency in %s.", frequencyName.c_str()) + kShortTail;
      break;
    case FieldId::HiFreq:
      text = CFormat("Enter the highest sweep frequency in %s.", frequencyName.c_str()) + kShortTail;
      break;
    case FieldId::NumPoints:
      text = "Enter the desired number of sample points." + kShortTail;
      break;
    case FieldId::DesignFreq:
      text = CFormat("Enter the design frequency in %s; leave it empty for the centre of the sweep.",
                     frequencyName.c_str()) + kShortTail;
      break;
    case FieldId::Other: text = kLongTail; break;
  }
  // The blanks stand last, so a cut takes them before it reaches the sentence. The reference
  // impedance text, with 54 characters and 67 blanks, comes to 121 bytes and is left whole.
  if (text.size() > kHelpTextLimit) text.resize(kHelpTextLimit);
  return text;
}

// 120 gives "120", while 12345678 needs more than seven digits and gives "1.234568e+07".
std::string ValueFieldText(double value) { return CFormat("%.7g", value); }

std::string NoNumberHelpText(std::string_view typed, double kept) {
  std::string shown(typed);
  if (shown.size() > kQuotedTextLimit) {
    // The byte at cut is the first one dropped. If it has the form 10xxxxxx it continues a
    // character, so the cut would split that character and moves back. With a two-byte character
    // at bytes 39 and 40, cut goes from 40 to 39 and the whole character is left out. A text of
    // exactly 40 bytes never gets here.
    std::size_t cut = kQuotedTextLimit;
    // Back to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "...";
  }
  // The typed text is joined on and not passed through a format, so a % in it appears as typed.
  return "\"" + shown + "\" is not a number; " + ValueFieldText(kept) + " was kept." + kLongTail;
}

// None returns before the blanks are added and is therefore truly empty. The switch has no default
// label, which lets a compiler warn when a new Refusal has no sentence.
std::string RefusalText(Refusal refusal) {
  const char* text = "";
  switch (refusal) {
    case Refusal::None: return {};
    case Refusal::NetworkFull: text = "A network holds at most nine components."; break;
    case Refusal::NotAKind: text = "This button puts in no component kind."; break;
    case Refusal::NothingToDelete: text = "There is no component to delete."; break;
    case Refusal::EndOfNetwork:
      text = "The end of the network cannot be deleted; select a component to delete it.";
      break;
    case Refusal::NoTunedField:
      text = "Page Up and Page Down tune the value in the focused field; click a field first.";
      break;
    case Refusal::ZeroValue: text = "A value of 0 cannot be tuned; type another value first."; break;
    case Refusal::FirstSlot: text = "The first slot is selected: there is no slot before it."; break;
    case Refusal::LastSlot: text = "The end of the network is selected: there is no slot after it."; break;
    case Refusal::TuneStepLargest: text = "The tune step is at its largest; F9 makes it smaller."; break;
    case Refusal::TuneStepSmallest: text = "The tune step is at its smallest; F7 makes it larger."; break;
  }
  return text + kShortTail;
}

// The transformer is T here but TRF in the help lines; the two spellings are set separately.
std::string ComponentName(const Component& c) {
  switch (c.kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: return CFormat("L%d", c.inductorNumber);
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor: return CFormat("C%d", c.capacitorNumber);
    case Kind::SeriesResistor: case Kind::ShuntResistor: return CFormat("R%d", c.resistorNumber);
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub: return CFormat("TL%d", c.lineNumber);
    case Kind::Transformer: return CFormat("T%d", c.transformerNumber);
    // Inductors and capacitors are numbered separately, so the two numbers of a pair can differ,
    // as in L1/C2.
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return CFormat("L%d/C%d", c.inductorNumber, c.capacitorNumber);
    default: return {};
  }
}

std::string EditModeText(const Design& design) {
  const int selected = design.selectedSlot;
  // These tests must come before the array access below. With lastSlot at 3, slots 0 to 2 name a
  // component and slot 3, the end of the network, means append. The last test keeps the index
  // below kSlotCount whatever lastSlot holds.
  if (selected < 0 || selected >= design.lastSlot || selected >= kSlotCount) return "MODE: append";
  const std::string name = ComponentName(design.components[static_cast<std::size_t>(selected)]);
  return design.insertMode ? "MODE: insert before " + name : "MODE: replace " + name;
}

// The number is padded to at least three characters, so 5 gives two blanks before the digit; the
// doubled %% prints one percent sign.
std::string TunePromptText(double tunePercent) { return CFormat("TUNE: %3.3g%%    ", tunePercent); }

bool IncreaseTunePercent(double& tunePercent) {
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused as well and stays unchanged.
  if (!(tunePercent < kTunePercentCeiling)) return false;
  tunePercent *= kTuneFactor;
  return true;
}

bool DecreaseTunePercent(double& tunePercent) {
  if (!(tunePercent > kTunePercentFloor)) return false;
  tunePercent /= kTuneFactor;
  return true;
}

// The unit is an argument of its own and not read from a design, so a caller can name one that no
// design has in force.
std::string FrequencyPromptText(bool lower, int unit, bool withColon) {
  const std::string name = Name(FrequencyUnitName(unit));
  if (lower) {
    return withColon ? CFormat("Lower Freq (%s):", name.c_str()) : CFormat("Lower Freq (%s)", name.c_str());
  }
  return withColon ? CFormat("Upper Freq (%s):", name.c_str()) : CFormat("Upper Freq (%s)", name.c_str());
}

}  // namespace kestrand
