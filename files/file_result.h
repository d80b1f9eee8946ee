// files/file_result.h: the outcome of reading or writing one of the program's files.
#pragma once
#include <string>
#include <utility>

namespace kestrand {

// A failure carries the program's own message and caption ("FILE ERROR", "ERROR"); the windows show
// them in a message box, batch mode writes the message to standard error. A success may carry a
// message too, with its caption ("WARNING"): what the user must know of a file that was read all
// the same.
struct FileResult {
  bool ok = true;
  std::string message;
  std::string caption;
};

inline FileResult FileFailure(std::string message, std::string caption) {
  return FileResult{false, std::move(message), std::move(caption)};
}

}  // namespace kestrand
