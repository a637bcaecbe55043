/*
 * Judges a file by its owner, the caller and its folder's mode, answering true when the folder
 * cannot be read by stat.
 */
#include "files/planted_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace numchart {

bool IsPlanted(const std::string& path, uid_t owner) {
  if (owner == ::geteuid()) return false;
  const std::size_t slash = path.rfind('/');
  // The slash stays, so "/a" gives "/" and not an empty path.
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  struct stat dir;
  if (::stat(folder.c_str(), &dir) != 0) return true;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return shared && owner != dir.st_uid;
}

}  // namespace numchart
