// files/file_bytes.h: the whole contents of a file the program reads as text, with a limit on
// its size so that no file is ever taken into memory unbounded.
#pragma once
#include <cstddef>
#include <string>

namespace kestrand {

enum class FileBytesResult { Read, CannotRead, TooLarge };

// A descriptor of the regular file name opened for reading, or -1: a file that cannot be opened,
// a directory, a device or a pipe (opened without waiting for a writer). The caller closes it.
int OpenRegularFile(const std::string& name);

// The bytes of the regular file name, at most limit of them. A directory, a device or a pipe
// cannot be read (a pipe is opened without waiting for a writer); a file of more than limit bytes
// gives TooLarge. bytes is changed only on Read.
FileBytesResult ReadFileBytes(const std::string& name, std::size_t limit, std::string& bytes);

}  // namespace kestrand
