// The entry points the module's JavaScript calls: one chart per call, its
// outputs kept here until the next call, and every error turned into a
// status and a text instead of leaving the module.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "app/web/web_render.h"

using numchart::ChartSvg;
using numchart::SvgFace;
using numchart::web::RenderForWeb;
using numchart::web::WebRenderResult;
using numchart::web::WebRenderWants;

namespace {

// The outputs of the last call, by the numbers numchart_part takes.
enum Part { Svg, Sheet, Draws, Readings, Messages, Error, PartCount };

std::string parts[PartCount];

// What a call makes, as bits: 1 << part for each part wanted, and FaceLeft
// for an SVG without its face (a page that keeps the face once).
constexpr int FaceLeft = 1 << PartCount;

constexpr bool Wants(int wanted, Part part) { return (wanted & (1 << part)) != 0; }

SvgFace FaceOf(int wanted) { return (wanted & FaceLeft) != 0 ? SvgFace::Left : SvgFace::Inside; }

constexpr int StatusDone = 0;
constexpr int StatusFailed = 1;
constexpr int StatusRejected = 2;

}  // namespace

extern "C" {

// wanted: the parts to make, as above. Returns StatusDone, StatusRejected
// (the date check failed; the outputs asked for are still there) or
// StatusFailed with the reason in the Error part.
int numchart_render(const char* day, const char* month, const char* year, const char* timeOfDay,
                    std::int32_t clockYear, int wanted) {
  for (std::string& p : parts) p.clear();
  try {
    const WebRenderWants wants{Wants(wanted, Svg), FaceOf(wanted), Wants(wanted, Sheet), Wants(wanted, Draws),
                               Wants(wanted, Readings)};
    WebRenderResult r = RenderForWeb({day, month, year, {timeOfDay, clockYear}, wants});
    parts[Svg] = std::move(r.svg);
    parts[Sheet] = std::move(r.sheet);
    parts[Draws] = std::move(r.draws);
    parts[Readings] = std::move(r.readings);
    // The date check's texts are single lines.
    for (const std::string& m : r.messages) parts[Messages] += m + '\n';
    return r.rejected ? StatusRejected : StatusDone;
  } catch (const std::exception& e) {
    parts[Error] = e.what();
  } catch (...) {
    parts[Error] = "unknown error";
  }
  return StatusFailed;
}

// The empty chart, as before the first run, into the Svg part.
void numchart_background(int wanted) {
  for (std::string& p : parts) p.clear();
  parts[Svg] = ChartSvg({}, FaceOf(wanted));
}

const char* numchart_part(int part) { return part >= 0 && part < PartCount ? parts[part].data() : nullptr; }

int numchart_part_size(int part) {
  return part >= 0 && part < PartCount ? static_cast<int>(parts[part].size()) : 0;
}

}  // extern "C"
