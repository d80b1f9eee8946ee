// files/impedance_file.cpp: the impedance file, encoded byte by byte so that it reads the same on
// any machine.
#include "files/impedance_file.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>

#include "files/atomic_write.h"
#include "files/file_bytes.h"

namespace kestrand {
namespace {

constexpr std::uint16_t kImpedanceTag = 6563;
constexpr std::size_t kValueCount = 3 * kComplexLoadRows;
constexpr std::size_t kFileSize = 2 + 8 * kValueCount;  // 362

constexpr const char* kCaption = "ERROR";
constexpr const char* kOpenMessage = "There was an error opening the file.";
constexpr const char* kInvalidMessage = "The selected file does not contain valid impedance data.";

using FileBytes = std::array<unsigned char, kFileSize>;

void PutUint64(FileBytes& bytes, std::size_t at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t GetUint64(const FileBytes& bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// The values of a row in file order.
std::array<double*, 3> RowValues(ComplexLoadRow& row) {
  return {&row.frequencyMHz, &row.resistance, &row.reactance};
}

enum class Fill { Full, Short, CannotRead };

// Reads the first kFileSize bytes of a regular file; whatever follows them is not looked at.
Fill ReadHead(const std::string& name, FileBytes& bytes) {
  const int fd = OpenRegularFile(name);
  if (fd < 0) return Fill::CannotRead;
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return Fill::CannotRead;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  close(fd);
  return have == bytes.size() ? Fill::Full : Fill::Short;
}

}  // namespace

FileResult ReadImpedanceFile(ComplexLoadTable& table, std::string_view path) {
  FileBytes bytes{};
  switch (ReadHead(std::string(path), bytes)) {
    case Fill::CannotRead: return FileFailure(kOpenMessage, kCaption);
    case Fill::Short: return FileFailure(kInvalidMessage, kCaption);
    case Fill::Full: break;
  }
  const std::uint16_t tag = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
  if (tag != kImpedanceTag) return FileFailure(kInvalidMessage, kCaption);
  // A NaN or an infinity would reach every sweep of the complex load: such a file is no table.
  ComplexLoadTable read;
  std::size_t at = 2;
  for (ComplexLoadRow& row : read) {
    for (double* value : RowValues(row)) {
      *value = std::bit_cast<double>(GetUint64(bytes, at));
      if (!std::isfinite(*value)) return FileFailure(kInvalidMessage, kCaption);
      at += 8;
    }
  }
  table = read;
  return {};
}

FileResult WriteImpedanceFile(const ComplexLoadTable& table, std::string_view path) {
  FileBytes bytes{};
  bytes[0] = static_cast<unsigned char>(kImpedanceTag & 0xFF);
  bytes[1] = static_cast<unsigned char>(kImpedanceTag >> 8);
  std::size_t at = 2;
  for (ComplexLoadRow row : table) {
    for (const double* value : RowValues(row)) {
      PutUint64(bytes, at, std::bit_cast<std::uint64_t>(*value));
      at += 8;
    }
  }
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!WriteFileAtomically(path, data)) return FileFailure(kOpenMessage, kCaption);
  return {};
}

}  // namespace kestrand
