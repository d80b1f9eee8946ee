// files/touchstone_settings.cpp: the Touchstone entries of the settings file, the import of a
// Touchstone load and its reading again when its design is reopened.
#include "files/touchstone_settings.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

#include "design/c_format.h"
#include "files/file_bytes.h"
#include "files/settings_extensions.h"
#include "files/touchstone_reader.h"

namespace kestrand {
namespace {

constexpr char kPathKey[] = "touchstone.path";
constexpr char kSizeKey[] = "touchstone.size";
constexpr char kHashKey[] = "touchstone.hash";
constexpr char kLocusKey[] = "touchstone.locus";
constexpr char kWarningCaption[] = "WARNING";
constexpr char kStandIn[] = "The complex-load table's 15 rows, saved with the design, stand in for it.";

// A whole number in base 10 or 16, digits only, that fits 64 bits.
std::optional<std::uint64_t> ReadUnsigned(std::string_view text, int base) {
  std::uint64_t value = 0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

void Write(const Design& design, ExtensionEntries& entries) {
  if (const TouchstoneLoad* load = design.touchstoneLoad.get()) {
    entries.push_back({kPathKey, load->path});
    entries.push_back({kSizeKey, CFormat("%llu", static_cast<unsigned long long>(load->identity.size))});
    entries.push_back({kHashKey, CFormat("%016llx", static_cast<unsigned long long>(load->identity.hash))});
  }
  if (design.showLoadLocus != 0) entries.push_back({kLocusKey, "1"});
}

void Clear(Design& design) {
  design.touchstoneLoad.reset();
  design.showLoadLocus = 0;
}

// The entries of the file come one at a time; each makes a new reference with its field set, the
// points following only when ReopenTouchstoneLoad has read the file.
bool Read(const ExtensionEntry& entry, Design& design) {
  if (entry.key == kLocusKey) {
    design.showLoadLocus = entry.value == "1" ? 1 : 0;
    return true;
  }
  if (entry.key != kPathKey && entry.key != kSizeKey && entry.key != kHashKey) return false;
  auto reference = std::make_shared<TouchstoneLoad>(design.touchstoneLoad ? *design.touchstoneLoad
                                                                          : TouchstoneLoad{});
  if (entry.key == kPathKey) {
    reference->path = entry.value;
  } else if (const std::optional<std::uint64_t> number = ReadUnsigned(entry.value, entry.key == kSizeKey ? 10 : 16)) {
    (entry.key == kSizeKey ? reference->identity.size : reference->identity.hash) = *number;
  }
  design.touchstoneLoad = std::move(reference);
  return true;
}

}  // namespace

SettingsExtension TouchstoneSettingsExtension() { return {Write, Clear, Read}; }

FileResult ImportTouchstoneLoad(std::string_view path, std::shared_ptr<const TouchstoneLoad>& load,
                                std::vector<std::string>& warnings) {
  TouchstoneContents contents;
  const FileResult read = ReadTouchstone(path, contents);
  if (!read.ok) return read;
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), ignored);
  if (absolute.empty()) absolute = std::filesystem::path(path);
  auto imported = std::make_shared<TouchstoneLoad>();
  imported->load = std::move(contents.load);
  imported->path = absolute.lexically_normal().string();
  imported->identity = contents.identity;
  load = std::move(imported);
  warnings = std::move(contents.warnings);
  return {};
}

FileResult ReopenTouchstoneLoad(Design& design) {
  if (!design.touchstoneLoad) return {};
  const TouchstoneLoad reference = *design.touchstoneLoad;
  design.touchstoneLoad.reset();
  if (reference.path.empty()) return {};  // an entry that names no file has nothing to reopen
  const std::string named = "The Touchstone file\n" + reference.path + "\n";
  std::string bytes;
  switch (ReadFileBytes(reference.path, kTouchstoneSizeLimit, bytes)) {
    case FileBytesResult::CannotRead:
      return {true, named + "is missing or cannot be read. " + kStandIn, kWarningCaption};
    case FileBytesResult::TooLarge:  // no file imported was this large: bytes stays empty
    case FileBytesResult::Read: break;
  }
  if (bytes.empty() || IdentityOf(bytes) != reference.identity) {
    return {true, named + "has changed since it was imported. " + kStandIn +
                      " Import the file again to use it as it is now.",
            kWarningCaption};
  }
  TouchstoneContents contents;
  if (const FileResult parsed = ParseTouchstone(bytes, reference.path, contents); !parsed.ok) {
    return {true, parsed.message + "\n" + kStandIn, kWarningCaption};
  }
  auto reopened = std::make_shared<TouchstoneLoad>(reference);
  reopened->load = std::move(contents.load);
  design.touchstoneLoad = std::move(reopened);
  return {};
}

}  // namespace kestrand
