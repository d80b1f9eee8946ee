// files/file_bytes.cpp: reading a whole file through the system calls, checked at every step.
#include "files/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kestrand {

int OpenRegularFile(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

FileBytesResult ReadFileBytes(const std::string& name, std::size_t limit, std::string& bytes) {
  const int fd = OpenRegularFile(name);
  if (fd < 0) return FileBytesResult::CannotRead;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    return FileBytesResult::CannotRead;
  }
  // The size the system reports is only a first check: the file may grow while it is read.
  if (static_cast<unsigned long long>(info.st_size) > limit) {
    close(fd);
    return FileBytesResult::TooLarge;
  }
  std::string read;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return FileBytesResult::CannotRead;
    }
    if (got == 0) break;
    read.append(buffer, static_cast<std::size_t>(got));
    if (read.size() > limit) {
      close(fd);
      return FileBytesResult::TooLarge;
    }
  }
  close(fd);
  bytes = std::move(read);
  return FileBytesResult::Read;
}

}  // namespace kestrand
