// The name and its numbers on the chart: each new text inside the chart, on
// ground that nothing else uses (no other text, no line of the background),
// in the 640 by 480 picture and in the larger ones drawn as vectors.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "app/cli/render_job.h"
#include "app/export/chart_file.h"
#include "chart/chart_cell.h"
#include "support/scratch_dir.h"

namespace numchart::cli {
namespace {

struct Box {
  int x, y, width, height;
  bool Meets(const Box& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

Box BoxOf(const DrawnText& d) {
  return {d.x, d.y, static_cast<int>(d.text.size()) * kChartPitch, kChartCellHeight};
}

RenderResult Render(const char* day, const char* month, const char* year, const std::string& name) {
  RenderRequest request{day, month, year, {"12:00:00", 2024}};
  request.name = name;
  return RenderChart(request);
}

QImage Png(const RenderResult& r, double scale) {
  ChartFileOptions options;
  options.scale = scale;
  return QImage::fromData(EncodeChart(r.chart, ChartFormat::Png, options)).convertToFormat(QImage::Format_RGB32);
}

// The pixels of the picture that lie in one of the boxes, grown by margin.
bool InAny(const std::vector<Box>& boxes, int px, int py, double scale, int margin) {
  for (const Box& b : boxes) {
    if (px >= (b.x - margin) * scale && px < (b.x + b.width + margin) * scale && py >= (b.y - margin) * scale &&
        py < (b.y + b.height + margin) * scale) {
      return true;
    }
  }
  return false;
}

TEST(NameOnChart, EachNewTextLiesInsideTheChartOnGroundNothingElseUses) {
  testing_support::ScratchDir dir;
  const struct {
    const char *day, *month, *year, *name;
  } cases[] = {
      {"29", "12", "1975", "Jana Nováková"},
      // The widest numbers: master numbers with their sources.
      {"29", "12", "1975", "Anna-Mária Nováková"},
      // The longest name there is room for, in the widest letters.
      {"1", "1", "2000", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
      // The longest texts of the left column's last rows.
      {"31", "12", "9999", "Ľudmila Šťastná-Žižková"},
      {"1", "3", "2052", "Ondřej Dvořák"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RenderResult with = Render(c.day, c.month, c.year, c.name);
    const RenderResult without = Render(c.day, c.month, c.year, "");
    const std::vector<DrawnText>& all = with.chart.draws();
    const std::vector<DrawnText>& before = without.chart.draws();
    // The name's texts come after the date's, which stay as they were.
    ASSERT_EQ(all.size(), before.size() + 10);
    ASSERT_TRUE(std::equal(before.begin(), before.end(), all.begin()));
    std::vector<Box> added;
    for (std::size_t i = before.size(); i < all.size(); ++i) {
      const Box b = BoxOf(all[i]);
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= 640 && b.y + b.height <= 480) << all[i].text;
      for (const Box& other : added) EXPECT_FALSE(b.Meets(other)) << all[i].text;
      for (const DrawnText& d : before) {
        if (d.text.find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_FALSE(b.Meets(BoxOf(d))) << all[i].text << " / " << d.text;
      }
      added.push_back(b);
    }
    // In every picture: where the name's texts go, the chart without them
    // is blank ground; everywhere else the two pictures are the same.
    for (double scale : {1.0, 1.5, 2.0, 3.0}) {
      SCOPED_TRACE(scale);
      const QImage a = Png(with, scale), b = Png(without, scale);
      ASSERT_EQ(a.size(), b.size());
      int blankMisses = 0, outsideChanges = 0, inked = 0;
      for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
          const bool changed = a.pixel(x, y) != b.pixel(x, y);
          if (InAny(added, x, y, scale, 1)) {
            if (b.pixel(x, y) != qRgb(255, 255, 255)) ++blankMisses;
            if (changed) ++inked;
          } else if (changed) {
            ++outsideChanges;
          }
        }
      }
      EXPECT_EQ(blankMisses, 0);
      EXPECT_EQ(outsideChanges, 0);
      EXPECT_GT(inked, 0);
    }
  }
}

}  // namespace
}  // namespace numchart::cli
