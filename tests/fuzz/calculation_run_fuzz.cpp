// The calculation run on any field texts within the field lengths and any
// name (any bytes), in a private working directory. Every run must complete,
// or refuse the name before it starts, and leave no scratch file behind; the
// Sheet stays 7-bit ASCII.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "run/calculation_run.h"
#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"
#include "chinese_sign/exchange_file.h"
#include "sheet/sheet.h"

using namespace numchart;

namespace {

class FieldsHost : public RunHost {
 public:
  std::string day, month, year, name;
  bool shown = false, refused = false;
  std::string NameText() override { return name; }
  void NameRefused(std::string_view) override { refused = true; }
  std::string DayText() override { return day; }
  std::string MonthText() override { return month; }
  std::string YearText() override { return year; }
  void ResetChart() override {}
  void PaintChart(Working&) override {
    RecordingCanvas canvas;
    numchart::DrawChart(canvas, ReadChartReadings(ChartClock{"12:00:00", 2024}));
  }
  void ShowChart() override { shown = true; }
  void ShowDateError(std::string_view, std::string_view) override {}
  void DateRejected() override {}
};

bool Exists(const char* name) { return ::access(name, F_OK) == 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string dir = (std::filesystem::temp_directory_path() / "numchart-fuzz-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  FieldsHost host;
  host.day = in.ConsumeRandomLengthString(2);
  host.month = in.ConsumeRandomLengthString(2);
  host.year = in.ConsumeRandomLengthString(4);
  host.name = in.ConsumeRandomLengthString(64);
  RunCalculation(host);
  if (host.shown == host.refused) std::abort();
  for (char c : SheetContent()) {
    if (static_cast<unsigned char>(c) > 127) std::abort();
  }
  if (Exists(ExchangeFileName) || Exists(NameFileName) || Exists(HourFileName)) std::abort();
  if (SheetLen < 0 || SheetLen > SheetCapacity) std::abort();
  return 0;
}
