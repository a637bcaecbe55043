#include "files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_faults.h"
#include "files/io_error.h"
#include "files/planted_file.h"
#include "files/write_all.h"

namespace numchart {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a link points to, followed to its end even when that file does not
// exist yet, so that saving through a link writes the file it names.
std::string Resolved(const std::string& path) {
  std::string target = path;
  for (int links = 0; links < 40; ++links) {  // the kernel's own limit
    struct stat link;
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
    if (IsPlanted(target, link.st_uid)) throw IoError(path, EACCES);
    std::string to(static_cast<std::size_t>(link.st_size) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), to.data(), to.size());
    if (n < 0 || static_cast<std::size_t>(n) >= to.size()) return target;  // changed meanwhile: open says what is there
    to.resize(static_cast<std::size_t>(n));
    target = to.front() == '/' ? to : FolderOf(target) + to;
  }
  throw IoError(path, ELOOP);
}

std::string TempNameBeside(const std::string& target) {
  const std::string dir = FolderOf(target);
  const std::string base = target.substr(dir.size());
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx.tmp", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
  return dir + "." + base + suffix;
}

// The temporary file until it is renamed over the target; removed if the
// write fails on the way.
class TempFile {
 public:
  TempFile(const std::string& path, const std::string& target) : path_(path), target_(target) {
    struct stat old;
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    // Replacing it would hand the chart, with the planted file's mode, to its planter.
    if (replacing && S_ISREG(old.st_mode) && IsPlanted(target_, old.st_uid)) Fail(EACCES);
    for (int attempt = 0; fd_ < 0; ++attempt) {
      name_ = TempNameBeside(target_);
      file_faults::Check(path_);
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt == 100)) Fail();
    }
    created_ = true;
    try {
      if (replacing) {
        file_faults::Check(path_);
        if (::fchmod(fd_, old.st_mode & 07777) != 0) Fail();
      }
    } catch (...) {
      Discard();  // no destructor runs for a constructor that throws
      throw;
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() { Discard(); }

  void Write(std::string_view bytes) {
    file_faults::Check(path_);
    const int err = WriteAll(fd_, bytes);
    if (err != 0) Fail(err);
  }

  void Commit(Durability durability) {
    if (durability == Durability::Flushed) {
      file_faults::Check(path_);
      if (::fsync(fd_) != 0) Fail();
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail();
    file_faults::Check(path_);
    if (::rename(name_.c_str(), target_.c_str()) != 0) Fail();
    created_ = false;
    if (durability == Durability::Flushed) FlushFolder();
  }

 private:
  // Closes and removes the temporary file unless it was renamed into place.
  void Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (created_) ::unlink(name_.c_str());
    created_ = false;
  }

  // The rename is on the disk only once the folder's entry is: without this a
  // power cut may bring back the old file or none.
  void FlushFolder() {
    const std::string folder = FolderOf(target_);
    file_faults::Check(path_);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) Fail();
    // A file system that cannot flush a folder (EINVAL) has nothing more to offer.
    const int err = ::fsync(dir) != 0 && errno != EINVAL ? errno : 0;
    ::close(dir);
    if (err != 0) Fail(err);
  }

  [[noreturn]] void Fail(int err = errno) { throw IoError(path_, err); }

  std::string path_;
  std::string target_;
  std::string name_;
  int fd_ = -1;
  bool created_ = false;  // the temporary file exists under name_
};

// The standard stream a file is, when it is one: /dev/stdout, /proc/self/fd/2
// or the terminal, pipe or file they stand for.
int StandardStreamOf(const struct stat& file) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat stream;
    if (::fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino) return fd;
  }
  return -1;
}

[[noreturn]] void Fail(const std::string& path, int err = errno) { throw IoError(path, err); }

void WriteInto(const std::string& path, int fd, std::string_view bytes) {
  file_faults::Check(path);
  if (const int err = WriteAll(fd, bytes); err != 0) Fail(path, err);
}

// A standard stream, a device or a FIFO is written into as it is: replacing
// it would put a regular file in its place (in /dev, for root). A socket
// cannot be opened (ENXIO) and is left as it is too. A FIFO that another
// user planted in a shared folder is refused: its planter would read the
// chart. False when path is a regular file, a folder or nothing yet; target
// is what path's links lead to.
bool WroteIntoExisting(const std::string& path, const std::string& target, std::string_view bytes) {
  struct stat found;
  if (::stat(path.c_str(), &found) != 0 || S_ISDIR(found.st_mode)) return false;
  if (const int stream = StandardStreamOf(found); stream >= 0) {
    WriteInto(path, stream, bytes);
    return true;
  }
  if (S_ISREG(found.st_mode)) return false;
  const auto planted = [&](const struct stat& file) { return S_ISFIFO(file.st_mode) && IsPlanted(target, file.st_uid); };
  if (planted(found)) Fail(path, EACCES);
  file_faults::Check(path);
  // Without O_NONBLOCK a FIFO that nobody reads would hold the open for ever;
  // with it, such a FIFO is ENXIO at once.
  const bool fifo = S_ISFIFO(found.st_mode);
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fifo ? O_NONBLOCK : 0));
  if (fd < 0 && fifo && errno == ENXIO) throw IoError(path, "no process reads this FIFO", ENXIO);
  if (fd < 0) Fail(path);
  struct stat opened;
  if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode)) {  // replaced by a file meanwhile
    ::close(fd);
    return false;
  }
  if (planted(opened)) {  // planted meanwhile
    ::close(fd);
    Fail(path, EACCES);
  }
  // The reader takes its bytes at its own pace: the writes wait for it.
  if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int err = errno;
    ::close(fd);
    Fail(path, err);
  }
  try {
    WriteInto(path, fd, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  file_faults::Check(path);
  if (::close(fd) != 0) Fail(path);
  return true;
}

}  // namespace

void WriteFileWhole(const std::string& path, std::string_view bytes, Durability durability) {
  // Before anything is opened, so that a planted link is refused for a FIFO
  // or a device as for a file.
  const std::string target = Resolved(path);
  if (WroteIntoExisting(path, target, bytes)) return;
  TempFile file(path, target);
  file.Write(bytes);
  file.Commit(durability);
}

}  // namespace numchart
