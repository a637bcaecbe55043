#pragma once
// An exclusive lock on the working folder, so that runs of other processes
// in the same folder wait for each other instead of sharing their scratch
// files. Where the folder cannot be locked, nothing is held and the caller
// goes on unlocked, as it would without the lock.
#include <chrono>

namespace numchart {

// How long a run waits for another one in its folder before it gives up.
inline constexpr std::chrono::seconds FolderWaitLimit{10};
// How often the waiting one looks again.
inline constexpr std::chrono::milliseconds FolderWaitTick{10};

// What the one who waits does meanwhile, and the clock it waits by.
class FolderWait {
 public:
  virtual ~FolderWait() = default;
  // Called at every look that finds the folder locked, with the time
  // waited so far: a program says that it waits, a window repaints.
  virtual void WaitingForFolder(std::chrono::milliseconds waited) { (void)waited; }
  virtual std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }
};

class FolderLock {
 public:
  // Waits while another process holds the lock, at most FolderWaitLimit.
  // One checked operation; throws IoError(folder, system error text) when
  // locking fails for any other reason than a folder or file system that
  // cannot be locked, and IoError(folder, FolderBusyText, EWOULDBLOCK) when
  // the wait is over.
  explicit FolderLock(FolderWait& wait);
  FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  void Unlock();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

inline constexpr const char* FolderBusyText = "another run in this folder did not end within 10 seconds";
static_assert(FolderWaitLimit == std::chrono::seconds(10), "FolderBusyText names the limit");

}  // namespace numchart
