// files/export_file.h: writing an export (the table text, a Touchstone file) to its file.
#pragma once
#include <string_view>

#include "files/file_result.h"

namespace kestrand {

// Writes text atomically; a file that cannot be created or written gives "There was an error
// creating the file." / "ERROR" and the file that was there stays as it was.
FileResult WriteExportFile(std::string_view text, std::string_view path);

}  // namespace kestrand
