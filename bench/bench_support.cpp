/*
 * Runs the calculation once for a fixed date and keeps what it wrote and drew, so that the floors
 * can repeat single parts of that run. The Sheet text, the draw list and the picture sit in one
 * static SampleChart shared by the callers of Sample. From it come the plain file sequence, the
 * replay through one QPainter and the bare JPEG encodes. The file sequence locks the current
 * folder, so its caller keeps a ScratchDir alive around it.
 */
#include "bench_support.h"

#include <QFontMetrics>
#include <QPainter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <jpeglib.h>
#include <stdexcept>
#include <unistd.h>

#include "app/cli/render_job.h"
#include "run/calculation_run.h"
#include "chart/qt/background_image.h"
#include "chart/qt/chart_image.h"
#include "chart/qt/qimage_canvas.h"
#include "chart/tee_canvas.h"
#include "chinese_sign/exchange_file.h"
#include "sheet/sheet.h"

namespace numchart::bench {

namespace {

class CaptureHost : public RunHost {
 public:
  explicit CaptureHost(SampleChart& s) : s_(s) {}
  std::string DayText() override { return s_.day; }
  std::string MonthText() override { return s_.month; }
  std::string YearText() override { return s_.year; }
  void ResetChart() override { s_.chart = BackgroundImage().copy(); }
  void PaintChart(Working&) override {
    // Taken before DrawChart, as this is the state that RestoreSheetBeforeDraw puts back for each
    // timed drawing.
    s_.sheetBeforeDraw.assign(SheetContent());
    s_.sheetLenBeforeDraw = SheetLen;
    QImageCanvas onImage(s_.chart);
    RecordingCanvas recorder;
    // One drawing feeds both canvases, so the recorded list and the picture belong together;
    // BM_DrawChartFloor relies on that when it compares pixels.
    TeeCanvas both(onImage, recorder);
    numchart::DrawChart(both, ReadChartReadings(s_.clock));
    s_.draws = recorder.Draws();
  }
  void ShowChart() override {}
  void ShowDateError(std::string_view, std::string_view) override {}
  void DateRejected() override {}

 private:
  SampleChart& s_;
};

SampleChart MakeSample() {
  SampleChart s;
  s.day = "29";
  s.month = "12";
  s.year = "1975";
  s.clock = ChartClockAt(LocalMoment{2024, 6, 1, 12, 34, 56});
  {
    ScratchDir dir;
    CaptureHost host(s);
    RunCalculation(host);
  }
  s.headFileBytes = "# A  #";
  const std::string& full = s.sheetBeforeDraw;
  const std::size_t sign = full.find("\r\n]");
  // Starting at sign + 2 skips the line break that begins the match. For "ab\r\n]x\r\ncd", sign is
  // 2 and signEnd is 6, giving "ab" and "\r\n]x": the sign line keeps its leading break and leaves
  // the next one out. The npos test comes first because npos + 2 would wrap round to 1.
  const std::size_t signEnd = sign == std::string::npos ? std::string::npos : full.find("\r\n", sign + 2);
  if (signEnd == std::string::npos) throw std::runtime_error("the sample Sheet has no Chinese-sign line");
  s.sheetBeforeSign = full.substr(0, sign);
  s.signLine = full.substr(sign, signEnd - sign);
  return s;
}

// Plain POSIX, stopping the benchmark on any failure.
int Open(const char* name, int flags) {
  const int fd = ::open(name, flags | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(std::string(name) + ": " + std::strerror(errno));
  return fd;
}
void WriteAll(int fd, const std::string& bytes) {
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("write");
}
void Close(int fd) {
  if (::close(fd) != 0) throw std::runtime_error("close");
}
void WriteFile(const char* name, const std::string& bytes) {
  const int fd = Open(name, O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(fd, bytes);
  Close(fd);
}
// Reads the whole file the way the run does: until read gives nothing.
std::size_t ReadFile(const char* name, char* buf, std::size_t cap) {
  const int fd = Open(name, O_RDONLY);
  std::size_t len = 0;
  for (;;) {
    // The room left shrinks with each read, so nothing lands past buf. A full buffer asks for zero
    // bytes, which ends the loop just as the end of the file does.
    const ssize_t n = ::read(fd, buf + len, cap - len);
    if (n < 0) throw std::runtime_error("read");
    if (n == 0) break;
    len += static_cast<std::size_t>(n);
  }
  Close(fd);
  return len;
}

}  // namespace

const SampleChart& Sample() {
  static const SampleChart sample = MakeSample();
  return sample;
}

void RestoreSheetBeforeDraw() {
  const SampleChart& s = Sample();
  std::memcpy(Sheet, s.sheetBeforeDraw.data(), s.sheetBeforeDraw.size());
  SheetLen = s.sheetLenBeforeDraw;
  SheetPos = 0;
}

void RunFileSequenceFloor(const SampleChart& s) {
  static char buf[8192];
  // The lock belongs to this descriptor and lasts until it is closed at the end, after the scratch
  // files are removed.
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);  // the lock on the working folder
  if (folder < 0 || ::flock(folder, LOCK_EX) != 0) throw std::runtime_error("flock");
  WriteFile(NameFileName, s.headFileBytes);            // the name file
  Close(Open(HourFileName, O_WRONLY | O_CREAT | O_TRUNC));  // the hour file
  Close(Open(HourFileName, O_RDONLY));
  ::unlink(HourFileName);
  WriteFile(ExchangeFileName, s.sheetBeforeSign);      // the Sheet out
  {                                                    // the Chinese sign: the date from the start, then its line appended
    const int fd = Open(ExchangeFileName, O_RDONLY);
    if (::read(fd, buf, 4096) <= 0) throw std::runtime_error("read");
    Close(fd);
    const int app = Open(ExchangeFileName, O_WRONLY | O_APPEND);
    WriteAll(app, s.signLine);
    Close(app);
  }
  ReadFile(ExchangeFileName, buf, sizeof buf);         // the Sheet back
  WriteFile(ExchangeFileName, s.sheetBeforeDraw);      // after the cycle numbers, out
  ReadFile(ExchangeFileName, buf, sizeof buf);
  ::unlink(ExchangeFileName);                          // the scratch files removed
  ::unlink(NameFileName);
  Close(folder);
}

struct PreparedDraws {
  struct One {
    QRect cell;
    QPoint baseline;
    QColor colour;
    QString text;
  };
  std::vector<One> draws;
};

const PreparedDraws& PrepareDraws(const SampleChart& s) {
  // Text conversion and font metrics are done here, outside the timed replay. The static keeps the
  // list of the first s passed; a later call with another sample gets that same list.
  static const PreparedDraws prepared = [&] {
    PreparedDraws p;
    const QFontMetrics metrics(ChartFont());
    for (const DrawnText& d : s.draws) {
      const QString text = QString::fromUtf8(d.text.data(), static_cast<qsizetype>(d.text.size()));
      // d.y is the top of the cell, while drawText wants the baseline: with y 20, ascent 9 and
      // descent 3, the cell covers 12 rows from 20 and the baseline is 29.
      p.draws.push_back({QRect(d.x, d.y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
                         QPoint(d.x, d.y + metrics.ascent()), ToQColor(d.colour), text});
    }
    return p;
  }();
  return prepared;
}

QImage ReplayDrawsFloor(const PreparedDraws& prepared) {
  QImage image = BackgroundImage().copy();
  QPainter painter(&image);
  painter.setFont(ChartFont());
  for (const auto& d : prepared.draws) {
    // The list order matters: a later cell may cover part of an earlier text.
    painter.fillRect(d.cell, Qt::white);
    painter.setPen(d.colour);
    painter.drawText(d.baseline, d.text);
  }
  painter.end();
  return image;
}

namespace {

std::vector<unsigned char> Encode(const QImage& image, J_COLOR_SPACE space, int components) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With out null, the library allocates the buffer itself; destroying cinfo does not release it,
  // so it is copied and freed below.
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  cinfo.input_components = components;
  cinfo.in_color_space = space;
  // The defaults depend on in_color_space and reset the quality, so the space is set before this
  // call and the quality after it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<unsigned char> bytes(out, out + size);
  std::free(out);
  return bytes;
}

}  // namespace

std::vector<unsigned char> JpegBgrxFloor(const QImage& chart) { return Encode(chart, JCS_EXT_BGRX, 4); }

std::vector<unsigned char> Jpeg24BitReference(const QImage& chart) {
  return Encode(chart.convertToFormat(QImage::Format_RGB888), JCS_RGB, 3);
}

std::string WriteBatchFile(const std::filesystem::path& dir, int n) {
  const std::filesystem::path path = dir / ("dates-" + std::to_string(n) + ".txt");
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) throw std::runtime_error("cannot write the batch file");
  // Days stay within 1 to 28, so each date exists in every month; years run from 1900 to 2049.
  // Line i = 5 gives "8 2 1935". The dates repeat after 300 lines.
  for (int i = 0; i < n; ++i) std::fprintf(f, "%d %d %d\n", 1 + (i * 7) % 28, 1 + (i * 5) % 12, 1900 + (i * 37) % 150);
  std::fclose(f);
  return path.string();
}

}  // namespace numchart::bench
