// files/export_file.cpp: an export's text written atomically, with the program's message.
#include "files/export_file.h"

#include "files/atomic_write.h"

namespace kestrand {

FileResult WriteExportFile(std::string_view text, std::string_view path) {
  if (!WriteFileAtomically(path, text)) {
    return FileFailure("There was an error creating the file.", "ERROR");
  }
  return {};
}

}  // namespace kestrand
