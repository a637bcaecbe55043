#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "run/calculation_run.h"
#include "files/io_error.h"
#include "run/test_host.h"
#include "files/file_faults.h"
#include "files/scratch_file.h"
#include "sheet/sheet.h"
#include "support/fifo_reader.h"
#include "support/lock_probe.h"
#include "support/plant.h"
#include "support/scratch_dir.h"
#include "support/small_disk.h"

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

// A FIFO under a scratch file's name ends the run at once with the
// input/output error, whether or not something reads it, and stays a FIFO:
// the run never waits for a reader, nor hands one its Sheet. Should it wait,
// a late reader lets it go on, and the test fails instead of hanging.
TEST_F(RunFailureTest, AFifoUnderAScratchFileNameIsAnErrorNeverAWait) {
  for (const char* name : kScratchFiles) {
    for (bool read : {false, true}) {
      SCOPED_TRACE(std::string(name) + (read ? ", read" : ", unread"));
      ASSERT_EQ(::mkfifo(name, 0666), 0);
      std::optional<FifoReader> reader;
      if (read) reader.emplace(name);
      LateReader late(name);
      TestHost host("29", "12", "1975");
      try {
        RunCalculation(host);
        ADD_FAILURE() << "no error";
      } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), name);
        EXPECT_EQ(e.errorNumber(), EIO);
      }
      late.Stop();
      EXPECT_FALSE(late.Came()) << "the run waited for a reader";
      if (reader) {
        EXPECT_EQ(reader->Finish(), "");
      }
      EXPECT_TRUE(fs::is_fifo(name));
      EXPECT_NE(host.events.back(), "show");
      fs::remove(name);
      CleanRun();
    }
  }
}

TEST_F(RunFailureTest, TheRunHoldsItsFolderFromTheFirstScratchFileToTheLastEvenWhenItFails) {
  const std::string expected = CleanRun();
  TestHost host("29", "12", "1975");
  bool lockedWhileDrawing = false;
  host.onDraw = [&](Working&) { lockedWhileDrawing = !FolderIsFree("."); };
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

// In a working folder that is sticky and others may write, as /tmp, a FIFO
// or a file that another user planted under a scratch file's name is refused
// with "Permission denied" and left as it was: the file is not emptied, and
// the FIFO's reader gets nothing. A device node is the input/output error
// and stays a device. Made by their owners (setpriv); each row runs in a
// child as its caller.
TEST(RunScratchAsRoot, PlantedFilesAndDevicesUnderAScratchFileNameAreLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files as other users and device nodes";
  ScratchDir dir;
  ASSERT_EQ(::chmod(".", 01777), 0);
  constexpr uid_t kRoot = 0, kNobody = 65534, kOther = 12345;
  enum class Kind { PlantedFile, PlantedFifo, Device };
  struct Case {
    const char* why;
    Kind kind;
    uid_t caller, owner;
    int err;
  };
  const Case cases[] = {
      {"nobody's file, caller root", Kind::PlantedFile, kRoot, kNobody, EACCES},
      {"another's file, caller nobody", Kind::PlantedFile, kNobody, kOther, EACCES},
      {"nobody's FIFO, caller root", Kind::PlantedFifo, kRoot, kNobody, EACCES},
      {"another's FIFO, caller nobody", Kind::PlantedFifo, kNobody, kOther, EACCES},
      {"root's null device, caller root", Kind::Device, kRoot, kRoot, EIO},
  };
  for (const char* name : kScratchFiles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.why);
      if (c.kind == Kind::Device) {
        ASSERT_EQ(::mknod(name, S_IFCHR | 0666, ::makedev(1, 3)), 0);
      } else {
        ASSERT_TRUE(PlantAs(c.owner, c.kind == Kind::PlantedFifo ? Planted::Fifo : Planted::File, name));
      }
      std::optional<FifoReader> reader;
      if (c.kind == Kind::PlantedFifo) reader.emplace(name);
      std::string text;
      const int status = RunInChild(
          [&](std::string& out) {
            if (c.caller != kRoot && (::setgid(c.caller) != 0 || ::setuid(c.caller) != 0)) return 3;
            TestHost host("29", "12", "1975");
            try {
              RunCalculation(host);
              return 0;
            } catch (const IoError& e) {
              out = e.what();
              return 1;
            }
          },
          &text);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(text, std::string(name) + ": " + std::strerror(c.err));
      struct stat after;
      ASSERT_EQ(::lstat(name, &after), 0);
      EXPECT_EQ(after.st_uid, c.owner);
      switch (c.kind) {
        case Kind::PlantedFile:
          EXPECT_TRUE(S_ISREG(after.st_mode));
          EXPECT_EQ(ReadWholeFile(name), "old");
          break;
        case Kind::PlantedFifo:
          EXPECT_TRUE(S_ISFIFO(after.st_mode));
          EXPECT_EQ(reader->Finish(), "");
          break;
        case Kind::Device:
          EXPECT_TRUE(S_ISCHR(after.st_mode));
          break;
      }
      std::vector<fs::path> left(fs::directory_iterator("."), fs::directory_iterator());
      for (const fs::path& entry : left) fs::remove(entry);
    }
  }
}

}  // namespace
