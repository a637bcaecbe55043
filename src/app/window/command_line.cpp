#include "app/window/command_line.h"

#include "app/version.h"

namespace numchart {

const char* const WindowHelpText =
    "Usage: numchart [-platform NAME]\n"
    "\n"
    "Opens the numchart window, which draws the numerology chart of a date of birth.\n"
    "Type the day, the month and the year and press Enter (or \"Prepocitaj\"):\n"
    "the chart appears. \"Tlac\" prints it on the default printer, \"Uloz\" saves it\n"
    "as a JPEG picture, a PDF page or an SVG picture, as chosen in the save\n"
    "dialog, and \"Novy vypocet\" goes back to the date fields.\n"
    "\n"
    "Options:\n"
    "  -platform NAME   the Qt platform to show the window on (xcb, wayland,\n"
    "                   offscreen, ...); needed when neither DISPLAY nor\n"
    "                   WAYLAND_DISPLAY nor QT_QPA_PLATFORM is set\n"
    "  -h, --help       show this text\n"
    "  --version        show the version\n"
    "\n"
    "Without a display numchart says so and ends; numchart-render draws the same\n"
    "chart from the command line without one.\n"
    "\n"
    "Exit status: 0 the window was closed (also when a rejected date closes it);\n"
    "1 no graphical display.\n";

std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-h" || args[i] == "--help") return WindowHelpText;
    if (args[i] == "--version") return std::string("numchart ") + Version + "\n" + VersionNotice;
  }
  return std::nullopt;
}

}  // namespace numchart
