#include "files/folder_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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
    FolderLock lock;
    EXPECT_FALSE(FolderIsFree("."));
  }
  EXPECT_TRUE(FolderIsFree("."));
  // No lock file: the folder holds only what the test made.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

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
    EXPECT_TRUE(FolderIsFree("."));
  }
}

}  // namespace
