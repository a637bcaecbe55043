// The entry points the module's JavaScript calls: one chart per call, its
// outputs kept here until the next call, and every error turned into a
// status and a text instead of leaving the module.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/web/web_pair.h"
#include "app/web/web_render.h"
#include "calendar/moment_text.h"
#include "chart/chart_layout.h"
#include "chart/time_format.h"
#include "numerology/name_letters.h"
#include "run/calculation_run.h"
#include "run/form_facts.h"
#include "run/person_line.h"
#include "run/whole_date.h"
#ifdef NUMCHART_FILE_FAULT_SEAM
#include "files/file_faults.h"
#endif

using numchart::ChartSvg;
using numchart::SvgFace;
using numchart::web::RenderForWeb;
using numchart::web::WebRenderResult;
using numchart::web::WebRenderWants;

namespace {

// The outputs of the last call, in the order of this table: numchart_part
// takes a part's place here, and the JavaScript learns the places, and how
// render() hands each part over, from numchart_facts. The form is "text",
// "bytes" or "json" (parsed when first read); "" for the parts that the
// JavaScript reads itself. A part made by default is made when render() is
// not told which parts to make.
struct PartKind {
  std::string_view name;
  std::string_view form;
  bool madeByDefault;
};
constexpr std::array<PartKind, 11> kParts = {{
    {"svg", "text", true},
    {"sheet", "bytes", true},
    {"draws", "text", true},
    {"readings", "json", true},
    {"messages", "", false},
    {"error", "", false},
    {"places", "json", false},
    {"refused", "", false},
    {"wholeDate", "", false},
    {"pair", "", false},
    {"pairText", "", false},
}};

consteval std::size_t Part(std::string_view name) {
  const auto* found =
      std::find_if(kParts.begin(), kParts.end(), [name](const PartKind& p) { return p.name == name; });
  if (found == kParts.end()) throw "no such part";
  return static_cast<std::size_t>(found - kParts.begin());
}

std::string parts[kParts.size()];

// What a call makes, as bits: 1 << part for each part wanted, and FaceLeft
// for an SVG without its face (a page that keeps the face once).
constexpr int FaceLeft = 1 << kParts.size();

constexpr bool Wants(int wanted, std::size_t part) { return (wanted & (1 << part)) != 0; }

SvgFace FaceOf(int wanted) { return (wanted & FaceLeft) != 0 ? SvgFace::Left : SvgFace::Inside; }

constexpr int StatusDone = 0;
constexpr int StatusFailed = 1;
constexpr int StatusRejected = 2;
constexpr int StatusNameRefused = 3;

// What the JavaScript takes from here rather than writing it again.
std::string FactsJson() {
  nlohmann::ordered_json facts;
  facts["parts"] = nlohmann::ordered_json::array();
  for (const PartKind& p : kParts) {
    facts["parts"].push_back({{"name", p.name}, {"form", p.form}, {"madeByDefault", p.madeByDefault}});
  }
  facts["fieldLengths"] = {{"day", numchart::kDayFieldLength},
                           {"month", numchart::kMonthFieldLength},
                           {"year", numchart::kYearFieldLength}};
  facts["nameMaxLength"] = numchart::kNameMaxLength;
  facts["chartSize"] = {{"width", numchart::kChartWidth}, {"height", numchart::kChartHeight}};
  nlohmann::ordered_json captions = nlohmann::ordered_json::object();
  for (const numchart::Caption& c : numchart::kCaptions) captions[std::string(c.control)] = c.text;
  nlohmann::ordered_json savedFormats = nlohmann::ordered_json::array();
  for (const numchart::SavedFormat& f : numchart::kSavedFormats) {
    savedFormats.push_back({{"extension", f.extension}, {"kind", f.kind}, {"option", f.option}});
  }
  facts["form"] = {{"captions", captions},
                   {"dateCheckCaption", numchart::kDateErrorCaption},
                   {"defaultYear", numchart::kDefaultYear},
                   {"savedChartStem", numchart::kSavedChartStem},
                   {"jpegQuality", numchart::kJpegQuality},
                   {"savedFormats", savedFormats}};
  facts["statusFailed"] = StatusFailed;
  facts["statusRejected"] = StatusRejected;
  facts["statusNameRefused"] = StatusNameRefused;
  facts["faceLeft"] = FaceLeft;
  return facts.dump();
}

// A time format as the JavaScript reads it from Intl: { twelveHour, am, pm,
// pieces: [{ kind, width?, text? }] }, kind "hour", "hour24", "minute",
// "second", "marker", "literal" or "unwritable". Anything else in it cannot
// be written, and so falls back as such a format does.
numchart::TimeFormat TimeFormatOfJson(const char* json) {
  using Kind = numchart::TimePiece::Kind;
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  numchart::TimeFormat format;
  if (!parsed.is_object()) return format;
  format.twelveHour = parsed.value("twelveHour", false);
  format.am = parsed.value("am", std::string());
  format.pm = parsed.value("pm", std::string());
  const struct {
    std::string_view name;
    Kind kind;
  } kinds[] = {{"hour", Kind::Hour},     {"hour24", Kind::Hour24},   {"minute", Kind::Minute},
               {"second", Kind::Second}, {"marker", Kind::Marker},   {"literal", Kind::Literal}};
  for (const nlohmann::json& piece : parsed.value("pieces", nlohmann::json::array())) {
    if (!piece.is_object()) continue;
    const std::string name = piece.value("kind", std::string());
    const auto* found = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return k.name == name; });
    format.pieces.push_back({found == std::end(kinds) ? Kind::Unwritable : found->kind, piece.value("width", 1), true,
                             piece.value("text", std::string())});
  }
  return format;
}

}  // namespace

extern "C" {

// wanted: the parts to make, as above. Returns StatusDone, StatusRejected
// (the date check failed; the outputs asked for are still there),
// StatusNameRefused (every output empty) or StatusFailed with the reason in
// the error part.
int numchart_render(const char* day, const char* month, const char* year, const char* name, const char* timeOfDay,
                    std::int32_t clockYear, int wanted) {
  for (std::string& p : parts) p.clear();
  try {
    const WebRenderWants wants{Wants(wanted, Part("svg")), FaceOf(wanted), Wants(wanted, Part("sheet")),
                               Wants(wanted, Part("draws")), Wants(wanted, Part("readings")),
                               Wants(wanted, Part("places"))};
    WebRenderResult r = RenderForWeb({day, month, year, {timeOfDay, clockYear}, wants, name});
    parts[Part("svg")] = std::move(r.svg);
    parts[Part("sheet")] = std::move(r.sheet);
    parts[Part("draws")] = std::move(r.draws);
    parts[Part("readings")] = std::move(r.readings);
    parts[Part("places")] = std::move(r.places);
    // The date check's texts are single lines.
    for (const std::string& m : r.messages) parts[Part("messages")] += m + '\n';
    for (const numchart::DateField f : r.refused) parts[Part("refused")] += f == numchart::DateField::Day ? "day\n" : "month\n";
    if (r.nameRefused) return StatusNameRefused;
    return r.rejected ? StatusRejected : StatusDone;
  } catch (const std::exception& e) {
    parts[Part("error")] = e.what();
  } catch (...) {
    parts[Part("error")] = "unknown error";
  }
  return StatusFailed;
}

// Two people, each as numchart_render takes one, with the same clock: the
// pair's SVG (with its face) into the svg part, its readings as JSON into
// pair and as text into pairText, and each message as a line "1 text" or
// "2 text" by its person. The status as for one chart: StatusNameRefused
// when either name was refused (then nothing is made), StatusRejected when
// either date was.
int numchart_compare(const char* day1, const char* month1, const char* year1, const char* name1, const char* day2,
                     const char* month2, const char* year2, const char* name2, const char* timeOfDay,
                     std::int32_t clockYear) {
  for (std::string& p : parts) p.clear();
  try {
    const numchart::ChartClock clock{timeOfDay, clockYear};
    numchart::web::WebPairResult r =
        numchart::web::RenderPairForWeb({day1, month1, year1, clock, {}, name1}, {day2, month2, year2, clock, {}, name2});
    bool rejected = false;
    for (int i = 0; i < 2; ++i) {
      for (const std::string& m : r.people[i].messages) parts[Part("messages")] += std::to_string(i + 1) + ' ' + m + '\n';
      rejected = rejected || r.people[i].rejected;
    }
    if (!r.drawn) return StatusNameRefused;
    parts[Part("svg")] = std::move(r.svg);
    parts[Part("pair")] = std::move(r.pair);
    parts[Part("pairText")] = std::move(r.text);
    return rejected ? StatusRejected : StatusDone;
  } catch (const std::exception& e) {
    parts[Part("error")] = e.what();
  } catch (...) {
    parts[Part("error")] = "unknown error";
  }
  return StatusFailed;
}

// The empty chart, as before the first run, into the svg part.
void numchart_background(int wanted) {
  for (std::string& p : parts) p.clear();
  parts[Part("svg")] = ChartSvg({}, FaceOf(wanted));
}

const char* numchart_part(int part) {
  return part >= 0 && part < static_cast<int>(kParts.size()) ? parts[part].data() : nullptr;
}

int numchart_part_size(int part) {
  return part >= 0 && part < static_cast<int>(kParts.size()) ? static_cast<int>(parts[part].size()) : 0;
}

// The person on one line (size bytes, either order) as JSON {name, day,
// month, year}, or null; NUL-terminated, valid until the next call.
const char* numchart_person_line(const char* text, std::int32_t size, std::int32_t thisYear) {
  static std::string json;
  const std::optional<numchart::PersonLine> line =
      numchart::ParsePersonLine(std::string_view(text, static_cast<std::size_t>(size)), thisYear);
  json = line ? nlohmann::ordered_json{{"name", line->name},
                                       {"day", line->date.day},
                                       {"month", line->date.month},
                                       {"year", line->date.year}}
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              : "null";
  return json.c_str();
}

// The time of day for the chart, NUL-terminated, from a time format as JSON
// (TimeFormatOfJson): the same rule as the window's.
const char* numchart_time_of_day(const char* formatJson, int hours, int minutes, int seconds) {
  // A page asks with the same format every time: it is read once.
  static std::string lastJson;
  static numchart::TimeFormat lastFormat;
  static std::string text;
  try {
    if (lastJson != formatJson) {
      lastFormat = TimeFormatOfJson(formatJson);
      lastJson = formatJson;
    }
    text = numchart::WriteTimeOfDay(lastFormat, hours, minutes, seconds);
  } catch (...) {
    text.clear();
  }
  return text.c_str();
}

// The name a saved chart is offered under, without its extension, for the
// fields and the name as typed: "numchart-Jana-Novakova-29-12-1975".
// NUL-terminated, valid until the next call.
const char* numchart_file_stem(const char* day, const char* month, const char* year, const char* name) {
  static std::string stem;
  stem = numchart::SavedChartStem(day, month, year, name);
  return stem.c_str();
}

// The facts as JSON, NUL-terminated.
const char* numchart_facts() {
  static const std::string facts = FactsJson();
  return facts.c_str();
}

// Reads `now` ("YYYY-MM-DD HH:MM:SS", size bytes, so that a NUL inside it
// is part of it) into year, month, day, hours, minutes, seconds; returns 0
// when it is no moment.
int numchart_parse_now(const char* text, std::int32_t size, std::int32_t* fields) {
  const std::optional<numchart::LocalMoment> m =
      numchart::ParseMoment(std::string_view(text, static_cast<std::size_t>(size)));
  if (!m) return 0;
  fields[0] = m->year;
  fields[1] = m->month;
  fields[2] = m->day;
  fields[3] = m->hours;
  fields[4] = m->minutes;
  fields[5] = m->seconds;
  return 1;
}

// Reads text (size bytes) as a whole date, its two-digit year in
// thisYear, into the wholeDate part as the day, the month and the year, one
// a line; returns 0 when it is none.
int numchart_whole_date(const char* text, std::int32_t size, std::int32_t thisYear) {
  for (std::string& p : parts) p.clear();
  const std::optional<numchart::DateFields> fields =
      numchart::ParseWholeDate(std::string_view(text, static_cast<std::size_t>(size)), thisYear);
  if (!fields) return 0;
  parts[Part("wholeDate")] = fields->day + '\n' + fields->month + '\n' + fields->year;
  return 1;
}

#ifdef NUMCHART_FILE_FAULT_SEAM
// Only in the tests' build of the module: file operation n of the next
// runs fails with EIO.
void numchart_arm_file_fault(std::int32_t n) { numchart::file_faults::Arm(n); }
#endif

}  // extern "C"
