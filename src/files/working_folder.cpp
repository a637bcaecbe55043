/*
 * Asks the system for the current folder's name and whether the real user may write there.
 */
#include "files/working_folder.h"

#include <cstdlib>
#include <unistd.h>

namespace numchart {

std::string WorkingFolderName() {
  char* cwd = ::getcwd(nullptr, 0);
  if (cwd == nullptr) return ".";
  std::string name(cwd);
  std::free(cwd);
  return name;
}

bool WorkingFolderWritable() { return ::access(".", W_OK) == 0; }

}  // namespace numchart
