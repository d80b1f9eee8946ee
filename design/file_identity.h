// design/file_identity.h: what tells one version of a file's contents from another, so that a
// design can notice that a file it refers to has changed since it was read.
#pragma once
#include <cstdint>
#include <string_view>

namespace kestrand {

// The size and a 64-bit FNV-1a hash of the bytes. Meant to notice an edited or replaced file, not
// to resist one made to collide on purpose.
struct FileIdentity {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(std::string_view bytes);

}  // namespace kestrand
