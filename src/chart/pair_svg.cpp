/*
 * Builds one SVG document from the texts recorded for two charts. PairSvg writes the head and a
 * white ground, then each chart through AppendChart, which nests the chart's own drawing under its
 * title and lays the marks over it, and last the count. Everything is appended to one string in
 * painting order, so what comes later lies on top.
 */
#include "chart/pair_svg.h"

#include "chart/chart_layout.h"
#include "chart/chart_svg.h"
#include "chart/xml_text.h"

namespace numchart {

namespace {

// A shared reading: a light fill for colour, and an outline that reads in
// black and white too.
void AppendMarks(std::string& svg, const std::vector<ChartBox>& boxes) {
  svg += "<g fill=\"#ffd54f\" fill-opacity=\"0.35\" stroke=\"#1a237e\" stroke-width=\"1.5\">\n";
  for (const ChartBox& b : boxes) {
    // The mark stands 2 units out on every side: a box at x 100, 20 wide, gives a rect at 98, 24
    // wide.
    svg += "<rect class=\"shared\" x=\"" + std::to_string(b.x - 2) + "\" y=\"" + std::to_string(b.y - 2) + "\" width=\"" +
           std::to_string(b.width + 4) + "\" height=\"" + std::to_string(b.height + 4) + "\"/>\n";
  }
  svg += "</g>\n";
}

void AppendText(std::string& svg, int x, int y, const std::string& text) {
  svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">";
  AppendXmlText(svg, text);
  svg += "</text>\n";
}

void AppendChart(std::string& svg, const PairChart& chart, const PairShares& shares, int left) {
  svg += "<g font-family=\"sans-serif\" font-size=\"16\" font-weight=\"bold\">\n";
  AppendText(svg, left, kPairTitleHeight - 8, chart.title);
  svg += "</g>\n";
  // The nested svg gives the chart its own origin, so texts and boxes keep the coordinates they
  // have in a chart alone. Its size and viewBox agree, so nothing is scaled.
  svg += "<svg x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(kPairTitleHeight) + "\" width=\"" +
         std::to_string(kChartWidth) + "\" height=\"" + std::to_string(kChartHeight) + "\" viewBox=\"0 0 " +
         std::to_string(kChartWidth) + ' ' + std::to_string(kChartHeight) + "\">\n";
  svg += ChartSvgBody(chart.draws);
  AppendMarks(svg, SharedBoxes(chart.readings, shares));
  svg += "</svg>\n";
}

}  // namespace

std::string PersonTitle(std::string_view name, std::string_view day, std::string_view month, std::string_view year) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!name.empty() && blank(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank(name.back())) name.remove_suffix(1);
  std::string date = std::string(day) + '.' + std::string(month) + '.' + std::string(year);
  // A name of blanks alone has been trimmed to nothing by now, so it too gives just the date.
  return name.empty() ? date : std::string(name) + ", " + date;
}

std::string SharedCountText(const PairShares& shares) {
  return "Zhodné: " + std::to_string(shares.shared) + " z " + std::to_string(shares.readings);
}

std::string PairSvg(const PairChart& left, const PairChart& right, const PairShares& shares) {
  std::string svg = SvgDocumentHead(kPairWidth, kPairHeight, left.title + " – " + right.title, SvgFace::Inside);
  svg += "<rect width=\"" + std::to_string(kPairWidth) + "\" height=\"" + std::to_string(kPairHeight) +
         "\" fill=\"#fff\"/>\n";
  AppendChart(svg, left, shares, 0);
  AppendChart(svg, right, shares, kChartWidth + kPairGap);
  svg += "<g font-family=\"sans-serif\" font-size=\"14\">\n";
  AppendText(svg, 0, kPairHeight - 8, SharedCountText(shares));
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace numchart
