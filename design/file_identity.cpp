// design/file_identity.cpp: size and FNV-1a hash of a file's bytes.
#include "design/file_identity.h"

namespace kestrand {

FileIdentity IdentityOf(std::string_view bytes) {
  constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash = kOffsetBasis;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= kPrime;
  }
  return FileIdentity{bytes.size(), hash};
}

}  // namespace kestrand
