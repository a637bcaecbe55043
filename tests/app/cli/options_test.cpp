/*
 * Checks in-process how command lines and batch lines become fields and options, without drawing a
 * chart. A parsed command line yields either options or an error text, and the tables here expect
 * one or the other. A batch line has a third outcome, neither date nor error, for blank lines and
 * comments. Both ways in accept a whole date in several notations and bring it to the same three
 * texts, which stay strings. Whether such a day exists is not asked at this stage; the last test
 * turns the fields into file names.
 */
#include <gtest/gtest.h>

#include "app/cli/batch.h"
#include "app/cli/options.h"

using namespace numchart::cli;

namespace {

// Puts the program's name in front, where QCoreApplication::arguments() has it. The list is taken
// by value, so the caller's row stays as written and can still be printed in a failure message.
ParseResult Parse(QStringList args) {
  args.prepend("numchart-render");
  return ParseArguments(args);
}

// A row with ok false asks for two things: no options, and an error text that is not empty.
struct UsageCase {
  const char* name;
  QStringList args;
  bool ok;
};

}  // namespace

TEST(CliOptions, AcceptsFieldsAsTypedAndRejectsMisuse) {
  // Fields are held to a length, not to a meaning: an empty day or the month a3 passes, while 123
  // as a day and 20000 as a year are too long. After -- the text -5 is a field; before it, the
  // leading dash would make it an option.
  const UsageCase cases[] = {
      {"plain date", {"29", "12", "1975"}, true},
      {"empty fields", {"", "", ""}, true},
      {"leading zeros and dropped characters", {"05", "a3", "0980"}, true},
      {"all outputs to files", {"1", "2", "2000", "--sheet", "s", "--draws", "d", "-o", "c.jpg"}, true},
      {"dash means standard output", {"1", "2", "2000", "-o", "-"}, true},
      {"fixed clock", {"1", "2", "2000", "--now", "2024-03-05 10:11:12"}, true},
      {"field after --", {"--", "-5", "2", "2000"}, true},
      {"two fields", {"1", "2"}, false},
      {"four fields", {"1", "2", "3", "4"}, false},
      {"day too long", {"123", "2", "2000"}, false},
      {"month too long", {"1", "123", "2000"}, false},
      {"year too long", {"1", "2", "20000"}, false},
      {"bad clock", {"1", "2", "2000", "--now", "yesterday"}, false},
      {"unknown option", {"1", "2", "2000", "--colour"}, false},
      {"option twice", {"1", "2", "2000", "-o", "a.jpg", "-o", "b.jpg"}, false},
      {"batch without folder", {"--batch", "dates.txt"}, false},
      {"batch with a date", {"--batch", "dates.txt", "-d", "out", "1", "2", "3"}, false},
      {"batch into a nameless folder", {"--batch", "dates.txt", "-d", ""}, false},
      {"batch from a nameless file", {"--batch", "", "-d", "out"}, false},
      {"batch with bad format", {"--batch", "dates.txt", "-d", "out", "--format", "gif"}, false},
      {"folder without batch", {"1", "2", "3", "-d", "out"}, false},
      {"batch", {"--batch", "-", "--output-dir", "out", "--format", "PNG", "-q"}, true},
      {"smallest picture", {"1", "2", "2000", "-o", "c.png", "--scale", "0.0011"}, true},
  };
  for (const auto& c : cases) {
    const ParseResult r = Parse(c.args);
    EXPECT_EQ(r.options.has_value(), c.ok) << c.name << ": " << r.error.toStdString();
    if (!c.ok) {
      EXPECT_FALSE(r.error.isEmpty()) << c.name;
    }
  }
}

TEST(CliOptions, KeepsTheFieldTextsAndOutputs) {
  const ParseResult r = Parse({"05", "", "0980", "--sheet", "-", "--draws", "d.tsv", "-o", "c.png", "--now",
                               "2024-03-05 10:11:12"});
  ASSERT_TRUE(r.options);
  // The leading zeros and the empty month must survive, because three separate arguments count as
  // typed. A whole date in one argument is treated differently and loses the zeros of day and
  // month.
  EXPECT_EQ(r.options->day, "05");
  EXPECT_EQ(r.options->month, "");
  EXPECT_EQ(r.options->year, "0980");
  EXPECT_EQ(r.options->sheetFile, "-");
  EXPECT_EQ(r.options->drawsFile, "d.tsv");
  EXPECT_EQ(r.options->outFile, "c.png");
  // Stops the test if the clock is absent, since the next lines dereference it.
  ASSERT_TRUE(r.options->now);
  EXPECT_EQ(r.options->now->year, 2024);
  // The seconds within the minute of 10:11:12, not a count since midnight.
  EXPECT_EQ(r.options->now->seconds, 12);

  const ParseResult b = Parse({"--batch", "-", "-d", "out", "--format", "jpeg"});
  ASSERT_TRUE(b.options);
  EXPECT_EQ(b.options->format, numchart::ChartFormat::Jpeg);
  const ParseResult svg = Parse({"--batch", "-", "-d", "out", "--format", "SVG"});
  ASSERT_TRUE(svg.options);
  EXPECT_EQ(svg.options->format, numchart::ChartFormat::Svg);
  EXPECT_FALSE(svg.options->batchReadings);
  // JSON is no picture format, so it sets a flag of its own beside format. The capitals show that
  // the case of the word does not matter.
  const ParseResult json = Parse({"--batch", "-", "-d", "out", "--format", "JSON"});
  ASSERT_TRUE(json.options);
  EXPECT_TRUE(json.options->batchReadings);
}

// An empty name or a scale without a pixel is a usage error of one sentence,
// never a run that writes nothing or draws nothing.
TEST(CliOptions, EmptyNamesAndScalesBelowAPixelAreUsageErrors) {
  // The message gives the long option name even when -o was typed, and repeats the scale as typed.
  // The limit comes from the 640 by 480 chart: at 0.001 the height is 0.48, which rounds to no
  // pixel, while the 0.0011 accepted in the first test gives 0.528 and so one pixel.
  const struct {
    QStringList args;
    const char* error;
  } cases[] = {
      {{"1", "2", "2000", "-o", ""}, "--output needs a name, not an empty text"},
      {{"1", "2", "2000", "--output="}, "--output needs a name, not an empty text"},
      {{"1", "2", "2000", "--sheet", ""}, "--sheet needs a name, not an empty text"},
      {{"1", "2", "2000", "--draws", ""}, "--draws needs a name, not an empty text"},
      {{"1", "2", "2000", "--readings", ""}, "--readings needs a name, not an empty text"},
      {{"--batch", "", "-d", "out"}, "--batch needs a name, not an empty text"},
      {{"--batch", "-", "--output-dir", ""}, "--output-dir needs a name, not an empty text"},
      {{"1", "2", "2000", "-o", "c.png", "--scale", "0.001"}, "--scale 0.001 gives a picture smaller than 1 by 1 pixel"},
      {{"1", "2", "2000", "-o", "c.jpg", "--scale", "1e-300"}, "--scale 1e-300 gives a picture smaller than 1 by 1 pixel"},
  };
  for (const auto& c : cases) {
    const ParseResult r = Parse(c.args);
    EXPECT_FALSE(r.options) << c.error;
    EXPECT_EQ(r.error.toStdString(), c.error);
  }
}

// One argument is a whole date, as the window's paste takes it.
TEST(CliOptions, AWholeDateAsOneArgumentIsTheThreeFields) {
  // A year of two digits becomes the latest such year that is not after the clock's: 30 is 1930
  // when --now is in 2029 and 2030 a second later, and 75 in 2026 is 1975. Day and month lose a
  // leading zero, but the year 0980 keeps its own.
  const struct {
    QStringList args;
    const char *day, *month, *year;  // nullptr: a usage error
  } cases[] = {
      {{"29.12.1975"}, "29", "12", "1975"},
      {{"29. 12. 1975"}, "29", "12", "1975"},
      {{"29/12/1975"}, "29", "12", "1975"},
      {{"1975-12-29"}, "29", "12", "1975"},
      {{"05.3.0980", "-o", "c.png"}, "5", "3", "0980"},
      {{"05.03.1980"}, "5", "3", "1980"},
      {{"29.12.75", "--now", "2026-01-01 00:00:00"}, "29", "12", "1975"},
      {{"1.1.30", "--now", "2029-12-31 23:59:59"}, "1", "1", "1930"},
      {{"1.1.30", "--now", "2030-01-01 00:00:00"}, "1", "1", "2030"},
      {{"--", "29-12-1975"}, "29", "12", "1975"},
      {{"29.12"}, nullptr, nullptr, nullptr},
      {{"29.12.19755"}, nullptr, nullptr, nullptr},
      {{"29.decembra.1975"}, nullptr, nullptr, nullptr},
      {{"29.12.1975", "1975"}, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const ParseResult r = Parse(c.args);
    const std::string name = c.args.join(' ').toStdString();
    // Has to stop the test on a mismatch: a row that expects a date but got none would otherwise
    // be taken below for an expected usage error.
    ASSERT_EQ(r.options.has_value(), c.day != nullptr) << name << ": " << r.error.toStdString();
    if (!r.options) {
      EXPECT_TRUE(r.error.startsWith("expected DAY MONTH YEAR or a date such as 29.12.1975")) << r.error.toStdString();
      continue;
    }
    EXPECT_EQ(r.options->day, c.day) << name;
    EXPECT_EQ(r.options->month, c.month) << name;
    EXPECT_EQ(r.options->year, c.year) << name;
  }
}

// A chart file is written in the format its name says; a name that says
// another format is refused rather than written as a JPEG under that name.
TEST(CliOptions, OutputExtensionsNumchartDoesNotWriteAreUsageErrors) {
  // Only the last extension of the file's own name counts: chart.jpg.tiff is refused for .tiff,
  // and the dot in the folder charts.v2 plays no part. Being unknown is not enough for a refusal,
  // as .1975 passes. The message quotes the extension in the case it was typed.
  const struct {
    const char* name;
    const char* error;  // "" when written
  } cases[] = {
      {"chart.jpg", ""},
      {"chart.JPEG", ""},
      {"chart.Png", ""},
      {"chart.pdf", ""},
      {"chart.svg", ""},
      {"chart", ""},
      {"-", ""},
      {"charts.v2/chart", ""},
      {"chart.1975", ""},
      {".chart", ""},
      {"chart.webp", "-o writes .jpg (or .jpeg), .png, .pdf or .svg, not '.webp'"},
      {"chart.GIF", "-o writes .jpg (or .jpeg), .png, .pdf or .svg, not '.GIF'"},
      {"out/chart.bmp", "-o writes .jpg (or .jpeg), .png, .pdf or .svg, not '.bmp'"},
      {"chart.jpg.tiff", "-o writes .jpg (or .jpeg), .png, .pdf or .svg, not '.tiff'"},
  };
  for (const auto& c : cases) {
    const ParseResult r = Parse({"29", "12", "1975", "-o", c.name});
    EXPECT_EQ(r.error.toStdString(), c.error) << c.name;
    // An empty error text in the row means that options are expected, so the first character
    // decides.
    EXPECT_EQ(r.options.has_value(), *c.error == 0) << c.name;
  }
}

// With no output named the readings go to standard output as text.
TEST(CliOptions, TheReadingsAsTextOnlyWhenNoOutputIsNamed) {
  // The --now row stays true because a clock is not an output. Readings sent to standard output as
  // JSON do count as one, so the text is off there too.
  const struct {
    QStringList args;
    bool text;
  } cases[] = {
      {{"29", "12", "1975"}, true},
      {{"29.12.1975", "--now", "2024-06-01 12:00:00"}, true},
      {{"29", "12", "1975", "-o", "c.jpg"}, false},
      {{"29", "12", "1975", "--sheet", "-"}, false},
      {{"29", "12", "1975", "--draws", "d.tsv"}, false},
      {{"29", "12", "1975", "--readings", "-"}, false},
  };
  for (const auto& c : cases) {
    const ParseResult r = Parse(c.args);
    ASSERT_TRUE(r.options) << r.error.toStdString();
    EXPECT_EQ(r.options->readingsText, c.text) << c.args.join(' ').toStdString();
  }
}

TEST(CliBatch, ParsesDateLines) {
  // With date and error both false the line is to be skipped in silence, as blank lines and
  // comments are.
  struct Case {
    const char* line;
    bool date;
    bool error;
    const char *day, *month, *year;
  };
  // Zeros go only when all three parts are there: 05 03 1980 gives 5 and 3 even with spaces
  // between, but 05..1980 has no month, is no whole date, and keeps its 05.
  const Case cases[] = {
      {"29 12 1975", true, false, "29", "12", "1975"},
      {"  5\t3   1980  ", true, false, "5", "3", "1980"},
      {"29.12.1975", true, false, "29", "12", "1975"},
      {"5..1980", true, false, "5", "", "1980"},
      {"..", true, false, "", "", ""},
      {"", false, false, "", "", ""},
      {"   ", false, false, "", "", ""},
      {"# a comment", false, false, "", "", ""},
      {"29 12", false, true, "", "", ""},
      {"1.2.3.4", false, true, "", "", ""},
      {"123 1 2000", false, true, "", "", ""},
      {"1 1 20000", false, true, "", "", ""},
      {"29/12/1975", true, false, "29", "12", "1975"},
      {"29. 12. 1975", true, false, "29", "12", "1975"},
      {"1975-12-29", true, false, "29", "12", "1975"},
      {"1975 12 29", true, false, "29", "12", "1975"},
      // A whole date gives the fields as after a paste; fields as typed stay.
      {"05.03.1980", true, false, "5", "3", "1980"},
      {"05 03 1980", true, false, "5", "3", "1980"},
      {"29.12.75", true, false, "29", "12", "1975"},
      {"05..1980", true, false, "05", "", "1980"},
  };
  for (const auto& c : cases) {
    // The year is passed in rather than taken from the clock, so 29.12.75 means 1975 whenever the
    // test is run.
    const BatchLine l = ParseBatchLine(QByteArray(c.line), 2026);
    EXPECT_EQ(l.date.has_value(), c.date) << c.line;
    EXPECT_EQ(!l.error.isEmpty(), c.error) << c.line;
    if (l.date) {
      EXPECT_EQ(l.date->day, c.day) << c.line;
      EXPECT_EQ(l.date->month, c.month) << c.line;
      EXPECT_EQ(l.date->year, c.year) << c.line;
    }
  }
}

TEST(CliBatch, FileNamesHoldOnlyDigitsOfTheFields) {
  // The line number is filled up to four digits, which keeps files in line order when sorted by
  // name up to 9999.
  EXPECT_EQ(BatchFileName(7, {"29", "12", "1975"}, numchart::ExtensionOf(numchart::ChartFormat::Jpeg)), "0007_29-12-1975.jpg");
  // A longer number is not cut, and an empty month leaves its two hyphens side by side, so the
  // place of each field stays visible.
  EXPECT_EQ(BatchFileName(12345, {"5", "", "1980"}, numchart::ExtensionOf(numchart::ChartFormat::Png)), "12345_5--1980.png");
  // Whatever a field holds, it cannot steer the file elsewhere.
  EXPECT_EQ(BatchFileName(1, {"/.", "..", "a/b"}, numchart::ExtensionOf(numchart::ChartFormat::Svg)), "0001_--.svg");
}
