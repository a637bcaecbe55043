// Saving against real file-system faults: a full disk, a file-size limit
// and a folder the user may not write to. The old file always survives
// whole, and no partial JPEG or temporary file is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/export/jpeg_writer.h"
#include "files/io_error.h"
#include "chart/qt/background_image.h"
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

// Saves in a child process prepared by `setup`; returns the error text of
// the IoError, "saved" when the save went through, or what else happened.
std::string SaveInChild(const std::function<bool()>& setup, const std::string& path) {
  std::string text;
  const int status = testing_support::RunInChild(
      [&](std::string& out) {
        if (!setup()) return 3;
        try {
          SaveJpeg(BackgroundImage(), path);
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

TEST(SaveJpegOnDisk, AFullDiskKeepsTheOldFileAndLeavesNoPartialOrTemporaryFile) {
  testing_support::SmallDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
  const std::string target = (disk.path() / "chart.jpg").string();
  const std::string filler = (disk.path() / "filler").string();
  const QByteArray jpeg = EncodeJpeg(BackgroundImage());
  const off_t spare = (jpeg.size() / 2) & ~off_t{4095};  // room for half the picture
  ASSERT_GE(spare, 4096);

  WriteWholeFile(target, kOldPicture);
  disk.FillLeaving(filler, spare);
  try {
    SaveJpeg(BackgroundImage(), target);
    FAIL() << "saved on a full disk";
  } catch (const IoError& e) {
    EXPECT_EQ(e.fileName(), target);
    EXPECT_EQ(e.osText(), std::strerror(ENOSPC));
    EXPECT_EQ(e.errorNumber(), ENOSPC);
  }
  EXPECT_EQ(ReadWholeFile(target), kOldPicture);
  EXPECT_EQ(Entries(disk.path()), (std::vector<std::string>{"chart.jpg", "filler"}));

  fs::remove(filler);  // room again: the same save now goes through
  SaveJpeg(BackgroundImage(), target);
  EXPECT_EQ(ReadWholeFile(target), jpeg.toStdString());
  EXPECT_EQ(Entries(disk.path()), std::vector<std::string>{"chart.jpg"});
}

TEST(SaveJpegOnDisk, AFileSizeLimitKeepsTheOldFile) {
  testing_support::ScratchDir dir;
  const std::string target = (dir.path() / "chart.jpg").string();
  WriteWholeFile(target, kOldPicture);
  EXPECT_EQ(SaveInChild([] { return testing_support::LimitFileSize(4096); }, target), std::strerror(EFBIG));
  EXPECT_EQ(ReadWholeFile(target), kOldPicture);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"chart.jpg"});
}

TEST(SaveJpegOnDisk, AFolderWithoutWritePermissionKeepsTheOldFile) {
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
  EXPECT_EQ(ReadWholeFile(fresh), EncodeJpeg(BackgroundImage()).toStdString());
}

}  // namespace
}  // namespace numchart
