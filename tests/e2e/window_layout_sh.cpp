// Writes the window's layout table as a file that the Xvfb tests source
// (build/window_layout.sh), so that no test script writes a coordinate:
// every control's place, the rows' controls, and per row the marks that
// tell which row a screenshot shows.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/window/window_layout.h"

using numchart::ControlPlace;
using numchart::WindowLayout;
using numchart::WindowRow;

namespace {

// A mark narrower than this could be all button face: no sign of its row.
constexpr int kMinMarkWidth = 16;

bool RowsOverlap(const ControlPlace& a, const ControlPlace& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}

// The widest part of a control's columns that no control of the other row
// covers, one pixel inside it: drawn only while its own row shows.
std::string MarkOf(const ControlPlace& control, WindowRow other) {
  std::vector<std::pair<int, int>> free = {{control.left, control.left + control.width}};
  for (const ControlPlace& cover : WindowLayout()) {
    if (cover.row != other || !RowsOverlap(control, cover)) continue;
    std::vector<std::pair<int, int>> left;
    for (auto [from, to] : free) {
      if (from < cover.left) left.emplace_back(from, std::min(to, cover.left));
      if (to > cover.left + cover.width) left.emplace_back(std::max(from, cover.left + cover.width), to);
    }
    free = std::move(left);
  }
  std::pair<int, int> widest{0, 0};
  for (auto span : free) {
    if (span.second - span.first > widest.second - widest.first) widest = span;
  }
  const int width = widest.second - widest.first - 2;
  if (width < kMinMarkWidth) return {};
  return std::to_string(width) + "x" + std::to_string(control.height - 2) + "+" + std::to_string(widest.first + 1) +
         "+" + std::to_string(control.top + 1);
}

std::string Joined(WindowRow row, bool marks) {
  const WindowRow other = row == WindowRow::DateEntry ? WindowRow::ChartRow : WindowRow::DateEntry;
  std::string text;
  for (const ControlPlace& control : WindowLayout()) {
    if (control.row != row) continue;
    // The name field is empty unless a name is typed: nothing of its row shows there.
    if (marks && control.name == "NameField") continue;
    const std::string item = marks ? MarkOf(control, other) : std::string(control.name);
    if (item.empty()) continue;
    if (!text.empty()) text += ' ';
    text += item;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !std::freopen(argv[1], "w", stdout)) {
    std::fprintf(stderr, "usage: window_layout_sh OUT_FILE\n");
    return 64;
  }
  std::printf("# The numchart window's layout table, written by the build; sourced by tests/e2e/e2e_lib.bash.\n");
  std::printf("layout_client=\"%d %d\"\n", numchart::kClientWidth, numchart::kClientHeight);
  std::printf("layout_stored=\"%d %d\"\n", numchart::kStoredLeft, numchart::kStoredTop);
  std::printf("# Each control's place in the client area: left top width height.\n");
  for (const ControlPlace& control : WindowLayout()) {
    std::printf("layout_%.*s=\"%d %d %d %d\"\n", int(control.name.size()), control.name.data(), control.left,
                control.top, control.width, control.height);
  }
  std::printf("layout_row_date=\"%s\"\n", Joined(WindowRow::DateEntry, false).c_str());
  std::printf("layout_row_chart=\"%s\"\n", Joined(WindowRow::ChartRow, false).c_str());
  std::printf("# Where only one row draws (crop geometry): a row shows when all its marks are drawn and none of the other's.\n");
  std::printf("layout_marks_date=\"%s\"\n", Joined(WindowRow::DateEntry, true).c_str());
  std::printf("layout_marks_chart=\"%s\"\n", Joined(WindowRow::ChartRow, true).c_str());
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
