// Saving a chart file as the window does: written whole, and in place of the
// old file only once all of it is on the disk. Every file operation failing
// in turn, an encoder failure, and real file-system faults: a full disk, a
// file-size limit and a folder the user may not write to. The old file
// always survives whole, and no partial file or temporary file is left.
#include "app/export/chart_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/export/encode_error.h"
#include "app/export/encode_faults.h"
#include "files/file_faults.h"
#include "files/io_error.h"
#include "support/fifo_reader.h"
#include "support/plant.h"
#include "support/scratch_dir.h"
#include "support/small_disk.h"

namespace numchart {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::WriteWholeFile;

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SaveChartFileTest : public ::testing::Test {
 protected:
  void TearDown() override { file_faults::Reset(); }
  testing_support::ScratchDir scratch;
  const fs::path dir = scratch.path();
  const std::string target = (dir / "chart.jpg").string();
  const ChartImage chart;
  const std::string jpeg = EncodeChart(chart, ChartFormat::Jpeg).toStdString();
};

TEST_F(SaveChartFileTest, WritesTheEncodedBytesAndReplacesAnExistingFile) {
  SaveChartFile(chart, ChartFormat::Jpeg, target);
  EXPECT_EQ(ReadWholeFile(target), jpeg);

  WriteWholeFile(target, "old picture");
  SaveChartFile(chart, ChartFormat::Jpeg, target);
  EXPECT_EQ(ReadWholeFile(target), jpeg);
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"chart.jpg"});
}

// The last step flushes the folder after the rename: its failure is reported
// with the new picture already in place.
TEST_F(SaveChartFileTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
  WriteWholeFile(target, "old picture");  // counted as a save that replaces a file, as every one below
  file_faults::Reset();
  SaveChartFile(chart, ChartFormat::Jpeg, target);
  const std::int64_t steps = file_faults::Count();
  ASSERT_GE(steps, 3);  // open, write, commit at least

  for (std::int64_t n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    WriteWholeFile(target, "old picture");
    file_faults::Arm(n);
    try {
      SaveChartFile(chart, ChartFormat::Jpeg, target);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.fileName(), target);
      EXPECT_FALSE(e.osText().empty());
    }
    file_faults::Disarm();
    EXPECT_EQ(ReadWholeFile(target), n == steps ? jpeg : "old picture");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"chart.jpg"});
  }
}

TEST_F(SaveChartFileTest, AnEncoderFailureLeavesTheOldFileAndNoTemporaryFile) {
  WriteWholeFile(target, "old picture");
  encode_faults::Arm(2);
  EXPECT_THROW(SaveChartFile(chart, ChartFormat::Jpeg, target), EncodeError);
  encode_faults::Reset();
  EXPECT_EQ(ReadWholeFile(target), "old picture");
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"chart.jpg"});
}

TEST_F(SaveChartFileTest, AnUnusableFolderOrTargetIsAnIoErrorNamingTheFile) {
  WriteWholeFile((dir / "plain").string(), "x");
  fs::create_directory(dir / "folder");
  struct Case { std::string path; const char* osText; int errorNumber; };
  const Case cases[] = {
      {(dir / "gone" / "chart.jpg").string(), "No such file or directory", ENOENT},
      {(dir / "plain" / "chart.jpg").string(), "Not a directory", ENOTDIR},
      {(dir / "folder").string(), "Is a directory", EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      SaveChartFile(chart, ChartFormat::Jpeg, c.path);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.fileName(), c.path);
      EXPECT_EQ(e.osText(), c.osText);
      EXPECT_EQ(e.errorNumber(), c.errorNumber);
    }
  }
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

// Saves in a child process prepared by `setup`; returns the error text of
// the IoError, "saved" when the save went through, or what else happened.
std::string SaveInChild(const std::function<bool()>& setup, const std::string& path) {
  std::string text;
  const int status = testing_support::RunInChild(
      [&](std::string& out) {
        if (!setup()) return 3;
        try {
          SaveChartFile(ChartImage(), ChartFormat::Jpeg, path);
          out = "saved";
          return 0;
        } catch (const IoError& e) {
          out = e.osText();
          return e.fileName() == path ? 1 : 2;
        }
      },
      &text);
  return status <= 1 ? text : "status " + std::to_string(status) + ": " + text;
}

const std::string kOldPicture(3000, 'o');

TEST(SaveChartFileOnDiskAsRoot, AFullDiskKeepsTheOldFileAndLeavesNoPartialOrTemporaryFile) {
  testing_support::SmallDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  const std::string target = (disk.path() / "chart.jpg").string();
  const std::string filler = (disk.path() / "filler").string();
  const QByteArray jpeg = EncodeChart(ChartImage(), ChartFormat::Jpeg);
  const off_t spare = (jpeg.size() / 2) & ~off_t{4095};  // room for half the picture
  ASSERT_GE(spare, 4096);

  WriteWholeFile(target, kOldPicture);
  disk.FillLeaving(filler, spare);
  try {
    SaveChartFile(ChartImage(), ChartFormat::Jpeg, target);
    FAIL() << "saved on a full disk";
  } catch (const IoError& e) {
    EXPECT_EQ(e.fileName(), target);
    EXPECT_EQ(e.osText(), std::strerror(ENOSPC));
    EXPECT_EQ(e.errorNumber(), ENOSPC);
  }
  EXPECT_EQ(ReadWholeFile(target), kOldPicture);
  EXPECT_EQ(Entries(disk.path()), (std::vector<std::string>{"chart.jpg", "filler"}));

  fs::remove(filler);  // room again: the same save now goes through
  SaveChartFile(ChartImage(), ChartFormat::Jpeg, target);
  EXPECT_EQ(ReadWholeFile(target), jpeg.toStdString());
  EXPECT_EQ(Entries(disk.path()), std::vector<std::string>{"chart.jpg"});
}

TEST(SaveChartFileOnDisk, AFileSizeLimitKeepsTheOldFile) {
  testing_support::ScratchDir dir;
  const std::string target = (dir.path() / "chart.jpg").string();
  WriteWholeFile(target, kOldPicture);
  EXPECT_EQ(SaveInChild([] { return testing_support::LimitFileSize(4096); }, target), std::strerror(EFBIG));
  EXPECT_EQ(ReadWholeFile(target), kOldPicture);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"chart.jpg"});
}

TEST(SaveChartFileOnDisk, AFolderWithoutWritePermissionKeepsTheOldFile) {
  testing_support::ScratchDir dir;
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
  const std::string target = (folder / "chart.jpg").string();
  const std::string fresh = (folder / "new.jpg").string();
  WriteWholeFile(target, kOldPicture);
  // The old file itself is writable by all: only the folder says no.
  fs::permissions(target, fs::perms::all);

  for (const std::string& path : {target, fresh}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(SaveInChild(testing_support::BecomeNobody, path), std::strerror(EACCES));
  }
  EXPECT_EQ(ReadWholeFile(target), kOldPicture);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"chart.jpg"});

  // The same user saves fine where it may write.
  fs::permissions(folder, fs::perms::all);
  EXPECT_EQ(SaveInChild(testing_support::BecomeNobody, fresh), "saved");
  EXPECT_EQ(ReadWholeFile(fresh), EncodeChart(ChartImage(), ChartFormat::Jpeg).toStdString());
}

// The window's save into a shared folder (sticky, everyone may write, as
// /tmp) where another user planted a FIFO or a file under the chosen name:
// "Permission denied", and the FIFO's reader gets nothing, the file keeps
// its bytes. By root (nobody planted it) and by nobody (another user did).
TEST(SaveChartFileAsRoot, AFifoOrAFileThatAnotherUserPlantedIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files as other users and to save as nobody";
  using testing_support::Planted;
  testing_support::ScratchDir dir;
  fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
  const fs::path shared = dir.path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const std::string path = (shared / "chart.jpg").string();
  const struct {
    std::function<bool()> become;
    uid_t planter;
  } savers[] = {{[] { return true; }, 65534}, {testing_support::BecomeNobody, 12345}};
  for (const auto& saver : savers) {
    for (Planted kind : {Planted::Fifo, Planted::File}) {
      SCOPED_TRACE(std::to_string(saver.planter) + (kind == Planted::Fifo ? ": a FIFO" : ": a file"));
      ASSERT_TRUE(testing_support::PlantAs(saver.planter, kind, path));
      std::optional<testing_support::FifoReader> reader;
      if (kind == Planted::Fifo) reader.emplace(path);
      EXPECT_EQ(SaveInChild(saver.become, path), std::strerror(EACCES));
      if (reader) {
        EXPECT_EQ(reader->Finish(), "");
      } else {
        EXPECT_EQ(ReadWholeFile(path), "old");
      }
      EXPECT_EQ(Entries(shared), std::vector<std::string>{"chart.jpg"});
      fs::remove(path);
    }
  }
}

}  // namespace
}  // namespace numchart
