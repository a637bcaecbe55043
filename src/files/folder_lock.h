#pragma once
// An exclusive lock on the working folder, so that runs of other processes
// in the same folder wait for each other instead of sharing their scratch
// files. Where the folder cannot be locked, nothing is held and the caller
// goes on unlocked, as it would without the lock.
namespace numchart {

class FolderLock {
 public:
  // Waits while another process holds the lock. One checked operation;
  // throws IoError(folder, system error text) when locking fails for any
  // other reason than a folder or file system that cannot be locked.
  FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  void Unlock();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace numchart
