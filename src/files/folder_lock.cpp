#include "files/folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <sys/file.h>
#include <unistd.h>

#include "files/file_faults.h"
#include "files/io_error.h"
#include "files/working_folder.h"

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

// Takes the lock on fd, looking again every tick while another process
// holds it. 0, EWOULDBLOCK when the wait is over, or the error of flock.
int LockWaiting(int fd, FolderWait& wait) {
  const auto start = wait.Now();
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(wait.Now() - start);
    if (waited >= FolderWaitLimit) return EWOULDBLOCK;
    wait.WaitingForFolder(waited);
    std::this_thread::sleep_for(FolderWaitTick);
  }
  return 0;
}

FolderWait& Quietly() {
  static FolderWait quiet;
  return quiet;
}

}  // namespace

FolderLock::FolderLock() : FolderLock(Quietly()) {}

FolderLock::FolderLock(FolderWait& wait) {
  int err = file_faults::Injected();
  int fd = -1;
  if (err == 0) {
    // The folder itself: a lock file would be one more file in it.
    fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) err = errno;
  }
  if (fd >= 0) {
    if (const int locked = LockWaiting(fd, wait); locked != 0) {
      err = locked;
      ::close(fd);
      fd = -1;
    }
  }
  if (err == EWOULDBLOCK) throw IoError(WorkingFolderName(), FolderBusyText, EWOULDBLOCK);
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
