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
#include "files/write_all.h"

namespace numchart {

namespace {

// The file a link points to, so that saving over a link replaces that file.
std::string Resolved(const std::string& path) {
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string resolved(real);
  std::free(real);
  return resolved;
}

std::string TempNameBeside(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx.tmp", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
  return dir + "." + base + suffix;
}

// The temporary file until it is renamed over the target; removed if the
// write fails on the way.
class TempFile {
 public:
  explicit TempFile(const std::string& path) : path_(path), target_(Resolved(path)) {
    struct stat old;
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    for (int attempt = 0; fd_ < 0; ++attempt) {
      name_ = TempNameBeside(target_);
      file_faults::Check(path_);
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt == 100)) Fail();
    }
    if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0) Fail();
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !name_.empty()) ::unlink(name_.c_str());
  }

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
    committed_ = true;
  }

 private:
  [[noreturn]] void Fail(int err = errno) { throw IoError(path_, err); }

  std::string path_;
  std::string target_;
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

void WriteFileWhole(const std::string& path, std::string_view bytes, Durability durability) {
  TempFile file(path);
  file.Write(bytes);
  file.Commit(durability);
}

}  // namespace numchart
