#pragma once
// Checked file operations for the scratch files of a run. Every operation
// that can fail throws IoError with the system's error text. Files are never
// opened through a symbolic link. Reads and writes are buffered, but every
// byte goes through unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numchart {

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes silently if still open

  void create(const std::string& name);      // empties an existing file
  void openRead(const std::string& name);
  void openAppend(const std::string& name);
  void write(std::string_view bytes);
  int readByte();                             // -1 at end of file
  bool eof();
  void close();
  bool isOpen() const { return fd_ >= 0; }

 private:
  void open(const std::string& name, int flags);
  void flush();
  bool fill();
  [[noreturn]] void fail(int err);

  int fd_ = -1;
  std::string name_;
  bool writing_ = false;
  std::string wbuf_;
  unsigned char rbuf_[4096];
  std::size_t rpos_ = 0, rlen_ = 0;
  bool rEof_ = false;
};

// Deletes a file; failure is ignored by design.
void DeleteFileQuietly(const std::string& name);

// Fault injection for tests: every checked operation counts one; operation
// number n (from 1) of those counted after Arm(n) fails with EIO.
namespace file_faults {
void Arm(std::int64_t n);
void Disarm();
std::int64_t Count();   // operations counted since the last Arm/Reset
void Reset();
// Called by every checked operation; throws when this one is to fail.
void Check(const std::string& fileName);
}  // namespace file_faults

}  // namespace numchart
