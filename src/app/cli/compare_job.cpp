/*
 * Renders two people's charts and puts out what they have in common. Both charts are rendered
 * before anything is written, so the messages about both people come first. The shares computed
 * from the two sets of readings then feed every output: the JSON, the page or picture, or plain
 * text if neither was asked for.
 */
#include "app/cli/compare_job.h"

#include <cstdio>
#include <exception>

#include "app/cli/output_file.h"
#include "app/cli/render_job.h"
#include "app/export/pair_page.h"
#include "chart/pair_json.h"
#include "chart/pair_text.h"

namespace numchart::cli {

namespace {

// Who a message is about, as the arguments name them.
const char* const kPersonNames[2] = {"prvá osoba", "druhá osoba"};

std::string TitleOf(const ComparedPerson& person) {
  return PersonTitle(person.name.toStdString(), person.day.toStdString(), person.month.toStdString(),
                     person.year.toStdString());
}

}  // namespace

int RunCompare(const Options& o) {
  // Read once for both people, so the two charts show the same moment even if a second passes
  // between the renderings.
  const ChartClock clock = o.now ? ChartClockAt(*o.now) : LocalClockNow();
  try {
    RenderRequest requests[2];
    RenderResult results[2];
    bool rejected = false;
    for (int i = 0; i < 2; ++i) {
      const ComparedPerson& p = o.people[i];
      // The readings are requested only with --readings, the one case in which ReadingsJsonOf is
      // called below.
      requests[i] = RenderRequest{p.day.toStdString(), p.month.toStdString(), p.year.toStdString(), clock, true,
                                  !o.readingsFile.isEmpty(), p.name.toStdString()};
      results[i] = RenderChart(requests[i]);
      for (const QString& m : results[i].messages) {
        Print(stderr, QStringLiteral("numchart-render: %1: %2\n").arg(QString::fromUtf8(kPersonNames[i]), m));
      }
      // A rejected date does not stop the comparison: the outputs are still written, and one such
      // person is enough to change the exit status.
      rejected = rejected || results[i].rejected;
    }
    // A refused name draws nothing to compare.
    if (results[0].nameRefused || results[1].nameRefused) return ExitRejected;
    // What readings() gives is followed without a test, so the return for refused names has to
    // stay ahead of these lines. The charts below are built from results as well, which must stay
    // unchanged until the last output is written.
    const ChartReadings& left = *results[0].chart.readings();
    const ChartReadings& right = *results[1].chart.readings();
    const PairShares shares = SharesOf(left, right);
    const PairChart charts[2] = {{results[0].chart.draws(), left, TitleOf(o.people[0])},
                                 {results[1].chart.draws(), right, TitleOf(o.people[1])}};
    if (!o.readingsFile.isEmpty()) {
      WriteOutput(o.readingsFile, QByteArray::fromStdString(PairJson(ReadingsJsonOf(requests[0], results[0]).toStdString(),
                                                                     ReadingsJsonOf(requests[1], results[1]).toStdString(),
                                                                     shares)));
    }
    if (!o.outFile.isEmpty()) WriteOutput(o.outFile, EncodePair(charts[0], charts[1], shares, FormatOfName(o.outFile), o.output));
    // Text is the fallback: with either --readings or -o given, it is left out.
    if (o.readingsFile.isEmpty() && o.outFile.isEmpty()) {
      WriteOutput(QStringLiteral("-"), QByteArray::fromStdString(PairText(left, right, shares)));
    }
    return rejected ? ExitRejected : ExitOk;
  } catch (const std::exception& e) {  // a file that cannot be written, or a picture that cannot be encoded
    Print(stderr, QStringLiteral("numchart-render: %1\n").arg(ErrorText(e)));
    return ExitIoError;
  }
}

}  // namespace numchart::cli
