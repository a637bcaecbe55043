#include "chart/svg_canvas.h"

#include <cmath>
#include <utility>

#include "chart/chart_cell.h"
#include "chart/label_font.h"
#include "chart/xml_text.h"
#include "chart/yin_yang.h"

namespace numchart {

namespace {

// Four decimals at most and no trailing zeros, the same bytes in every
// locale: printf would write a decimal comma under some.
void AppendNumber(std::string& out, double value) {
  long long scaled = std::llround(value * 10000);
  if (scaled < 0) {
    out += '-';
    scaled = -scaled;
  }
  out += std::to_string(scaled / 10000);
  long long fraction = scaled % 10000;
  if (fraction == 0) return;
  std::string digits = std::to_string(fraction);
  digits.insert(0, 4 - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  out += '.';
  out += digits;
}

// name="value" with a leading blank.
void AppendAttribute(std::string& out, const char* name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendNumber(out, value);
  out += '"';
}

const char* FillOf(FontColour colour) {
  switch (colour) {
    case FontColour::Red: return "#f00";
    case FontColour::WindowText:  // the window text colour is black
    case FontColour::Black: return nullptr;
  }
  return nullptr;
}

// The chart font's size that gives the labels' capitals their height.
double LabelFontSize(const SvgFont& font) { return double(kLabelCapHeight) * font.unitsPerEm / font.capHeight; }

// How much a face at a size is widened or narrowed to stand pitch apart.
double PitchScale(const SvgFont& font, double size, double pitch) {
  return pitch * font.unitsPerEm / (double(font.advance) * size);
}

// Whether a viewer would drop or merge some of text's blanks: a text that
// starts with a blank stands a character to the right. Browsers keep them
// only for the text element itself that says so.
bool CollapsesBlanks(std::string_view text) {
  return text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string_view::npos ||
         text.find_first_of("\t\n\r") != std::string_view::npos;
}

// The font-family list of every text: the embedded face first, then faces
// of the same pitch for a viewer that cannot load it.
std::string FontFamilies(const SvgFont& font) {
  return "'" + std::string(font.family) + "', 'Liberation Mono', 'Courier New', monospace";
}

}  // namespace

SvgCanvas::SvgCanvas(const SvgFont& font) : font_(font), families_(FontFamilies(font)) {}

void SvgCanvas::Enter(Group group) {
  if (group == group_) return;
  if (group_ != Group::None) out_ += "</g>\n";
  group_ = group;
  switch (group) {
    case Group::None: return;
    case Group::Labels:
    case Group::Texts:
      out_ += "<g font-family=\"" + families_ + "\" font-weight=\"bold\"";
      AppendAttribute(out_, "font-size", group == Group::Labels ? LabelFontSize(font_) : kChartFontSize);
      out_ += ">\n";
      return;
    case Group::Figures: out_ += "<g fill=\"none\" stroke=\"#000\" stroke-linecap=\"square\">\n"; return;
  }
}

// A text whose base line starts at (x, y), its face scaled across by xScale.
void SvgCanvas::AppendText(double x, double y, double xScale, std::string_view text, const char* fill) {
  out_ += "<text";
  if (CollapsesBlanks(text)) out_ += " xml:space=\"preserve\"";
  if (fill) out_ += std::string(" fill=\"") + fill + '"';
  out_ += " transform=\"matrix(";
  AppendNumber(out_, xScale);
  out_ += " 0 0 1 ";
  AppendNumber(out_, x);
  out_ += ' ';
  AppendNumber(out_, y);
  out_ += ")\">";
  AppendXmlText(out_, text);
  out_ += "</text>\n";
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  Enter(Group::Texts);
  out_ += "<rect";
  AppendAttribute(out_, "x", x);
  AppendAttribute(out_, "y", y);
  AppendAttribute(out_, "width", TextWidth(text));
  AppendAttribute(out_, "height", kChartCellHeight);
  out_ += " fill=\"#fff\"/>\n";
  AppendText(x, y + kChartAscent, PitchScale(font_, kChartFontSize, kChartPitch), text, FillOf(colour_));
}

int SvgCanvas::TextWidth(std::string_view text) { return kChartPitch * CharacterCount(text); }

void SvgCanvas::Label(int x, int y, std::string_view text) {
  if (text.empty()) return;
  Enter(Group::Labels);
  // The first letter's ink starts at x; capitals stand on the base line
  // kLabelCapHeight below y.
  const unsigned char first = static_cast<unsigned char>(text.front());
  const int bearing = first >= ' ' && first <= '~' ? font_.leftBearings[first - ' '] : 0;
  const double xScale = PitchScale(font_, LabelFontSize(font_), kLabelPitch);
  AppendText(x - double(bearing) * kLabelPitch / font_.advance, y + kLabelCapHeight, xScale, text, nullptr);
}

// Unit cells: a cell (x, y) covers x to x + 1, so figures run through the
// cells' centres.
void SvgCanvas::Line(int x0, int y0, int x1, int y1) {
  Enter(Group::Figures);
  out_ += "<line";
  AppendAttribute(out_, "x1", x0 + 0.5);
  AppendAttribute(out_, "y1", y0 + 0.5);
  AppendAttribute(out_, "x2", x1 + 0.5);
  AppendAttribute(out_, "y2", y1 + 0.5);
  out_ += "/>\n";
}

void SvgCanvas::Circle(int left, int top, int diameter) {
  Enter(Group::Figures);
  const double r = diameter / 2.0;
  out_ += "<circle";
  AppendAttribute(out_, "cx", left + r);
  AppendAttribute(out_, "cy", top + r);
  AppendAttribute(out_, "r", r - 0.5);
  out_ += "/>\n";
}

void SvgCanvas::Emblem(int left, int top, int diameter) {
  Enter(Group::Figures);
  const double r = diameter / 2.0, half = r / 2;
  const double cx = left + r, cy = top + r;
  const auto disc = [&](double x, double radius, const char* fill) {
    out_ += "<circle";
    AppendAttribute(out_, "cx", x);
    AppendAttribute(out_, "cy", cy);
    AppendAttribute(out_, "r", radius);
    out_ += std::string(" fill=\"") + fill + "\" stroke=\"none\"/>\n";
  };
  disc(cx, r, "#fff");
  // The black half: the lower half of the disc, bulging up on the left and
  // cut in on the right along two half circles.
  const auto point = [&](double x, double y) {
    AppendNumber(out_, x);
    out_ += ' ';
    AppendNumber(out_, y);
  };
  const auto arc = [&](double radius, int sweep, double x, double y) {
    out_ += 'A';
    point(radius, radius);
    out_ += " 0 0 " + std::to_string(sweep) + ' ';
    point(x, y);
  };
  out_ += "<path d=\"M";
  point(cx - r, cy);
  arc(r, 0, cx + r, cy);
  arc(half, 1, cx, cy);
  arc(half, 0, cx - r, cy);
  out_ += "Z\" fill=\"#000\" stroke=\"none\"/>\n";
  const VectorDots dots = VectorEmblemDots(diameter);
  disc(cx - dots.offset, dots.radius, "#fff");
  disc(cx + dots.offset, dots.radius, "#000");
  Circle(left, top, diameter);
}

std::string SvgCanvas::TakeElements() {
  Enter(Group::None);
  return std::exchange(out_, {});
}

}  // namespace numchart
