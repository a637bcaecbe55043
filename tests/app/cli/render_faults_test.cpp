// numchart-render under failing file operations: every operation of a
// run fails in turn in process, and the real program exits with status 1,
// keeps old outputs whole and leaves no scratch file when the disk or the
// folder says no.
#include <QProcess>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/cli/render_job.h"
#include "files/io_error.h"
#include "files/file_faults.h"
#include "support/scratch_dir.h"
#include "support/small_disk.h"

namespace numchart::cli {
namespace {

namespace fs = std::filesystem;
using testing_support::FileExists;
using testing_support::ReadWholeFile;
using testing_support::WriteWholeFile;

// These names have no folder, so the checks look for them in the test process's own working
// folder.
const char* const kScratch[] = {"os.123", "vydata.123", "hodina.dat"};

// The clock is fixed so that charts made at different moments can be compared whole.
RenderRequest Request29121975() { return {"29", "12", "1975", ChartClock{"12:00:00", 2024}, true}; }

TEST(RenderFaults, EveryFailingFileOperationIsAnIoErrorAndTheNextChartIsWhole) {
  testing_support::ScratchDir dir;
  file_faults::Reset();
  // The undisturbed run serves twice: its result is what later charts must equal, and its number
  // of file operations is how many failures there are to try.
  const RenderResult clean = RenderChart(Request29121975());
  const std::int64_t operations = file_faults::Count();
  // With a count of zero the loop would never run and the test would pass without trying anything.
  ASSERT_GT(operations, 0);
  for (std::int64_t n = 1; n <= operations; ++n) {
    SCOPED_TRACE(n);
    file_faults::Arm(n);
    EXPECT_THROW(RenderChart(Request29121975()), IoError);
    // The failure is switched off before the next chart, which must come out whole: a failed run
    // may leave nothing behind that changes or blocks the one after it.
    file_faults::Disarm();
    const RenderResult next = RenderChart(Request29121975());
    EXPECT_EQ(next.sheet, clean.sheet);
    EXPECT_EQ(next.draws, clean.draws);
    EXPECT_TRUE(next.chart.image() == clean.chart.image());
    for (const char* name : kScratch) EXPECT_FALSE(FileExists(name)) << name;
  }
  // The fault counter is shared by the whole process, so it is cleared for the tests that follow.
  file_faults::Reset();
}

struct Outcome {
  int exitCode;
  std::string errors;
  std::string output;
};

// Runs numchart-render in `cwd`, as the user nobody when asked.
Outcome Render(const fs::path& cwd, QStringList arguments, bool asNobody) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(cwd.string()));
  QString program = QStringLiteral(NUMCHART_RENDER_BIN);
  // Root is not held back by permission bits, so the folder tests need another user. The program
  // goes in front of its own arguments first and setpriv's options in front of that, as setpriv
  // takes its options before the command it runs.
  if (asNobody) {
    arguments.prepend(program);
    arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments;
    program = QStringLiteral("setpriv");
  }
  process.start(program, arguments);
  process.waitForFinished(120000);
  // An exit code means nothing after a crash, so -1 stands in for it and matches no status that
  // the tests expect.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString(), process.readAllStandardOutput().toStdString()};
}

// A folder that only root may write to, reachable by everybody.
fs::path LockedFolder(const fs::path& parent) {
  const fs::path folder = parent / "locked";
  fs::create_directory(folder);
  // Others need the execute bit on the parent to pass through it. It is added to the bits already
  // there, while the next call replaces the folder's mode with rwxr-xr-x.
  fs::permissions(parent, fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  return folder;
}

TEST(RenderFaults, AWorkingFolderWithoutWritePermissionExitsWithStatusOne) {
  testing_support::ScratchDir dir;
  const fs::path locked = LockedFolder(dir.path());
  const Outcome o = Render(locked, {"29", "12", "1975", "-o", (dir.path() / "chart.jpg").c_str()}, true);
  EXPECT_EQ(o.exitCode, 1) << o.errors;
  EXPECT_NE(o.errors.find(std::string("vydata.123: ") + std::strerror(EACCES)), std::string::npos) << o.errors;
  EXPECT_FALSE(FileExists((dir.path() / "chart.jpg").string()));
  EXPECT_TRUE(fs::is_empty(locked));
}

TEST(RenderFaults, AWorkingFolderThatCannotBeReadIsUsedWithoutItsLock) {
  testing_support::ScratchDir dir;
  const fs::path writeOnly = dir.path() / "write-only";
  fs::create_directory(writeOnly);
  fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
  // Others may create and reach files here but not list the folder, so opening it for reading
  // fails for nobody.
  fs::permissions(writeOnly, fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec);
  const Outcome o = Render(writeOnly, {"29", "12", "1975", "--sheet", "-"}, true);
  EXPECT_EQ(o.exitCode, 0) << o.errors;
  // The run is given no --now while the request fixes its clock, so the two are equal only if the
  // sheet does not depend on the time.
  EXPECT_EQ(o.output, RenderChart(Request29121975()).sheet);
  EXPECT_TRUE(fs::is_empty(writeOnly));
}

TEST(RenderFaults, AnOutputFolderWithoutWritePermissionKeepsTheOldFile) {
  testing_support::ScratchDir dir;
  const fs::path locked = LockedFolder(dir.path());
  const std::string old = (locked / "chart.jpg").string();
  WriteWholeFile(old, "old picture");
  // The old file is writable by everyone, so writing over it in place would succeed. Only the
  // folder, which takes no new names from nobody, stands in the way.
  fs::permissions(old, fs::perms::all);
  const fs::path work = dir.path() / "work";
  fs::create_directory(work);
  fs::permissions(work, fs::perms::all);
  const Outcome o = Render(work, {"29", "12", "1975", "-o", QString::fromStdString(old)}, true);
  EXPECT_EQ(o.exitCode, 1) << o.errors;
  EXPECT_EQ(ReadWholeFile(old), "old picture");
  // The old picture is the only entry, so no half-written file was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_empty(work));  // the run's scratch files are gone all the same
}

TEST(RenderFaultsAsRoot, AFullDiskKeepsTheOldOutputWhole) {
  testing_support::SmallDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  testing_support::ScratchDir work;
  const std::string old = (disk.path() / "chart.jpg").string();
  WriteWholeFile(old, "old picture");
  // The disk is filled after the old picture is written, so that picture is whole before the space
  // runs out.
  disk.FillLeaving((disk.path() / "filler").string(), 4096);
  const Outcome o = Render(work.path(), {"29", "12", "1975", "-o", QString::fromStdString(old)}, false);
  EXPECT_EQ(o.exitCode, 1) << o.errors;
  EXPECT_NE(o.errors.find("chart.jpg"), std::string::npos) << o.errors;
  EXPECT_EQ(ReadWholeFile(old), "old picture");
  // The two entries are the old picture and the filler.
  EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 2);
  EXPECT_TRUE(fs::is_empty(work.path()));
}

}  // namespace
}  // namespace numchart::cli
