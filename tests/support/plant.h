#pragma once
// Files that another user makes, made by that user: setpriv runs mkfifo or
// the shell under the owner's ids, as a planter in a shared folder would.
#include <sys/types.h>

#include <cstdlib>
#include <string>

namespace numchart::testing_support {

enum class Planted { Fifo, File };

// A FIFO, or a file that holds "old", at path (no quote in it), open to
// everyone (0666) and owned by owner; false when it could not be made.
inline bool PlantAs(uid_t owner, Planted kind, const std::string& path) {
  const std::string make = kind == Planted::Fifo ? "mkfifo -m 666 '" + path + "'"
                                                  : "printf old >'" + path + "' && chmod 666 '" + path + "'";
  const std::string id = std::to_string(owner);
  const std::string command = "setpriv --reuid=" + id + " --regid=" + id + " --clear-groups -- sh -c \"umask 0; " +
                              make + "\"";
  return std::system(command.c_str()) == 0;
}

}  // namespace numchart::testing_support
