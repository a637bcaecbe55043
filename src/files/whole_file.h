#pragma once
// Writes a file whole or not at all: the bytes go to a temporary file beside
// the target, which is renamed over the target only once everything is
// written. A symbolic link is written through, also one whose file does not
// exist yet (that file is created), unless it was planted in a shared folder
// (files/planted_file.h); a replaced file keeps its permissions. A device, a
// FIFO, a terminal and the file a standard stream is open on are written
// straight into instead, never replaced; a FIFO that nobody reads and a
// socket are errors. A file or a FIFO that another user planted in a shared
// folder is refused ("Permission denied") and left as it is. Every step
// counts for the file-fault seam.
#include <string>
#include <string_view>

namespace numchart {

enum class Durability {
  Renamed,  // the rename alone: the target is old or new, never partial
  Flushed,  // and the new bytes are on the disk before the rename, the folder after it
};

// Throws IoError(path, system error text) when it cannot; the old target and
// no temporary file are left then.
void WriteFileWhole(const std::string& path, std::string_view bytes, Durability durability);

}  // namespace numchart
