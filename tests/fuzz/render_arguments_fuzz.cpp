// numchart-render's argument parsing on any argument list: the input is
// split at NUL bytes into arguments. A parse gives options or an error text,
// and options for one chart always respect the field lengths; an error text
// holds no control character.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "app/cli/options.h"

using namespace numchart::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList arguments{QStringLiteral("numchart-render")};
  const char* bytes = reinterpret_cast<const char*>(data);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || bytes[i] == '\0') {
      arguments << QString::fromLocal8Bit(bytes + start, static_cast<qsizetype>(i - start));
      start = i + 1;
    }
  }
  const ParseResult r = ParseArguments(arguments);
  if (!r.options) {
    if (r.error.isEmpty()) std::abort();
    // No byte of the input reaches the terminal as a control character.
    for (QChar c : r.error) {
      if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) std::abort();
    }
    return 0;
  }
  const Options& o = *r.options;
  if (!o.help && !o.version && o.batchFile.isEmpty()) {
    if (!CheckFieldLengths(o.day, o.month, o.year).isEmpty()) std::abort();
  }
  if (!o.batchFile.isEmpty() && o.outDir.isEmpty()) std::abort();
  return 0;
}
