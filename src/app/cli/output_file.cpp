#include "app/cli/output_file.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/run/io_error.h"

namespace numchart::cli {

namespace {

[[noreturn]] void Fail(const QString& path, int err) { throw IoError(path.toStdString(), std::strerror(err)); }

// A symbolic link is written through: the file it points to is replaced.
std::string Resolved(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat link;
  if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return name.toStdString();
  char* real = ::realpath(name.constData(), nullptr);
  if (real == nullptr) return name.toStdString();
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// A temporary file beside the target, removed unless it was put in place.
// No flush to the disk per file: a batch writes thousands of them, and the
// rename alone already keeps every output whole or old.
class Beside {
 public:
  explicit Beside(const QString& path) : path_(path), target_(Resolved(path)) {
    struct stat old;
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    for (unsigned n = 0; fd_ < 0; ++n) {
      temp_ = target_ + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
      fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || n == 100)) Fail(path_, errno);
    }
    // A replaced file keeps its permissions.
    if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0) Fail(path_, errno);
  }
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;
  ~Beside() {
    if (fd_ >= 0) ::close(fd_);
    if (!placed_) ::unlink(temp_.c_str());
  }

  void Write(const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
      const ssize_t n = ::write(fd_, data, left);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(path_, errno);
      data += n;
      left -= static_cast<std::size_t>(n);
    }
  }

  void PutInPlace() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(path_, errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(path_, errno);
    placed_ = true;
  }

 private:
  QString path_;
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool placed_ = false;
};

}  // namespace

void WriteOutput(const QString& path, const QByteArray& bytes) {
  if (path == QLatin1String("-")) {
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
      throw IoError("standard output", std::strerror(errno));
    }
    return;
  }
  Beside file(path);
  file.Write(bytes);
  file.PutInPlace();
}

}  // namespace numchart::cli
