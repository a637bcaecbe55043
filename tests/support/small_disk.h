#pragma once
// Faults of the real file system for the saving tests: a tiny tmpfs that
// can be filled up, and a child process that runs with a file-size limit or
// as an unprivileged user (the tests run as root, who may write anywhere).
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace numchart::testing_support {

// A tmpfs of the given size mounted on a fresh folder; ok() is false where
// the machine does not allow mounting (then the test is skipped).
class SmallDisk {
 public:
  explicit SmallDisk(const char* size = "size=64k") {
    std::string pattern = (std::filesystem::temp_directory_path() / "numchart-disk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool ok() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }

  // Fills the disk with the file name, then gives back `spare` bytes.
  void FillLeaving(const std::string& name, off_t spare) const {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'f');
    off_t size = 0;
    for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
    if (::ftruncate(fd, size > spare ? size - spare : 0) != 0) size = 0;
    ::close(fd);
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

// Runs body in a forked child and returns its exit status (or 128 + signal).
// The body's text, if any, comes back through *text.
inline int RunInChild(const std::function<int(std::string&)>& body, std::string* text = nullptr) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string out;
    const int status = body(out);
    if (!out.empty() && ::write(pipeFds[1], out.data(), out.size()) < 0) ::_exit(120);
    ::_exit(status);
  }
  ::close(pipeFds[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (text) *text = got;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In a child: become the user nobody, with no supplementary groups.
inline bool BecomeNobody() {
  const gid_t none[1] = {};
  return ::setgroups(0, none) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

// In a child: no file may grow past `bytes`; writes beyond fail with EFBIG.
inline bool LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace numchart::testing_support
