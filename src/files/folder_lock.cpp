#include "files/folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "files/file_faults.h"
#include "files/io_error.h"

namespace numchart {

namespace {

// The errors that mean "no lock here", not "something went wrong".
bool CannotLockHere(int err) {
  switch (err) {
    case EACCES:      // a folder that may be written but not read cannot be opened
    case ENOLCK:      // no lock table (a network file system without a lock service)
    case EOPNOTSUPP:  // a file system without flock
    case EINVAL:
    case EBADF:       // NFS makes flock a write lock, which a folder cannot take
      return true;
    default:
      return false;
  }
}

std::string WorkingFolderName() {
  char* cwd = ::getcwd(nullptr, 0);
  if (cwd == nullptr) return ".";
  std::string name(cwd);
  std::free(cwd);
  return name;
}

}  // namespace

FolderLock::FolderLock() {
  int err = file_faults::Injected();
  int fd = -1;
  if (err == 0) {
    // The folder itself: a lock file would be one more file in it.
    fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) err = errno;
  }
  while (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    err = errno;
    ::close(fd);
    fd = -1;
  }
  if (err != 0 && !CannotLockHere(err)) throw IoError(WorkingFolderName(), err);
  fd_ = fd;
}

FolderLock::~FolderLock() { Unlock(); }

// Closing the descriptor releases the lock.
void FolderLock::Unlock() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace numchart
