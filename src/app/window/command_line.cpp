/*
 * Answers the command line in two separate passes over the same arguments. One looks for a request
 * that prints text and ends the program, the other for the moment the window is to work with. Both
 * start at index 1, past the program name, and pass over arguments they do not know, so Qt's
 * options raise no error here.
 */
#include "app/window/command_line.h"

#include "app/version.h"
#include "files/shown_text.h"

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
    "  --now TIME       open with the date of TIME (\"YYYY-MM-DD HH:MM:SS\") in the\n"
    "                   fields and draw the charts for that moment instead of now\n"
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
    "1 no graphical display; 64 a --now that is no such moment.\n";

// Every argument is compared whole, even one that stands as another option's value: "--now --help"
// gives the help text.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-h" || args[i] == "--help") return WindowHelpText;
    if (args[i] == "--version") return std::string("numchart ") + Version + "\n" + VersionNotice;
  }
  return std::nullopt;
}

// The first --now decides, good or bad; later ones are not looked at. An empty now means either no
// option or a refused value, so error has to be checked to tell them apart.
WindowMoment WindowMomentOf(const std::vector<std::string>& args) {
  const std::string option = "--now";
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::optional<std::string> value;
    if (args[i] == option) {
      if (i + 1 == args.size()) return {std::nullopt, "--now needs a moment: \"YYYY-MM-DD HH:MM:SS\""};
      value = args[i + 1];
    } else if (args[i].rfind(option + "=", 0) == 0) {
      // Drops the six characters of "--now=", leaving the moment; "--now=" alone gives an empty
      // value, which still goes to ParseMoment.
      value = args[i].substr(option.size() + 1);
    }
    if (!value) continue;
    const std::optional<LocalMoment> moment = ParseMoment(*value);
    if (!moment) return {std::nullopt, "--now wants \"YYYY-MM-DD HH:MM:SS\", not '" + ShownText(*value) + "'"};
    return {moment, {}};
  }
  return {};
}

}  // namespace numchart
