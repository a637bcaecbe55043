#include "app/export/jpeg_writer.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include <jpeglib.h>

#include "app/run/io_error.h"
#include "app/run/text_file.h"

namespace numchart {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// The libjpeg part, kept free of C++ objects with destructors because an
// error leaves it by longjmp.
bool Compress(const QImage& rgb, J_COLOR_SPACE space, int components, unsigned char** out, unsigned long* outSize,
              char* message) {
  jpeg_compress_struct info;
  ErrorManager err;
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnJpegError;
  if (setjmp(err.jump)) {
    std::memcpy(message, err.message, sizeof err.message);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, outSize);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = components;
  info.in_color_space = space;
  jpeg_set_defaults(&info);  // JFIF, baseline, 4:2:0
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

std::string TempNameBeside(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%012llx.tmp", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
  return dir + "." + base + suffix;
}

// The temporary file until it is renamed over the target; removed if the
// save fails on the way.
class TempFile {
 public:
  explicit TempFile(const std::string& target) : target_(target) {
    for (int attempt = 0; fd_ < 0; ++attempt) {
      name_ = TempNameBeside(target);
      file_faults::Check(target_);
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt == 100)) Fail();
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !name_.empty()) ::unlink(name_.c_str());
  }

  void Write(const char* data, std::size_t size) {
    while (size > 0) {
      file_faults::Check(target_);
      const ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail();
      data += n;
      size -= static_cast<std::size_t>(n);
    }
  }

  void Commit() {
    file_faults::Check(target_);
    if (::fsync(fd_) != 0) Fail();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail();
    file_faults::Check(target_);
    if (::rename(name_.c_str(), target_.c_str()) != 0) Fail();
    committed_ = true;
  }

 private:
  [[noreturn]] void Fail() { throw IoError(target_, std::strerror(errno)); }

  std::string target_;
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

QByteArray EncodeJpeg(const QImage& chart) {
  if (chart.isNull()) throw std::invalid_argument("EncodeJpeg: no picture");
  // The chart's 32-bit pixels go in as they are: libjpeg-turbo turns them
  // into the same bytes as a 24-bit copy would, without the copy.
  const bool direct = chart.format() == QImage::Format_RGB32;
  constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  const QImage source = direct ? chart : chart.convertToFormat(QImage::Format_RGB888);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const bool ok = Compress(source, direct ? rgb32 : JCS_RGB, direct ? 4 : 3, &buffer, &size, message);
  QByteArray bytes;
  if (ok) bytes = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  if (!ok) throw std::runtime_error(std::string("JPEG encoder: ") + message);
  return bytes;
}

void SaveJpeg(const QImage& chart, const std::string& path) {
  const QByteArray bytes = EncodeJpeg(chart);
  TempFile file(path);
  file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  file.Commit();
}

}  // namespace numchart
