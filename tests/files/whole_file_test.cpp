#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "files/whole_file.h"
#include "files/io_error.h"
#include "files/file_faults.h"
#include "support/scratch_dir.h"

using namespace numchart;
using testing_support::ReadWholeFile;
using testing_support::WriteWholeFile;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(WholeFile, ReplacesWhatALinkPointsToAndKeepsItsPermissions) {
  for (Durability durability : {Durability::Renamed, Durability::Flushed}) {
    testing_support::ScratchDir dir;
    WriteWholeFile("real.jpg", "old");
    ASSERT_EQ(::chmod("real.jpg", 0640), 0);
    fs::create_symlink("real.jpg", "link.jpg");

    WriteFileWhole("link.jpg", "new bytes", durability);

    EXPECT_TRUE(fs::is_symlink("link.jpg"));
    EXPECT_EQ(ReadWholeFile("real.jpg"), "new bytes");
    EXPECT_EQ(fs::status("real.jpg").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.jpg", "real.jpg"}));
  }
}

TEST(WholeFile, EveryFailingStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (Durability durability : {Durability::Renamed, Durability::Flushed}) {
    testing_support::ScratchDir dir;
    file_faults::Reset();
    WriteFileWhole("out.png", "first", durability);
    const std::int64_t steps = file_faults::Count();
    // The flush is one more step.
    EXPECT_EQ(steps, durability == Durability::Flushed ? 4 : 3);
    for (std::int64_t n = 1; n <= steps; ++n) {
      SCOPED_TRACE(n);
      file_faults::Arm(n);
      EXPECT_THROW(WriteFileWhole("out.png", "second", durability), IoError);
      file_faults::Disarm();
      EXPECT_EQ(ReadWholeFile("out.png"), "first");
      EXPECT_EQ(Entries(), std::vector<std::string>{"out.png"});
    }
    file_faults::Reset();
  }
}
