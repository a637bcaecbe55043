#pragma once
// Checked file operations for the scratch files of a run. Every operation
// that can fail throws IoError with the system's error text. Files are never
// opened through a symbolic link, nor when they are not regular files (a
// FIFO, a device) or were planted by another user in a shared folder
// (files/planted_file.h). Reads and writes are buffered, but every
// byte goes through unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numchart {

class ScratchFile {
 public:
  ScratchFile() = default;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();  // closes silently if still open

  void Create(const std::string& name);      // empties an existing file
  void OpenRead(const std::string& name);
  void OpenAppend(const std::string& name);
  void Write(std::string_view bytes);
  int ReadByte();                             // -1 at end of file
  bool Eof();
  void Close();

 private:
  void Open(const std::string& name, int flags);
  void Flush();
  bool Fill();
  [[noreturn]] void Fail(int err);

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

}  // namespace numchart
