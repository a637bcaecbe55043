/*
 * Tests FolderLock from both sides: the lock is taken on the working folder, and FolderIsFree or
 * an OutsideLock plays the other party. The plain constructor is tried with staged errors, and the
 * one that takes a FolderWait runs on a fake clock, so the waiting test does not depend on real
 * time. A fault left armed would reach the next test, so TearDown resets file_faults.
 */
#include "files/folder_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "files/file_faults.h"
#include "files/io_error.h"
#include "support/lock_probe.h"
#include "support/scratch_dir.h"

using namespace numchart;
using namespace numchart::testing_support;
namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
 protected:
  void TearDown() override { file_faults::Reset(); }
  ScratchDir dir;
};

TEST_F(FolderLockTest, HoldsTheWorkingFolderAloneUntilUnlockedOrGone) {
  // Shows that the lock covers only the working folder; it is also the single entry counted at the
  // end.
  fs::create_directory("other");
  {
    FolderLock lock;
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(FolderIsFree("."));
    EXPECT_TRUE(FolderIsFree("other"));
    lock.Unlock();
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(FolderIsFree("."));
  }
  {
    // No Unlock here: leaving the block must free the folder through the destructor.
    FolderLock lock;
    EXPECT_FALSE(FolderIsFree("."));
  }
  EXPECT_TRUE(FolderIsFree("."));
  // No lock file: the folder holds only what the test made.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// In the first five cases the program goes on without a lock, so held() must be false although
// nothing was thrown. The last three must come out as an IoError that names the full path of the
// folder.
TEST_F(FolderLockTest, AFolderThatCannotBeLockedIsNoErrorAndAnyOtherFailureIs) {
  struct Case {
    int err;
    bool goesOn;
  };
  const Case cases[] = {
      {EACCES, true}, {ENOLCK, true}, {EOPNOTSUPP, true}, {EINVAL, true}, {EBADF, true},
      {EIO, false},   {EMFILE, false}, {ENOMEM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.err));
    // Makes the first file operation of the constructor fail with this error.
    file_faults::Arm(1, c.err);
    try {
      FolderLock lock;
      EXPECT_TRUE(c.goesOn);
      EXPECT_FALSE(lock.held());
    } catch (const IoError& e) {
      EXPECT_FALSE(c.goesOn);
      EXPECT_EQ(e.fileName(), fs::current_path().string());
      EXPECT_EQ(e.osText(), std::strerror(c.err));
    }
    file_faults::Disarm();
    // Neither way of failing may leave the folder locked.
    EXPECT_TRUE(FolderIsFree("."));
  }
}

// A waiter on a clock that moves one second at every look.
class SteppingWait : public FolderWait {
 public:
  // The first look gives the start and each later one adds a second, so one look too many in the
  // waiting loop would show as a gap in the recorded waits.
  std::chrono::steady_clock::time_point Now() override { return start_ + std::chrono::seconds(looks_++); }
  void WaitingForFolder(std::chrono::milliseconds waited) override {
    waits.push_back(waited.count());
    if (onWait) onWait(waited);
  }
  std::vector<long long> waits;
  std::function<void(std::chrono::milliseconds)> onWait;

 private:
  std::chrono::steady_clock::time_point start_;
  int looks_ = 0;
};

TEST_F(FolderLockTest, WaitsTellingTheWaiterUntilTheOtherLetsGoOrTheLimitIsReached) {
  {
    OutsideLock other;
    SteppingWait wait;
    // Lets go during the third call, so the next attempt gets the lock and no fourth wait is
    // recorded.
    wait.onWait = [&](std::chrono::milliseconds waited) {
      if (waited >= std::chrono::seconds(3)) other.Release();
    };
    FolderLock lock(wait);
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(wait.waits, (std::vector<long long>{1000, 2000, 3000}));
  }
  OutsideLock other;
  SteppingWait wait;
  try {
    FolderLock lock(wait);
    // Unlike FAIL, this does not leave the test, so the checks after the catch still run.
    ADD_FAILURE() << "no error after the limit";
  } catch (const IoError& e) {
    EXPECT_EQ(e.errorNumber(), EWOULDBLOCK);
    EXPECT_EQ(e.osText(), FolderBusyText);
    EXPECT_EQ(e.fileName(), fs::current_path().string());
  }
  // The last call reports 9 seconds; the error then comes in place of a call for the tenth.
  EXPECT_EQ(wait.waits, (std::vector<long long>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}));
  EXPECT_FALSE(FolderIsFree("."));  // still the other's
  other.Release();
  EXPECT_TRUE(FolderIsFree("."));
}

}  // namespace
