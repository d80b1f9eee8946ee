// files/touchstone_reader.cpp: the Touchstone reader, one line at a time, every rejection named
// with its line.
#include "files/touchstone_reader.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "design/c_format.h"
#include "design/constants.h"
#include "files/file_bytes.h"

namespace kestrand {
namespace {

constexpr const char* kCaption = "ERROR";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShownTokenLength = 32;  // longer tokens are cut in messages
constexpr int kTwoPortNumbers = 9;             // a two-port data line: the frequency and 4 pairs

enum class Parameter { S, Y, Z };
enum class Format { DB, MA, RI };

struct Options {
  double hertzPerUnit = 1e9;
  Parameter parameter = Parameter::S;
  Format format = Format::MA;
  double reference = 50.0;  // ohms
};

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// A token as a message shows it: quoted, cut when long, bytes outside printable ASCII as \xNN.
std::string Shown(std::string_view token) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < token.size() && i < kShownTokenLength; ++i) {
    const unsigned char c = static_cast<unsigned char>(token[i]);
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      shown += CFormat("\\x%02X", c);
    }
  }
  if (token.size() > kShownTokenLength) shown += "...";
  return shown + "\"";
}

std::string_view LeafName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The blank-separated tokens of text into tokens, whose storage is kept from line to line.
void SplitTokens(std::string_view text, std::vector<std::string_view>& tokens) {
  tokens.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) tokens.push_back(text.substr(start, at - start));
  }
}

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  SplitTokens(text, tokens);
  return tokens;
}

// A keyword's name as compared: upper case, runs of blanks as one space.
std::string KeywordName(std::string_view inside) {
  std::string name;
  for (const std::string_view word : Tokens(inside)) {
    if (!name.empty()) name += ' ';
    name += Upper(word);
  }
  return name;
}

// The port count that a version 1 name ending in ".sNp" (or .yNp, .zNp, .gNp, .hNp) gives.
std::optional<long> PortsOfName(std::string_view path) {
  const std::string leaf = Upper(LeafName(path));
  const std::size_t dot = leaf.find_last_of('.');
  if (dot == std::string::npos || leaf.size() < dot + 4 || leaf.back() != 'P') return std::nullopt;
  if (std::string_view("SYZGH").find(leaf[dot + 1]) == std::string_view::npos) return std::nullopt;
  const std::string_view digits = std::string_view(leaf).substr(dot + 2, leaf.size() - dot - 3);
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  long ports = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    ports = ports * 10 + (c - '0');
  }
  return ports;
}

// magnitude at angleDegrees, exact at whole quarter turns.
Impedance PolarDegrees(double magnitude, double angleDegrees) {
  int quadrant = 0;
  const double rest = std::remquo(angleDegrees, 90.0, &quadrant) * (std::numbers::pi / 180.0);
  const double c = std::cos(rest);
  const double s = std::sin(rest);
  switch (quadrant & 3) {
    case 0: return {magnitude * c, magnitude * s};
    case 1: return {-magnitude * s, magnitude * c};
    case 2: return {-magnitude * c, -magnitude * s};
    default: return {magnitude * s, -magnitude * c};
  }
}

// A whole count written as digits only.
std::optional<long long> Count(std::string_view token) {
  if (token.empty() || token.size() > 12) return std::nullopt;
  long long value = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

class Parser {
 public:
  Parser(std::string_view bytes, std::string_view path)
      : bytes_(bytes), path_(path), name_(LeafName(path)) {
    if (bytes_.starts_with(kByteOrderMark)) bytes_.remove_prefix(kByteOrderMark.size());
  }

  // Reads the whole file; false with error_ set on the first fault.
  bool Run();

  MeasuredLoad& load() { return load_; }
  std::vector<std::string>& warnings() { return warnings_; }
  const std::string& error() const { return error_; }

 private:
  struct Keyword {
    std::string name;       // as KeywordName gives it, to compare
    std::string_view text;  // between the brackets, as written, for messages
    std::string_view rest;  // after the closing bracket
  };

  bool NextLine(std::string_view& content);
  bool Fail(const std::string& what) {
    error_ = At(line_) + what + ".";
    return false;
  }
  void Warn(const std::string& what) { warnings_.push_back(At(line_) + what + "."); }
  std::string At(long line) const { return std::string(name_) + CFormat(", line %ld: ", line); }

  bool OptionLine(std::string_view content);
  bool DataLine(std::string_view content);
  bool KeywordLine(const Keyword& keyword);
  bool ReferenceValues(const std::vector<std::string_view>& tokens);
  std::optional<double> Number(std::string_view token);
  bool EndOfFile();

  std::string_view bytes_;
  std::string_view path_;
  std::string_view name_;
  std::size_t position_ = 0;
  long line_ = 0;

  Options options_;
  bool optionLineSeen_ = false;
  bool versionTwo_ = false;
  bool firstContent_ = true;
  // Version 2 state.
  bool portsSeen_ = false;
  std::optional<long long> declaredFrequencies_;
  bool referenceSeen_ = false;
  std::optional<double> keywordReference_;  // [Reference], which overrides the option line's R
  bool referencePending_ = false;  // [Reference] without its value on its own line
  bool matrixFormatSeen_ = false;
  bool inInformation_ = false;
  bool inNetworkData_ = false;
  bool networkDataSeen_ = false;
  bool ended_ = false;

  MeasuredLoad load_;
  std::vector<std::string_view> dataTokens_;
  std::string_view lastFrequencyToken_;
  long lastFrequencyLine_ = 0;
  std::vector<std::string> warnings_;
  std::string error_;
};

// The next line without its comment and surrounding blanks; false at the end of the bytes.
bool Parser::NextLine(std::string_view& content) {
  if (position_ >= bytes_.size()) return false;
  std::size_t end = position_;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  std::string_view line = bytes_.substr(position_, end - position_);
  position_ = end;
  if (position_ < bytes_.size()) {
    const bool crlf = bytes_[position_] == '\r' && position_ + 1 < bytes_.size() &&
                      bytes_[position_ + 1] == '\n';
    position_ += crlf ? 2 : 1;
  }
  ++line_;
  const std::size_t comment = line.find('!');
  if (comment != std::string_view::npos) line = line.substr(0, comment);
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  content = line;
  return true;
}

std::optional<double> Parser::Number(std::string_view token) {
  const std::optional<double> value = ReadDecimalNumber(token);
  if (!value) {
    const std::string upper = Upper(token.substr(token.starts_with('+') || token.starts_with('-') ? 1 : 0));
    if (upper == "INF" || upper == "INFINITY" || upper == "NAN") {
      Fail(Shown(token) + " is not a finite number");
    } else {
      Fail(Shown(token) + " is not a number");
    }
    return std::nullopt;
  }
  if (!std::isfinite(*value)) {
    Fail(Shown(token) + " is not a finite number");
    return std::nullopt;
  }
  return value;
}

bool Parser::OptionLine(std::string_view content) {
  if (optionLineSeen_) {
    Warn("a second option line is ignored");
    return true;
  }
  if (!load_.frequencyHz.empty()) return Fail("the option line comes after data; it must come before them");
  optionLineSeen_ = true;
  const std::vector<std::string_view> tokens = Tokens(content.substr(1));
  bool unitSeen = false, parameterSeen = false, formatSeen = false, referenceSeen = false;
  auto once = [&](bool& seen, const char* what, std::string_view token) {
    if (seen) return Fail(CFormat("the option line gives the %s twice (%s)", what, Shown(token).c_str()));
    seen = true;
    return true;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    const std::string upper = Upper(token);
    if (upper == "HZ" || upper == "KHZ" || upper == "MHZ" || upper == "GHZ") {
      if (!once(unitSeen, "frequency unit", token)) return false;
      options_.hertzPerUnit = upper == "HZ" ? 1.0 : upper == "KHZ" ? 1e3 : upper == "MHZ" ? 1e6 : 1e9;
    } else if (upper == "S" || upper == "Y" || upper == "Z") {
      if (!once(parameterSeen, "parameter", token)) return false;
      options_.parameter = upper == "S" ? Parameter::S : upper == "Y" ? Parameter::Y : Parameter::Z;
    } else if (upper == "H" || upper == "G") {
      return Fail(Shown(token) + " parameters describe two-ports; a load needs S, Y or Z");
    } else if (upper == "DB" || upper == "MA" || upper == "RI") {
      if (!once(formatSeen, "format", token)) return false;
      options_.format = upper == "DB" ? Format::DB : upper == "MA" ? Format::MA : Format::RI;
    } else if (upper == "R") {
      if (!once(referenceSeen, "reference R", token)) return false;
      if (i + 1 >= tokens.size()) return Fail("R needs the reference impedance after it");
      const std::optional<double> r = Number(tokens[++i]);
      if (!r) return false;
      if (!(*r > 0.0)) return Fail("R must be above 0, not " + Shown(tokens[i]));
      options_.reference = *r;
    } else {
      return Fail(Shown(token) +
                  " is not an option (Hz, kHz, MHz, GHz; S, Y, Z; DB, MA, RI; R and a number)");
    }
  }
  return true;
}

bool Parser::DataLine(std::string_view content) {
  if (versionTwo_ && !inNetworkData_) return Fail("data must stand between [Network Data] and [End]");
  if (load_.frequencyHz.empty()) {
    if (!versionTwo_) {
      if (const std::optional<long> ports = PortsOfName(path_); ports && *ports != 1) {
        return Fail(CFormat("the file's name gives %ld ports; a load must be a one-port file", *ports));
      }
    }
    if (!optionLineSeen_) Warn("there is no option line before the data; GHz S MA R 50 are taken");
  }
  if (declaredFrequencies_ && static_cast<long long>(load_.frequencyHz.size()) >= *declaredFrequencies_) {
    return Fail(CFormat("more data lines than the %lld of [Number of Frequencies]", *declaredFrequencies_));
  }
  std::vector<std::string_view>& tokens = dataTokens_;
  SplitTokens(content, tokens);
  double numbers[3] = {};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::optional<double> value = Number(tokens[i]);
    if (!value) return false;
    if (i < 3) numbers[i] = *value;
  }
  if (tokens.size() == kTwoPortNumbers) {
    return Fail("the line holds 9 numbers, as two-port data do; a load must be a one-port file");
  }
  if (tokens.size() != 3) {
    return Fail(CFormat("a one-port data line holds 3 numbers (the frequency and two values), this one %zu",
                        tokens.size()));
  }
  const double written = numbers[0];
  const double a = numbers[1];
  const double b = numbers[2];
  const double frequency = written * options_.hertzPerUnit;
  if (written < 0.0) return Fail("the frequency " + Shown(tokens[0]) + " is below 0");
  if (!std::isfinite(frequency)) return Fail("the frequency " + Shown(tokens[0]) + " is too large");
  if (!load_.frequencyHz.empty() && !(frequency > load_.frequencyHz.back())) {
    return Fail(CFormat("the frequency %s does not rise above %s on line %ld", Shown(tokens[0]).c_str(),
                        Shown(lastFrequencyToken_).c_str(), lastFrequencyLine_));
  }

  Impedance value;
  switch (options_.format) {
    case Format::RI: value = Impedance(a, b); break;
    case Format::MA: value = PolarDegrees(a, b); break;
    case Format::DB: value = PolarDegrees(std::pow(10.0, a / 20.0), b); break;
  }
  if (!std::isfinite(value.real()) || !std::isfinite(value.imag())) {
    return Fail("the values are too large to be held");
  }
  const double r = keywordReference_.value_or(options_.reference);
  const Impedance open(kInfiniteResistance, 0.0);
  Impedance z;
  switch (options_.parameter) {
    case Parameter::S: z = value == Impedance(1.0, 0.0) ? open : r * (1.0 + value) / (1.0 - value); break;
    case Parameter::Z: z = versionTwo_ ? value : value * r; break;
    case Parameter::Y: {
      const Impedance y = versionTwo_ ? value : value / r;
      z = y == Impedance(0.0, 0.0) ? open : 1.0 / y;
      break;
    }
  }
  // A reflection a rounding away from 1, or an admittance a rounding away from 0, is open too.
  if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) z = open;
  load_.frequencyHz.push_back(frequency);
  load_.impedance.push_back(z);
  lastFrequencyToken_ = tokens[0];
  lastFrequencyLine_ = line_;
  return true;
}

bool Parser::ReferenceValues(const std::vector<std::string_view>& tokens) {
  if (tokens.size() != 1) {
    return Fail(CFormat("[Reference] gives %zu reference impedances; a one-port file has one", tokens.size()));
  }
  const std::optional<double> r = Number(tokens[0]);
  if (!r) return false;
  if (!(*r > 0.0)) return Fail("the reference impedance must be above 0, not " + Shown(tokens[0]));
  keywordReference_ = *r;
  return true;
}

bool Parser::KeywordLine(const Keyword& keyword) {
  const std::string& name = keyword.name;
  const std::vector<std::string_view> arguments = Tokens(keyword.rest);
  if (name == "VERSION") {
    if (versionTwo_) return Fail("[Version] appears twice");
    return Fail("[Version] must be the first line that is not a comment");
  }
  if (!versionTwo_) {
    return Fail("[" + std::string(keyword.text) + "] belongs to version 2 files, and this one does not begin with [Version]");
  }
  if (inInformation_) {
    if (name == "END INFORMATION") inInformation_ = false;
    return true;
  }
  const std::string shown = "[" + std::string(keyword.text) + "]";
  if (inNetworkData_ && name != "END") return Fail(shown + " stands among the data; only [End] may follow them");
  auto once = [&](bool& seen) {
    if (seen) return Fail(shown + " appears twice");
    seen = true;
    return true;
  };
  if (name == "NUMBER OF PORTS") {
    if (!once(portsSeen_)) return false;
    const std::optional<long long> ports = arguments.size() == 1 ? Count(arguments[0]) : std::nullopt;
    if (!ports || *ports < 1) return Fail("[Number of Ports] needs a port count");
    if (*ports != 1) return Fail(CFormat("the file describes %lld ports; a load must be a one-port file", *ports));
    return true;
  }
  if (name == "NUMBER OF FREQUENCIES") {
    if (declaredFrequencies_) return Fail(shown + " appears twice");
    const std::optional<long long> count = arguments.size() == 1 ? Count(arguments[0]) : std::nullopt;
    if (!count || *count < 1) return Fail("[Number of Frequencies] needs a count of 1 or more");
    declaredFrequencies_ = *count;
    return true;
  }
  if (name == "REFERENCE") {
    if (!once(referenceSeen_)) return false;
    if (arguments.empty()) {
      referencePending_ = true;
      return true;
    }
    return ReferenceValues(arguments);
  }
  if (name == "MATRIX FORMAT") {
    if (!once(matrixFormatSeen_)) return false;
    const std::string format = arguments.size() == 1 ? Upper(arguments[0]) : std::string();
    // With one port the full, lower and upper matrices are all the same single value.
    if (format != "FULL" && format != "LOWER" && format != "UPPER") {
      return Fail("[Matrix Format] must be Full, Lower or Upper");
    }
    return true;
  }
  if (name == "BEGIN INFORMATION") {
    inInformation_ = true;
    return true;
  }
  if (name == "MIXED-MODE ORDER") return Fail("mixed-mode data need more than one port; a load has one");
  if (name == "NOISE DATA" || name == "NUMBER OF NOISE FREQUENCIES") {
    return Fail("noise data belong to two-port files; a load has one port");
  }
  if (name == "TWO-PORT DATA ORDER") {
    Warn("[Two-Port Data Order] means nothing in a one-port file and is ignored");
    return true;
  }
  if (name == "NETWORK DATA") {
    if (networkDataSeen_) return Fail("[Network Data] appears twice");
    if (!portsSeen_) return Fail("[Network Data] needs [Number of Ports] before it");
    if (!declaredFrequencies_) return Fail("[Network Data] needs [Number of Frequencies] before it");
    networkDataSeen_ = true;
    inNetworkData_ = true;
    return true;
  }
  if (name == "END") {
    if (!networkDataSeen_) return Fail("[End] comes before [Network Data]");
    inNetworkData_ = false;
    ended_ = true;
    return true;
  }
  Warn(shown + " is not a keyword this program knows, and is ignored");
  return true;
}

bool Parser::EndOfFile() {
  if (line_ == 0) line_ = 1;  // an empty file is reported at its first line
  if (inInformation_) return Fail("the file ends inside [Begin Information]");
  if (versionTwo_ && !networkDataSeen_) return Fail("the file ends without [Network Data]");
  if (load_.frequencyHz.empty()) return Fail("the file ends without any data");
  if (declaredFrequencies_ && static_cast<long long>(load_.frequencyHz.size()) != *declaredFrequencies_) {
    return Fail(CFormat("the file holds %zu frequencies where [Number of Frequencies] gives %lld",
                        load_.frequencyHz.size(), *declaredFrequencies_));
  }
  if (versionTwo_ && !ended_) Warn("the file ends without [End]");
  return true;
}

bool Parser::Run() {
  std::string_view content;
  while (!ended_ && NextLine(content)) {
    if (content.empty()) continue;
    const bool first = firstContent_;
    firstContent_ = false;
    if (content.front() == '[') {
      const std::size_t close = content.find(']');
      if (close == std::string_view::npos) return Fail("the keyword " + Shown(content) + " has no closing ']'");
      const std::string_view inside = content.substr(1, close - 1);
      const Keyword keyword{KeywordName(inside), inside, content.substr(close + 1)};
      if (referencePending_) return Fail("[Reference] needs the reference impedance");
      if (inInformation_ && keyword.name != "END INFORMATION") continue;
      if (first && keyword.name == "VERSION") {
        const std::vector<std::string_view> arguments = Tokens(keyword.rest);
        const std::optional<double> version =
            arguments.size() == 1 ? ReadDecimalNumber(arguments[0]) : std::nullopt;
        if (!version || (*version != 2.0 && *version != 2.1)) {
          return Fail("[Version] must be 2.0 or 2.1, not " +
                      Shown(arguments.empty() ? std::string_view() : arguments[0]));
        }
        versionTwo_ = true;
        continue;
      }
      if (!KeywordLine(keyword)) return false;
      continue;
    }
    if (inInformation_) continue;
    if (referencePending_) {
      referencePending_ = false;
      if (content.front() == '#' || !ReferenceValues(Tokens(content))) {
        return content.front() == '#' ? Fail("[Reference] needs the reference impedance") : false;
      }
      continue;
    }
    if (content.front() == '#') {
      if (versionTwo_ && networkDataSeen_ && !optionLineSeen_) {
        return Fail("the option line comes after [Network Data]; it must come before");
      }
      if (!OptionLine(content)) return false;
      continue;
    }
    if (!DataLine(content)) return false;
  }
  return EndOfFile();
}

}  // namespace

FileResult ParseTouchstone(std::string_view bytes, std::string_view path, TouchstoneContents& contents) {
  Parser parser(bytes, path);
  if (!parser.Run()) return FileFailure(parser.error(), kCaption);
  contents.load = std::move(parser.load());
  contents.warnings = std::move(parser.warnings());
  contents.identity = IdentityOf(bytes);
  return {};
}

FileResult ReadTouchstone(std::string_view path, TouchstoneContents& contents) {
  const std::string name(LeafName(path));
  std::string bytes;
  switch (ReadFileBytes(std::string(path), kTouchstoneSizeLimit, bytes)) {
    case FileBytesResult::CannotRead: return FileFailure(name + ": the file cannot be opened.", kCaption);
    case FileBytesResult::TooLarge: return FileFailure(name + ": the file is larger than 16 MiB.", kCaption);
    case FileBytesResult::Read: break;
  }
  return ParseTouchstone(bytes, path, contents);
}

}  // namespace kestrand
