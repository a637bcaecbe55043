#include "app/window/window_layout.h"

#include <cstdio>
#include <cstdlib>

#include "chart/chart_layout.h"
#include "numerology/name_letters.h"

namespace numchart {

namespace {

// The date entry's name line stands where the stored form's date line
// stood, and the date line one line lower: the window is that much taller.
constexpr int kNameLine = 32;

// The stored form's places, as the users and the window's own tests know
// them; the rows overlap, since only one of them shows.
constexpr ControlPlace kPlaces[] = {
    {"Image", WindowRow::Picture, 16, 8, kChartWidth, kChartHeight},
    {"Napis", WindowRow::DateEntry, 104, 504 + kNameLine, 126, 17},
    {"Basic_image", WindowRow::Picture, 16, 8, kChartWidth, kChartHeight},
    {"Spust", WindowRow::DateEntry, 408, 501 + kNameLine, 91, 25},
    {"Tlac", WindowRow::ChartRow, 97, 504, 75, 25},
    {"Novy", WindowRow::ChartRow, 273, 504, 115, 25},
    {"Uloz", WindowRow::ChartRow, 489, 504, 75, 25},
    // Beyond the stored form, right of "Uloz" with the same gap as the row keeps.
    {"Porovnat", WindowRow::ChartRow, 578, 504, 75, 25},
    // The clients kept on this computer: at the rows' left edge, where the
    // window drawn smaller still has room for them.
    {"Klienti", WindowRow::ChartRow, 16, 504, 75, 25},
    {"KlientiZadanie", WindowRow::DateEntry, 16, 501 + kNameLine, 75, 25},
    {"Input1", WindowRow::DateEntry, 242, 500 + kNameLine, 21, 24},
    {"Input2", WindowRow::DateEntry, 274, 500 + kNameLine, 21, 24},
    {"Input3", WindowRow::DateEntry, 306, 500 + kNameLine, 39, 24},
    // The name: as long as the longest name the chart takes, at the date
    // fields' left edge, its label under the prompt's.
    {"NameLabel", WindowRow::DateEntry, 104, 504, 126, 17},
    {"NameField", WindowRow::DateEntry, 242, 500, 6 + kNameMaxLength * 7, 24},
};
static_assert(kClientHeight == 541 + kNameLine);

}  // namespace

std::span<const ControlPlace> WindowLayout() { return kPlaces; }

const ControlPlace& PlaceOf(std::string_view name) {
  for (const ControlPlace& place : kPlaces) {
    if (place.name == name) return place;
  }
  std::fprintf(stderr, "numchart: no place for the control %.*s\n", int(name.size()), name.data());
  std::abort();
}

}  // namespace numchart
