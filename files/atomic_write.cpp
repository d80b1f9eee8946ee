// files/atomic_write.cpp: write beside the target, then rename over it.
#include "files/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace kestrand {
namespace {

// The file a save must replace: the target of a symbolic link rather than the link itself, as
// opening the link for writing would have done.
std::string ResolvedTarget(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) return path;  // a dangling link: let the rename replace it
  std::string target(resolved);
  std::free(resolved);
  return target;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Opens a new file with a name of its own in directory; the name is short so that a target name
// near the file-system limit still leaves room for it.
int CreateTemporary(const std::string& directory, std::string& name) {
  static std::atomic<unsigned> serial{0};
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char leaf[64];
    std::snprintf(leaf, sizeof leaf, ".kestrand-%ld-%u-%08x.tmp", static_cast<long>(getpid()),
                  serial.fetch_add(1), static_cast<unsigned>(entropy()));
    name = (directory == "/" ? std::string() : directory) + "/" + leaf;
    // 0666 before the umask, as any new file the program creates.
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(std::string_view path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string target = ResolvedTarget(std::string(path));
  const std::string directory = DirectoryOf(target);
  // A directory or a missing parent fails here or at the rename; either way before anything of
  // the old file is touched.
  std::string temporary;
  const int fd = CreateTemporary(directory, temporary);
  if (fd < 0) return false;

  bool good = WriteAll(fd, bytes);
  struct stat existing {};
  if (good && stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // Keep the permissions of the file being replaced; failing to is no reason to lose the save.
    (void)fchmod(fd, existing.st_mode & 07777);
  }
  if (good && fsync(fd) != 0) good = false;
  if (close(fd) != 0) good = false;
  if (good && rename(temporary.c_str(), target.c_str()) != 0) good = false;
  if (!good) {
    unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable; the new contents are in place whatever this answers.
  const int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd >= 0) {
    (void)fsync(directoryFd);
    close(directoryFd);
  }
  return true;
}

}  // namespace kestrand
