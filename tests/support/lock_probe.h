#pragma once
// Whether somebody else could lock a folder right now: flock treats every
// open of the folder on its own, so a fresh descriptor in this process is
// refused exactly as another process would be.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace numchart::testing_support {

inline bool FolderIsFree(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// Another process's lock on the working folder, as flock(1) on the folder
// holds it, until released.
class OutsideLock {
 public:
  OutsideLock() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) { ::flock(fd_, LOCK_EX); }
  OutsideLock(const OutsideLock&) = delete;
  OutsideLock& operator=(const OutsideLock&) = delete;
  ~OutsideLock() { Release(); }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace numchart::testing_support
