#pragma once
// The folder a run works in, where its scratch files are made: its name,
// and whether this process may make files there.
#include <string>

namespace numchart {

// The absolute name of the current working folder ("." when it has none).
std::string WorkingFolderName();

// Whether files can be made in the working folder: false for a folder the
// user may not write, or on a read-only file system.
bool WorkingFolderWritable();

}  // namespace numchart
