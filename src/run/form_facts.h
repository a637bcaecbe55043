#pragma once
// What the window and the page both show and start from: the controls'
// captions, the year the form opens with, the name a saved chart is offered
// under and the JPEG quality it is saved at. The window reads them here, the
// page from the module's facts; the date check's caption is the date
// check's own (kDateErrorCaption).
#include <array>
#include <string>
#include <string_view>

namespace numchart {

// A control's caption: the window's name of the control, which is the
// page's id of its element, and the text on it, in UTF-8.
struct Caption {
  std::string_view control;
  std::string_view text;
};

inline constexpr std::array<Caption, 7> kCaptions = {{
    {"Napis", "Zadajte dátum:"},
    {"NameLabel", "Meno:"},
    {"Spust", "Prepocitaj"},
    {"Tlac", "Tlac"},
    {"Novy", "Novy vypocet"},
    {"Uloz", "Uloz"},
    {"Porovnat", "Porovnať"},  // beyond the stored form: two people side by side
}};

// The caption of control; empty for a control without one.
constexpr std::string_view CaptionOf(std::string_view control) {
  for (const Caption& c : kCaptions) {
    if (c.control == control) return c.text;
  }
  return {};
}

// The year field's text when the form opens.
inline constexpr std::string_view kDefaultYear = "2000";

// The quality of a saved JPEG, on libjpeg's scale of 1 to 100.
inline constexpr int kJpegQuality = 90;

// The formats a chart is saved in, by the extension of its file's name, as
// the window's save dialog, numchart-render's -o and --format, and the
// page's save take them. JPEG first: the default of every way of choosing.
// A format's first row names it; a later row is another spelling of it,
// with no kind of its own. kind: the save dialog's name of the kind of file,
// in UTF-8; option: numchart-render's --format value.
struct SavedFormat {
  std::string_view extension;
  std::string_view kind;
  std::string_view option;
};

inline constexpr std::array<SavedFormat, 5> kSavedFormats = {{
    {".jpg", "Obrázok JPEG", "jpg"},
    {".jpeg", "", "jpeg"},
    {".png", "Obrázok PNG", "png"},
    {".pdf", "Dokument PDF", "pdf"},
    {".svg", "Obrázok SVG", "svg"},
}};

// The name a chart is offered under when saved, without its extension:
// "{day}", "{month}" and "{year}" stand for the chart's fields.
inline constexpr std::string_view kSavedChartStem = "numchart-{day}-{month}-{year}";

// kSavedChartStem for a chart's fields: "numchart-29-12-1975"; with a name
// (as typed; folded here, left out when it is refused or blanks only), the
// name's FileNameWord after "numchart": "numchart-Jana-Novakova-29-12-1975".
std::string SavedChartStem(std::string_view day, std::string_view month, std::string_view year,
                           std::string_view name = {});

}  // namespace numchart
