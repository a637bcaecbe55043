#pragma once
// A reader on a FIFO, there before any writer comes (a writer that finds no
// reader is refused), reading in a thread of its own until the writer closes.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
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

// A reader that comes to a FIFO only when its writer is still waiting after
// a bound: a writer that should have been refused at once, but waits in
// open(2) for a reader, is let through, so that its test fails at its checks
// instead of hanging. Came() says whether it had to.
class LateReader {
 public:
  explicit LateReader(const std::string& path, std::chrono::seconds after = std::chrono::seconds(10))
      : thread_([this, path, after] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (stopped_.wait_for(lock, after, [this] { return stop_; })) return;
          came_ = true;
          lock.unlock();
          // Non-blocking, so that it never waits itself; then, once the
          // writer is there (a bounded wait), blocking reads until it closes.
          const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd < 0) return;
          ::fcntl(fd, F_SETFL, 0);
          pollfd wait{fd, POLLIN, 0};
          ::poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(after).count()));
          char block[4096];
          while (::read(fd, block, sizeof block) > 0) {
          }
          ::close(fd);
        }) {}
  LateReader(const LateReader&) = delete;
  LateReader& operator=(const LateReader&) = delete;
  ~LateReader() { Stop(); }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    stopped_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  bool Came() {
    std::lock_guard<std::mutex> lock(mutex_);
    return came_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stop_ = false;
  bool came_ = false;
  std::thread thread_;  // last: it uses the members above
};

}  // namespace numchart::testing_support
