#pragma once
// What the benchmarks share: a scratch working directory, the sample chart
// with its Sheet and draw list, and the three bare floors of one chart.
#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"
#include "support/scratch_dir.h"

namespace numchart::bench {

// A fresh temporary directory that is the working directory while it lives.
using ScratchDir = testing_support::ScratchDir;

// Everything one run of the sample date writes and draws, captured once.
struct SampleChart {
  std::string day, month, year;
  ChartClock clock;
  std::string headFileBytes;      // "vydata.123"
  std::string sheetBeforeSign;    // "os.123" before the Chinese sign
  std::string signLine;           // what the Chinese-sign step appends
  std::string sheetBeforeDraw;    // "os.123" after the cycle numbers
  std::int32_t sheetLenBeforeDraw = 0;
  std::vector<DrawnText> draws;   // as drawn on the Qt canvas
  QImage chart;                   // the finished chart
};

// 29.12.1975, drawn at a fixed moment. Built on first use.
const SampleChart& Sample();

// Puts the Sheet back to where the run leaves it before DrawChart.
void RestoreSheetBeforeDraw();

// The floors, each the bare way to do one part of a chart.
// Same file operations as a run, with plain POSIX calls; throws on failure.
void RunFileSequenceFloor(const SampleChart& sample);
// The recorded draw list replayed straight to one QPainter on a copy of
// the background.
struct PreparedDraws;
const PreparedDraws& PrepareDraws(const SampleChart& sample);
QImage ReplayDrawsFloor(const PreparedDraws& prepared);
// libjpeg-turbo fed the 32-bit pixels directly (BGRX), quality 90.
std::vector<unsigned char> JpegBgrxFloor(const QImage& chart);
// The reference encode: the chart converted to 24 bits first.
std::vector<unsigned char> Jpeg24BitReference(const QImage& chart);

// A batch file of n dates spread over the years, one "D M Y" a line.
std::string WriteBatchFile(const std::filesystem::path& dir, int n);

}  // namespace numchart::bench
