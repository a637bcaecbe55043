#pragma once
// A reader on a FIFO, there before any writer comes (a writer that finds no
// reader is refused), reading in a thread of its own until the writer closes.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace numchart::testing_support {

class FifoReader {
 public:
  explicit FifoReader(const std::string& path)
      : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ < 0) return;
    ::fcntl(fd_, F_SETFL, 0);
    thread_ = std::thread([this] {
      // Without a writer yet a read would end at once; poll waits for one.
      pollfd wait{fd_, POLLIN, 0};
      ::poll(&wait, 1, -1);
      char block[4096];
      for (ssize_t n; (n = ::read(fd_, block, sizeof block)) > 0;) read_.append(block, static_cast<std::size_t>(n));
    });
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;
  ~FifoReader() { Finish(); }

  bool ok() const { return fd_ >= 0; }

  // What came, once the writers are done. Should none have come, a writer
  // of our own that closes at once ends the wait.
  std::string Finish() {
    if (thread_.joinable()) {
      const int poke = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (poke >= 0) ::close(poke);
      thread_.join();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return read_;
  }

 private:
  std::string path_;
  int fd_;
  std::string read_;
  std::thread thread_;
};

}  // namespace numchart::testing_support
