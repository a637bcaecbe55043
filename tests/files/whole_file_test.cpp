#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include "files/whole_file.h"
#include "files/io_error.h"
#include "files/file_faults.h"
#include "support/fifo_reader.h"
#include "support/plant.h"
#include "support/scratch_dir.h"
#include "support/small_disk.h"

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

std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Writes "new" to path in a child that runs as caller: 0 when written, 1
// with the error's text in *text.
int WriteAs(uid_t caller, const std::string& path, std::string* text) {
  return testing_support::RunInChild(
      [&](std::string& out) {
        if (caller != 0 && (::setgid(caller) != 0 || ::setuid(caller) != 0)) return 3;
        try {
          WriteFileWhole(path, "new", Durability::Flushed);
          return 0;
        } catch (const IoError& e) {
          out = e.what();
          return 1;
        }
      },
      text);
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

// Every step up to the rename keeps the old file. A flushed write's last step
// flushes the folder after the rename: its failure is reported, with the new
// file already in place.
TEST(WholeFile, EveryFailingStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (Durability durability : {Durability::Renamed, Durability::Flushed}) {
    testing_support::ScratchDir dir;
    WriteFileWhole("out.png", "first", durability);
    file_faults::Reset();
    WriteFileWhole("out.png", "first", durability);
    const std::int64_t steps = file_faults::Count();
    // The two flushes are two more steps, and so are the permissions of a replaced file.
    EXPECT_EQ(steps, durability == Durability::Flushed ? 6 : 4);
    const std::size_t descriptors = OpenDescriptors();
    for (std::int64_t n = 1; n <= steps; ++n) {
      SCOPED_TRACE(n);
      file_faults::Arm(n);
      EXPECT_THROW(WriteFileWhole("out.png", "second", durability), IoError);
      file_faults::Disarm();
      const bool afterRename = durability == Durability::Flushed && n == steps;
      EXPECT_EQ(ReadWholeFile("out.png"), afterRename ? "second" : "first");
      EXPECT_EQ(Entries(), std::vector<std::string>{"out.png"});
      EXPECT_EQ(OpenDescriptors(), descriptors);
      if (afterRename) WriteFileWhole("out.png", "first", durability);
    }
    file_faults::Reset();
  }
}

TEST(WholeFile, ALinkToAFileNotYetThereCreatesThatFile) {
  testing_support::ScratchDir dir;
  fs::create_directory("sub");
  const std::string absolute = (dir.path() / "abs.jpg").string();
  struct Case {
    std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
    std::string written;
  };
  const Case cases[] = {
      {{{"link.jpg", "real.jpg"}}, "real.jpg"},
      {{{"link.jpg", "sub/real.jpg"}}, "sub/real.jpg"},
      {{{"sub/link.jpg", "real.jpg"}}, "sub/real.jpg"},  // relative to the link's own folder
      {{{"link.jpg", "second.jpg"}, {"second.jpg", "real.jpg"}}, "real.jpg"},
      {{{"link.jpg", absolute}}, absolute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    for (const auto& [name, to] : c.links) fs::create_symlink(to, name);
    const std::string& path = c.links.front().first;
    WriteFileWhole(path, "new bytes", Durability::Flushed);
    for (const auto& [name, to] : c.links) EXPECT_TRUE(fs::is_symlink(name)) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.written)));
    EXPECT_EQ(ReadWholeFile(path), "new bytes");
    for (const auto& [name, to] : c.links) fs::remove(name);
    fs::remove(c.written);
    EXPECT_EQ(Entries(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(fs::is_empty("sub"));
  }
}

TEST(WholeFile, ALinkIntoAMissingFolderOrALoopIsAnErrorAndStaysALink) {
  testing_support::ScratchDir dir;
  fs::create_symlink("gone/real.jpg", "dangling.jpg");
  fs::create_symlink("loop2.jpg", "loop1.jpg");
  fs::create_symlink("loop1.jpg", "loop2.jpg");
  const std::pair<const char*, int> cases[] = {{"dangling.jpg", ENOENT}, {"loop1.jpg", ELOOP}};
  for (const auto& [path, err] : cases) {
    SCOPED_TRACE(path);
    try {
      WriteFileWhole(path, "new bytes", Durability::Renamed);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.fileName(), path);
      EXPECT_EQ(e.osText(), std::strerror(err));
    }
    EXPECT_TRUE(fs::is_symlink(path));
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling.jpg", "loop1.jpg", "loop2.jpg"}));
}

// What is not a regular file is written into and stays what it was: a null
// device takes the bytes, a full one refuses them, a FIFO hands them to its
// reader, also through a link; a FIFO that nobody reads is an error at once,
// not a wait, and a socket cannot be opened. Nothing else appears in the
// folder. The devices are nodes of this test's own, never the machine's,
// which only root may make: their rows run on the root line.
namespace {

void WritesIntoWhatIsNoFile(bool devices) {
  testing_support::ScratchDir dir;
  if (devices) {
    ASSERT_EQ(::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno);
    ASSERT_EQ(::mknod("full", S_IFCHR | 0666, ::makedev(1, 7)), 0) << std::strerror(errno);
  }
  ASSERT_EQ(::mkfifo("fifo", 0666), 0);
  ASSERT_EQ(::mkfifo("unread", 0666), 0);
  fs::create_symlink("null", "null-link");
  fs::create_symlink("fifo", "fifo-link");
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "socket");
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::vector<std::string> before = Entries();
  struct Case {
    const char* path;
    int err;  // 0 when written
    const char* text;  // the error's text, when not the system's
    bool device;
  };
  const Case cases[] = {
      {"null", 0, nullptr, true},
      {"null-link", 0, nullptr, true},
      {"full", ENOSPC, nullptr, true},
      {"fifo", 0, nullptr, false},
      {"fifo-link", 0, nullptr, false},
      {"unread", ENXIO, "no process reads this FIFO", false},
      {"socket", ENXIO, nullptr, false},
  };
  for (Durability durability : {Durability::Renamed, Durability::Flushed}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path);
      if (c.device && !devices) continue;
      std::optional<testing_support::FifoReader> reader;
      if (std::string(c.path).starts_with("fifo")) reader.emplace("fifo");
      // Should the unread FIFO hold the open, a late reader lets it go on.
      std::optional<testing_support::LateReader> late;
      if (std::string(c.path) == "unread") late.emplace("unread");
      try {
        WriteFileWhole(c.path, "chart bytes", durability);
        EXPECT_EQ(c.err, 0);
      } catch (const IoError& e) {
        EXPECT_EQ(e.errorNumber(), c.err);
        EXPECT_EQ(e.osText(), c.text ? c.text : std::strerror(c.err));
        EXPECT_EQ(e.fileName(), c.path);
      }
      if (late) {
        late->Stop();
        EXPECT_FALSE(late->Came()) << "the write waited for a reader";
      }
      EXPECT_EQ(reader ? reader->Finish() : "chart bytes", "chart bytes");
      EXPECT_EQ(Entries(), before);
      EXPECT_TRUE(fs::is_fifo("fifo") && fs::is_fifo("unread") && fs::is_socket("socket"));
      EXPECT_TRUE(!devices || (fs::is_character_file("null") && fs::is_character_file("full")));
    }
  }
  ::close(socket);
}

}  // namespace

TEST(WholeFile, AFifoIsWrittenIntoAndNeverReplaced) { WritesIntoWhatIsNoFile(false); }

TEST(WholeFileAsRoot, ADeviceOrAFifoIsWrittenIntoAndNeverReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make device nodes";
  WritesIntoWhatIsNoFile(true);
}

// The kernel's protected-symlinks rule: in a sticky folder that others may
// write, a link is followed only when the caller or the folder's owner owns
// it. A refused link is "Permission denied" and the file it names stays as
// it was. Each row runs in a child as its caller; the file the link names
// lives in an open folder, so that only the link decides.
TEST(WholeFileAsRoot, APlantedLinkInASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders to other users";
  testing_support::ScratchDir dir;
  ASSERT_EQ(::chmod(".", 0755), 0);
  fs::create_directory("open");
  ASSERT_EQ(::chmod("open", 0777), 0);
  constexpr uid_t kRoot = 0, kNobody = 65534, kOther = 12345;
  struct Case {
    const char* why;
    uid_t caller;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool followed;
  };
  const Case cases[] = {
      {"another's link in root's /tmp", kRoot, 01777, kRoot, kNobody, false},
      {"another's link, caller nobody", kNobody, 01777, kRoot, kOther, false},
      {"the caller's own link", kRoot, 01777, kRoot, kRoot, true},
      {"nobody's own link", kNobody, 01777, kRoot, kNobody, true},
      {"the folder owner's link", kRoot, 01777, kNobody, kNobody, true},
      {"the folder owner's link, caller nobody", kNobody, 01777, kRoot, kRoot, true},
      {"not sticky", kRoot, 00777, kRoot, kNobody, true},
      {"sticky, others may not write", kRoot, 01775, kRoot, kNobody, true},
  };
  for (bool throughASafeLink : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.why) + (throughASafeLink ? ", reached through a safe link" : ""));
      fs::create_directory("shared");
      ASSERT_EQ(::chown("shared", c.folderOwner, 0), 0);
      ASSERT_EQ(::chmod("shared", c.folderMode), 0);
      WriteWholeFile("open/chart.jpg", "old");
      ASSERT_EQ(::chmod("open/chart.jpg", 0666), 0);
      fs::create_symlink("../open/chart.jpg", "shared/chart.jpg");
      ASSERT_EQ(::lchown("shared/chart.jpg", c.linkOwner, 0), 0);
      fs::create_symlink("shared/chart.jpg", "safe.jpg");
      const std::string path = throughASafeLink ? "safe.jpg" : "shared/chart.jpg";
      std::string text;
      const int status = WriteAs(c.caller, path, &text);
      EXPECT_EQ(status, c.followed ? 0 : 1) << text;
      EXPECT_EQ(text, c.followed ? "" : path + ": " + std::strerror(EACCES));
      EXPECT_EQ(ReadWholeFile("open/chart.jpg"), c.followed ? "new" : "old");
      EXPECT_EQ(Entries(), (std::vector<std::string>{"open", "safe.jpg", "shared"}));
      fs::remove_all("shared");
      fs::remove_all("open/chart.jpg");
      fs::remove("safe.jpg");
      EXPECT_TRUE(fs::is_empty("open"));
    }
  }
}

// The kernel's protected-FIFOs and protected-regular rules, whatever the
// system's settings: in a sticky folder that others may write, a FIFO or a
// file that belongs to neither the caller nor the folder's owner is refused
// with "Permission denied". Nothing reaches the FIFO's reader, and the file
// keeps its bytes, its mode and its owner. The files are made by their
// owners (setpriv); each row runs in a child as its caller.
TEST(WholeFileAsRoot, APlantedFifoOrFileInASharedStickyFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files and folders as other users";
  using testing_support::Planted;
  testing_support::ScratchDir dir;
  ASSERT_EQ(::chmod(".", 0755), 0);
  constexpr uid_t kRoot = 0, kNobody = 65534, kOther = 12345;
  struct Case {
    const char* why;
    uid_t caller;
    mode_t folderMode;
    uid_t folderOwner, fileOwner;
    int fifoErr, fileErr;  // 0 when written
  };
  const Case cases[] = {
      {"another's in root's /tmp", kRoot, 01777, kRoot, kNobody, EACCES, EACCES},
      {"another's, caller nobody", kNobody, 01777, kRoot, kOther, EACCES, EACCES},
      {"the caller's own", kRoot, 01777, kRoot, kRoot, 0, 0},
      {"nobody's own", kNobody, 01777, kRoot, kNobody, 0, 0},
      {"the folder owner's", kRoot, 01777, kNobody, kNobody, 0, 0},
      // Not planted; but the sticky folder keeps nobody from replacing root's file.
      {"the folder owner's, caller nobody", kNobody, 01777, kRoot, kRoot, 0, EPERM},
      {"not sticky", kRoot, 00777, kRoot, kNobody, 0, 0},
      {"sticky, others may not write", kRoot, 01775, kRoot, kNobody, 0, 0},
  };
  for (Planted kind : {Planted::Fifo, Planted::File}) {
    for (bool throughASafeLink : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kind == Planted::Fifo ? "a FIFO, " : "a file, ") + c.why +
                     (throughASafeLink ? ", reached through a safe link" : ""));
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", c.folderOwner, 0), 0);
        ASSERT_EQ(::chmod("shared", c.folderMode | 0002), 0);  // open while the planter plants
        ASSERT_TRUE(testing_support::PlantAs(c.fileOwner, kind, "shared/chart.jpg"));
        ASSERT_EQ(::chmod("shared", c.folderMode), 0);
        fs::create_symlink("shared/chart.jpg", "safe.jpg");
        const std::string path = throughASafeLink ? "safe.jpg" : "shared/chart.jpg";
        std::optional<testing_support::FifoReader> reader;
        if (kind == Planted::Fifo) reader.emplace("shared/chart.jpg");
        std::string text;
        const int status = WriteAs(c.caller, path, &text);
        const int err = kind == Planted::Fifo ? c.fifoErr : c.fileErr;
        EXPECT_EQ(status, err != 0 ? 1 : 0) << text;
        EXPECT_EQ(text, err != 0 ? path + ": " + std::strerror(err) : "");
        struct stat after;
        ASSERT_EQ(::lstat("shared/chart.jpg", &after), 0);
        if (kind == Planted::Fifo) {
          EXPECT_EQ(reader->Finish(), err != 0 ? "" : "new");
          EXPECT_TRUE(S_ISFIFO(after.st_mode));
        } else {
          EXPECT_EQ(ReadWholeFile("shared/chart.jpg"), err != 0 ? "old" : "new");
          if (err != 0) {
            EXPECT_EQ(after.st_uid, c.fileOwner);
            EXPECT_EQ(after.st_mode & 07777, 0666u);
          }
        }
        EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1);
        fs::remove_all("shared");
        fs::remove("safe.jpg");
        EXPECT_TRUE(fs::is_empty("."));
      }
    }
  }
}
