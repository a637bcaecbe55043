// DrawChart on any Sheet content (any bytes, markers missing or repeated)
// and any parsed birth date. The bytes past the written part are filled
// with a poison byte that the content lacks: no drawn text may hold it, so
// nothing outside the written part was read.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"
#include "numerology/birth_numbers.h"
#include "numerology/grid_lines.h"
#include "sheet/sheet.h"

using namespace numchart;

namespace {

// A byte above 127 that content does not hold; 0 when it holds all of them.
std::uint8_t PoisonFor(const std::string& content) {
  bool seen[256] = {};
  for (unsigned char c : content) seen[c] = true;
  for (int b = 0xA5; b < 0xA5 + 128; ++b) {
    const int v = 0x80 + (b - 0x80) % 128;
    if (!seen[v]) return static_cast<std::uint8_t>(v);
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool realisticDate = in.ConsumeBool();
  if (realisticDate) {
    // What a run can parse from fields of 2, 2 and 4 characters.
    BirthDay = in.ConsumeIntegralInRange<std::int32_t>(0, 99);
    BirthMonth = in.ConsumeIntegralInRange<std::int32_t>(0, 99);
    BirthYear = in.ConsumeIntegralInRange<std::int32_t>(0, 9999);
  } else {
    BirthDay = in.ConsumeIntegral<std::int32_t>();
    BirthMonth = in.ConsumeIntegral<std::int32_t>();
    BirthYear = in.ConsumeIntegral<std::int32_t>();
  }
  const std::int32_t clockYear = in.ConsumeIntegralInRange<std::int32_t>(1970, 9999);
  const std::string content = in.ConsumeRemainingBytesAsString();

  const std::uint8_t poison = PoisonFor(content);
  std::memset(Sheet, poison, sizeof Sheet);
  SheetReset();
  SheetAppend(content);
  SheetSeek(0);

  // The run's last two lines, then the readings and the drawing.
  WriteGridLines();
  RecordingCanvas canvas;
  DrawChart(canvas, ReadChartReadings(ChartClock{"12:00:00", clockYear}));
  if (poison != 0) {
    for (const DrawnText& d : canvas.Draws()) {
      if (d.text.find(static_cast<char>(poison)) != std::string::npos) std::abort();
    }
  }
  // The run's own lines go to the end of the written part, never past the array.
  if (SheetLen < 0 || SheetLen > SheetCapacity) std::abort();
  return 0;
}
