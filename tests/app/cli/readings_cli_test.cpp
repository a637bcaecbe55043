// --readings and the batch's json format: what a chart shows, as JSON that
// a parser reads, holding every text the chart draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/cli/render_process.h"

namespace numchart::test {
namespace {

using Json = nlohmann::ordered_json;

// Every string inside a JSON value, in order.
void CollectStrings(const Json& json, std::vector<std::string>& out) {
  // A string is taken here as a leaf. An object yields its members' values and not their keys, so
  // a text that appears only as a key is not collected.
  if (json.is_string()) out.push_back(json.get<std::string>());
  for (const Json& item : json) {
    // A range-for over a single nlohmann value visits that value itself once, so without this test
    // a string or number would recurse forever.
    if (json.is_structured()) CollectStrings(item, out);
  }
}

// The texts of a --draws listing: the fourth field of each line.
std::vector<std::string> DrawnTexts(const QByteArray& draws) {
  std::vector<std::string> texts;
  for (const QByteArray& line : draws.split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    // The piece after the last newline is empty and has one field, so it drops out here.
    if (fields.size() == 4) texts.push_back(fields[3].toStdString());
  }
  return texts;
}

// Each drawn text is a slot's text, or part of a table cell (a grid cell
// shows its copies run together, a level cell its entries).
void ExpectEveryDrawnText(const Json& readings, const QByteArray& draws) {
  std::vector<std::string> strings;
  CollectStrings(readings, strings);
  const std::vector<std::string> texts = DrawnTexts(draws);
  // Without this floor an empty or wrongly split listing would pass, as the loop below would have
  // nothing to check.
  ASSERT_GT(texts.size(), 40u);
  for (const std::string& text : texts) {
    bool found = false;
    for (const std::string& s : strings) found = found || s.find(text) != std::string::npos;
    EXPECT_TRUE(found) << "'" << text << "' is drawn but not in the readings";
  }
}

class ReadingsCli : public RenderCli {};

TEST_F(ReadingsCli, StandardOutputIsJsonWithEveryDrawnText) {
  // One run gives both outputs, so the JSON on standard output and the listing in draws.tsv
  // describe the same chart.
  const Outcome o = Run(QStringList{"29", "12", "1975", "--readings", "-", "--draws", "draws.tsv"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const Json readings = Json::parse(o.out.toStdString());
  EXPECT_TRUE(o.out.endsWith("}\n"));
  EXPECT_EQ(readings["date"], Json({{"day", "29"}, {"month", "12"}, {"year", "1975"}}));
  EXPECT_EQ(readings["slots"]["karmicSum"], Json({{"label", "Karmicky sucet:"},
                                                  {"name", "Karmicky sucet"},
                                                  {"text", "9(36)"},
                                                  {"steps", {"2+9+1+2+1+9+7+5 = 36", "3+6 = 9 -> 9(36)"}}}));
  EXPECT_EQ(readings["slots"]["time"], Json({{"label", ""},
                                             {"name", "Čas výpočtu"},
                                             {"text", "12:00:00"},
                                             {"steps", {"čas, pre ktorý je graf nakreslený -> 12:00:00"}}}));
  // ordered_json keeps members in the order of the text, where nlohmann's default json would sort
  // them by key, so this checks the order as written.
  EXPECT_EQ(readings["slots"].begin().key(), "date");
  EXPECT_EQ(readings["levels"][0], Json({"Uroven", "den", "mesiac", "rok", "KS", "medzi"}));
  EXPECT_EQ(readings["pyramid"][0], Json({"7"}));
  ExpectEveryDrawnText(readings, Read("draws.tsv"));
}

TEST_F(ReadingsCli, DateAsTypedAndSlotsLeftEmptyStayInTheObject) {
  // After the last Chinese year: no Chinese sign, and its working says why;
  // typed with a leading zero.
  const Outcome o = Run(QStringList{"01", "3", "2052", "--readings", "r.json"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const Json readings = Json::parse(Read("r.json").toStdString());
  // The date object keeps the day as typed, 01, while the date slot shows it as a number, 1.
  EXPECT_EQ(readings["date"]["day"], "01");
  EXPECT_EQ(readings["slots"]["date"]["text"], "1.3.2052");
  EXPECT_EQ(readings["slots"]["chineseSign"],
            Json({{"label", "Cinsky zvieratnik:"},
                  {"name", "Cinsky zvieratnik"},
                  {"text", ""},
                  {"steps", {"tabuľka čínskeho nového roka končí 10.2.2051: pre 1.3.2052 nie je znamenie"}}}));
  // The Chinese sign's slot has no text but keeps its key and is still counted.
  EXPECT_EQ(readings["slots"].size(), 25u);
}

TEST_F(ReadingsCli, BatchWritesOneJsonPerDateAsTheSingleChartDoes) {
  const Outcome b = Run(QStringList{"--batch", "-", "-d", "out", "--format", "json"} + kNow, "29 12 1975\n0.0.2001\n");
  EXPECT_EQ(b.status, 2) << b.err.toStdString();  // 0.0.2001 is rejected, its readings still written
  EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files, QDir::Name),
            (QStringList{"0001_29-12-1975.json", "0002_0-0-2001.json"}));
  for (const auto& [file, fields] : {std::pair{"out/0001_29-12-1975.json", QStringList{"29", "12", "1975"}},
                                     std::pair{"out/0002_0-0-2001.json", QStringList{"0", "0", "2001"}}}) {
    // The batch run was asked for no draw list, so the single run supplies it. Each round
    // overwrites draws.tsv, so it must be read before the next run.
    const Outcome one = Run(fields + QStringList{"--readings", "-", "--draws", "draws.tsv"} + kNow);
    EXPECT_EQ(Read(file), one.out) << file;
    ExpectEveryDrawnText(Json::parse(Read(file).toStdString()), Read("draws.tsv"));
  }
}

// A refused date's chart is still drawn: its readings say that it was
// refused, and with the date check's messages, alone and in a batch.
TEST_F(ReadingsCli, TheStatusAndTheDateChecksMessagesTravelWithTheReadings) {
  const struct {
    const char* line;
    int status;
    std::vector<std::string> messages;
  } cases[] = {
      {"31 4 2000", 2, {"Chybne zadany den!"}},
      {"29.2.1900", 2, {"Chybne zadany den!"}},
      {"32 13 1975", 2, {"Chybne zadany mesiac!", "Chybne zadany den!"}},
      {"29 2 2000", 0, {}},
      {"29.12.1975", 0, {}},
  };
  for (const auto& c : cases) {
    // Splitting at spaces gives both ways of typing a date: "31 4 2000" becomes three arguments,
    // while "29.2.1900" has no space and stays one.
    const Outcome one = Run(QStringList{"--readings", "-"} + kNow + QStringList{"--"} +
                            QString::fromLatin1(c.line).split(' '));
    EXPECT_EQ(one.status, c.status) << c.line;
    const Json readings = Json::parse(one.out.toStdString());
    EXPECT_EQ(readings["status"], c.status) << c.line;
    // An accepted date must carry an empty array here, since an empty vector converts to [] and
    // not to null.
    EXPECT_EQ(readings["messages"], Json(c.messages)) << c.line;
    const auto after = std::next(readings.begin());
    EXPECT_EQ(after.key(), "status") << "right after the date";

    // File names depend on the date, so the last round's file would stay beside the new one and
    // the count of one below would fail.
    QDir(Path("out")).removeRecursively();
    // The line ends in a carriage return and a newline, and the file must still equal the single
    // run's bytes.
    const Outcome batch = Run(QStringList{"--batch", "-", "-d", "out", "--format", "json", "-q"} + kNow,
                              QByteArray(c.line) + "\r\n");
    EXPECT_EQ(batch.status, c.status) << c.line;
    const QStringList files = QDir(Path("out")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << c.line;
    EXPECT_EQ(Read("out/" + files[0]), one.out) << c.line;
  }
}

TEST_F(ReadingsCli, UnwritableFolderIsAnInputOutputErrorAndLeavesNoFile) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.json"));
  for (const char* name : {"missing/r.json", "taken.json"}) {
    const Outcome o = Run(QStringList{"29", "12", "1975", "--readings", name} + kNow);
    EXPECT_EQ(o.status, 1) << name;
    EXPECT_TRUE(o.err.contains(name)) << o.err.toStdString();
  }
  EXPECT_TRUE(QFileInfo(Path("taken.json")).isDir());
  // Files() leaves folders out, so taken.json does not count and an empty list means that no
  // partial or scratch file stayed.
  EXPECT_EQ(Files(), QStringList());
  const Outcome batch = Run(QStringList{"--batch", "-", "-d", "out", "--format", "json", "--scale", "2"}, "1 1 2000\n");
  EXPECT_EQ(batch.status, 64);
  EXPECT_TRUE(batch.err.contains("--scale applies to a PNG or JPEG output")) << batch.err.toStdString();
}

}  // namespace
}  // namespace numchart::test
