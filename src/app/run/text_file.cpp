/*
 * Buffers reads and writes over a file descriptor and turns system errors into IoError. Opening
 * resets the buffers and sets the direction; after that only the calls of that direction work, and
 * the others fail with EBADF. Written bytes gather in wbuf_ until flush() sends them, and read
 * bytes are served from rbuf_, which fill() reloads. Opening, write, readByte, eof and close each
 * pass file_faults::Check first, which counts them and may throw in their place.
 */
#include "app/run/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "app/run/io_error.h"

namespace numchart {

namespace file_faults {
namespace {
std::int64_t armedAt = 0;
std::int64_t counted = 0;
}  // namespace
void Arm(std::int64_t n) { armedAt = n; counted = 0; }
void Disarm() { armedAt = 0; }
std::int64_t Count() { return counted; }
void Reset() { counted = 0; armedAt = 0; }
void Check(const std::string& fileName) {
  ++counted;
  // After Arm(3) two operations pass and the third throws; the count then moves past 3, so later
  // ones pass again.
  if (armedAt > 0 && counted == armedAt) throw IoError(fileName, std::strerror(EIO));
}
}  // namespace file_faults

namespace {
std::string ErrorText(int err) {
  // A planted symbolic link is reported as the plain input/output error.
  if (err == ELOOP) err = EIO;
  return std::strerror(err);
}
}  // namespace

// Bytes still in wbuf_ are not written here, so a writer must call close() to keep them.
TextFile::~TextFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TextFile::fail(int err) { throw IoError(name_, ErrorText(err)); }

void TextFile::open(const std::string& name, int flags) {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  name_ = name;
  file_faults::Check(name_);
  const int fd = ::open(name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) fail(errno);
  fd_ = fd;
  wbuf_.clear();
  rpos_ = rlen_ = 0;
  rEof_ = false;
}

void TextFile::create(const std::string& name) {
  open(name, O_WRONLY | O_CREAT | O_TRUNC);
  writing_ = true;
}

void TextFile::openRead(const std::string& name) {
  open(name, O_RDONLY);
  writing_ = false;
}

void TextFile::openAppend(const std::string& name) {
  open(name, O_WRONLY | O_APPEND);
  writing_ = true;
}

void TextFile::write(std::string_view bytes) {
  file_faults::Check(name_);
  if (fd_ < 0 || !writing_) fail(EBADF);
  wbuf_.append(bytes);
  if (wbuf_.size() >= 8192) flush();
}

void TextFile::flush() {
  std::size_t off = 0;
  while (off < wbuf_.size()) {
    // The system may take fewer bytes than offered, so off advances by what was taken and the loop
    // offers the rest.
    const ssize_t n = ::write(fd_, wbuf_.data() + off, wbuf_.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      // Emptied before throwing, so that a later close() does not send the same bytes again.
      wbuf_.clear();
      fail(err);
    }
    off += static_cast<std::size_t>(n);
  }
  wbuf_.clear();
}

// True when the buffer holds a byte, reading the next block when it is empty.
bool TextFile::fill() {
  if (rpos_ < rlen_) return true;
  if (rEof_) return false;
  ssize_t n;
  do {
    n = ::read(fd_, rbuf_, sizeof rbuf_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) fail(errno);
  rpos_ = 0;
  rlen_ = static_cast<std::size_t>(n);
  // A read of zero bytes is the end of the file; the flag spares later calls another read.
  rEof_ = n == 0;
  return !rEof_;
}

int TextFile::readByte() {
  file_faults::Check(name_);
  if (fd_ < 0 || writing_) fail(EBADF);
  return fill() ? rbuf_[rpos_++] : -1;
}

bool TextFile::eof() {
  file_faults::Check(name_);
  if (fd_ < 0 || writing_) fail(EBADF);
  return !fill();
}

void TextFile::close() {
  file_faults::Check(name_);
  if (fd_ < 0) fail(EBADF);
  // When the last flush throws, the descriptor is still closed and fd_ cleared, and the error goes
  // on to the caller.
  const int fd = fd_;
  try {
    if (writing_) flush();
  } catch (...) {
    ::close(fd);
    fd_ = -1;
    throw;
  }
  // Cleared before the descriptor is closed, so the destructor cannot close it a second time if
  // that reports an error.
  fd_ = -1;
  if (::close(fd) != 0) fail(errno);
}

void DeleteFileQuietly(const std::string& name) { ::unlink(name.c_str()); }

}  // namespace numchart
