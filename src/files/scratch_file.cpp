#include "files/scratch_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_faults.h"
#include "files/io_error.h"
#include "files/planted_file.h"
#include "files/write_all.h"

namespace numchart {

namespace {
// A planted symbolic link, and a FIFO that nobody reads (open's ENXIO under
// O_NONBLOCK), are reported as the plain input/output error.
int Reported(int err) { return err == ELOOP || err == ENXIO ? EIO : err; }

// 0 when the opened file is a scratch file of ours, emptied if flags ask;
// else the error to report. A FIFO or a device would never give the run
// back what it wrote.
int Unfit(const std::string& name, int fd, int flags) {
  struct stat file;
  if (::fstat(fd, &file) != 0) return errno;
  if (IsPlanted(name, file.st_uid)) return EACCES;
  if (!S_ISREG(file.st_mode)) return EIO;
  if ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) return errno;
  return 0;
}
}  // namespace

ScratchFile::~ScratchFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ScratchFile::Fail(int err) { throw IoError(name_, Reported(err)); }

void ScratchFile::Open(const std::string& name, int flags) {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  name_ = name;
  file_faults::Check(name_);
  // O_NONBLOCK: a FIFO under this name must not hold the open until someone
  // comes to its other end (a regular file ignores it). Nothing is emptied before the file is known to
  // be a file of our own.
  const int fd = ::open(name.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) Fail(errno);
  if (const int err = Unfit(name_, fd, flags); err != 0) {
    ::close(fd);
    Fail(err);
  }
  fd_ = fd;
  wbuf_.clear();
  rpos_ = rlen_ = 0;
  rEof_ = false;
}

void ScratchFile::Create(const std::string& name) {
  Open(name, O_WRONLY | O_CREAT | O_TRUNC);
  writing_ = true;
}

void ScratchFile::OpenRead(const std::string& name) {
  Open(name, O_RDONLY);
  writing_ = false;
}

void ScratchFile::OpenAppend(const std::string& name) {
  Open(name, O_WRONLY | O_APPEND);
  writing_ = true;
}

void ScratchFile::Write(std::string_view bytes) {
  file_faults::Check(name_);
  if (fd_ < 0 || !writing_) Fail(EBADF);
  wbuf_.append(bytes);
  if (wbuf_.size() >= 8192) Flush();
}

void ScratchFile::Flush() {
  const int err = WriteAll(fd_, wbuf_);
  wbuf_.clear();
  if (err != 0) Fail(err);
}

// True when the buffer holds a byte, reading the next block when it is empty.
bool ScratchFile::Fill() {
  if (rpos_ < rlen_) return true;
  if (rEof_) return false;
  ssize_t n;
  do {
    n = ::read(fd_, rbuf_, sizeof rbuf_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) Fail(errno);
  rpos_ = 0;
  rlen_ = static_cast<std::size_t>(n);
  rEof_ = n == 0;
  return !rEof_;
}

int ScratchFile::ReadByte() {
  file_faults::Check(name_);
  if (fd_ < 0 || writing_) Fail(EBADF);
  return Fill() ? rbuf_[rpos_++] : -1;
}

bool ScratchFile::Eof() {
  file_faults::Check(name_);
  if (fd_ < 0 || writing_) Fail(EBADF);
  return !Fill();
}

void ScratchFile::Close() {
  file_faults::Check(name_);
  if (fd_ < 0) Fail(EBADF);
  const int fd = fd_;
  try {
    if (writing_) Flush();
  } catch (...) {
    ::close(fd);
    fd_ = -1;
    throw;
  }
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
}

void DeleteFileQuietly(const std::string& name) { ::unlink(name.c_str()); }

}  // namespace numchart
