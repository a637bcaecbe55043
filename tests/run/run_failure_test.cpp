#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "run/calculation_run.h"
#include "files/io_error.h"
#include "run/test_host.h"
#include "files/file_faults.h"
#include "files/scratch_file.h"
#include "sheet/sheet.h"
#include "support/lock_probe.h"
#include "support/scratch_dir.h"

using namespace numchart;
using namespace numchart::testing_support;
namespace fs = std::filesystem;

namespace {

class RunFailureTest : public ::testing::Test {
 protected:
  void TearDown() override { file_faults::Reset(); }

  // A clean run of the example date; returns the finished Sheet.
  std::string CleanRun() {
    TestHost host("29", "12", "1975");
    RunCalculation(host);
    EXPECT_EQ(host.events.back(), "show");
    for (const char* name : kScratchFiles) EXPECT_FALSE(FileExists(name)) << name;
    return std::string(SheetContent());
  }

  ScratchDir dir;
};

TEST_F(RunFailureTest, DirectoryWhereNoFileCanBeCreatedStopsTheRunAtItsFirstFile) {
  const fs::path gone = dir.path() / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);  // the working directory no longer exists: even root cannot create files in it
  TestHost host("29", "12", "1975");
  try {
    RunCalculation(host);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.fileName(), NameFileName);
    EXPECT_EQ(e.osText(), std::strerror(ENOENT));
    EXPECT_EQ(e.errorNumber(), ENOENT);
  }
  EXPECT_EQ(host.events, std::vector<std::string>{"reset"});  // neither drawn nor switched

  fs::current_path(dir.path());
  CleanRun();
}

struct LinkCase {
  const char* name;
  bool targetExists;
};

TEST_F(RunFailureTest, PlantedLinkFailsWithTheInputOutputErrorAndLeavesItsTargetAlone) {
  const LinkCase cases[] = {
      {"vydata.123", true}, {"vydata.123", false}, {"hodina.dat", true},
      {"hodina.dat", false}, {"os.123", true},     {"os.123", false},
  };
  const fs::path target = dir.path() / "target";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.targetExists ? " -> file" : " -> nothing"));
    fs::remove(target);
    if (c.targetExists) WriteWholeFile(target.string(), "precious");
    fs::create_symlink(target, c.name);
    TestHost host("29", "12", "1975");
    try {
      RunCalculation(host);
      FAIL() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.fileName(), c.name);
      EXPECT_EQ(e.osText(), std::strerror(EIO));
      EXPECT_EQ(e.errorNumber(), EIO);
    }
    EXPECT_EQ(FileExists(target.string()), c.targetExists);
    if (c.targetExists) {
      EXPECT_EQ(ReadWholeFile(target.string()), "precious");
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.name)));
    fs::remove(c.name);
    CleanRun();
  }
}

TEST_F(RunFailureTest, TheRunHoldsItsFolderFromTheFirstScratchFileToTheLastEvenWhenItFails) {
  const std::string expected = CleanRun();
  TestHost host("29", "12", "1975");
  bool lockedWhileDrawing = false;
  host.onDraw = [&] { lockedWhileDrawing = !FolderIsFree("."); };
  RunCalculation(host);
  EXPECT_TRUE(lockedWhileDrawing);
  EXPECT_TRUE(FolderIsFree("."));

  // The first file operation of the run is the lock, the second creates the
  // first scratch file, and from the third on scratch files are left behind.
  for (std::int64_t n : {1, 2, 3, 200}) {
    SCOPED_TRACE(n);
    file_faults::Arm(n);
    TestHost failing("29", "12", "1975");
    EXPECT_THROW(RunCalculation(failing), IoError);
    file_faults::Disarm();
    EXPECT_EQ(FileExists(NameFileName), n >= 3);
    EXPECT_TRUE(FolderIsFree("."));
    EXPECT_EQ(CleanRun(), expected);
  }
}

TEST_F(RunFailureTest, AFolderThatCannotBeLockedRunsAsWithoutTheLock) {
  const std::string expected = CleanRun();
  for (int err : {EACCES, ENOLCK, EOPNOTSUPP, EINVAL, EBADF}) {
    SCOPED_TRACE(std::strerror(err));
    file_faults::Arm(1, err);
    EXPECT_EQ(CleanRun(), expected);
    file_faults::Disarm();
  }
}

TEST_F(RunFailureTest, EveryFailingFileOperationEndsTheRunAndTheNextRunCompletes) {
  file_faults::Reset();
  const std::string expected = CleanRun();
  const std::int64_t operations = file_faults::Count();
  ASSERT_GT(operations, 100);
  for (std::int64_t n = 1; n <= operations; ++n) {
    SCOPED_TRACE(n);
    file_faults::Arm(n);
    TestHost host("29", "12", "1975");
    try {
      RunCalculation(host);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.osText(), std::strerror(EIO));
      EXPECT_EQ(e.errorNumber(), EIO);
    }
    file_faults::Disarm();
    EXPECT_NE(host.events.back(), "show");
    ASSERT_EQ(CleanRun(), expected);
  }
}

}  // namespace
