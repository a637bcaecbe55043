// --explain: the working of every reading as plain text, the same steps in
// the same order as the readings JSON carries them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/cli/render_process.h"

namespace numchart::test {
namespace {

using Json = nlohmann::ordered_json;

// Every step of the readings, slots first, then the pyramid, the grid and
// the level table, as --explain lists them.
std::vector<std::string> StepsInExplainOrder(const Json& readings) {
  std::vector<std::string> steps;
  for (const auto& [key, slot] : readings["slots"].items()) {
    for (const Json& step : slot["steps"]) steps.push_back(step.get<std::string>());
  }
  for (const char* table : {"pyramidSteps", "gridSteps", "levelsSteps"}) {
    for (const Json& row : readings[table]) {
      for (const Json& cell : row) {
        for (const Json& step : cell) steps.push_back(step.get<std::string>());
      }
    }
  }
  return steps;
}

class ExplainCli : public RenderCli {};

TEST_F(ExplainCli, PrintsEveryReadingsStepsInTheOrderOfTheReadings) {
  const Outcome o = Run(QStringList{"29", "12", "1975", "--explain"} + kNow);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const std::string text = o.out.toStdString();
  EXPECT_TRUE(text.starts_with("Zadany datum: 29.12.1975\n  deň 29, mesiac 12, rok 1975 -> 29.12.1975\n\nČas výpočtu: 12:00:00\n"))
      << text;
  for (const char* block : {"\nKarmicky sucet: 9(36)\n  2+9+1+2+1+9+7+5 = 36\n  3+6 = 9 -> 9(36)\n\n",
                            "\nMriežka, číslica 9: 999\n  cifra 9 v dátume: 2-krát\n",
                            "\nPyramída, vonkajší vrchol: 7\n", "\nÚroveň mentalna, den: 9,\n",
                            "\nMriežka, riadok 3, 6, 9: 9(36)\n", "\nDeväťročný životný cyklus 2: 2. od r. 2011"}) {
    EXPECT_NE(text.find(block), std::string::npos) << block;
  }
  // The same steps as --readings, in the same order, each on a line of its own.
  const Outcome json = Run(QStringList{"29", "12", "1975", "--readings", "-"} + kNow);
  std::size_t at = 0;
  for (const std::string& step : StepsInExplainOrder(Json::parse(json.out.toStdString()))) {
    const std::size_t found = text.find("\n  " + step + "\n", at);
    ASSERT_NE(found, std::string::npos) << step;
    at = found + 1;
  }
}

TEST_F(ExplainCli, ARejectedDateHasNoWorkingAndAnExplainInABatchIsAUsageError) {
  const struct {
    QStringList args;
    int status;
    const char* err;
  } cases[] = {
      {{"32", "13", "1975", "--explain"}, 2, "Chybne zadany mesiac!"},
      {{"29", "2", "1900", "--explain"}, 2, "Chybne zadany den!"},
      {{"--batch", "-", "-d", "out", "--explain"}, 64, "--explain"},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(c.args + kNow, "29 12 1975\n");
    EXPECT_EQ(o.status, c.status) << c.args.join(' ').toStdString();
    EXPECT_EQ(o.out, QByteArray()) << c.args.join(' ').toStdString();
    EXPECT_TRUE(o.err.contains(c.err)) << o.err.toStdString();
  }
  EXPECT_TRUE(Run({"--help"}).out.contains("--explain"));
}

// The readings' JSON on standard output stays JSON: the working's text (or
// any other output) after it there is a usage error; one of them in a file
// is fine, and the other outputs may still share standard output.
TEST_F(ExplainCli, TheReadingsOnStandardOutputTakeItAlone) {
  const struct {
    QStringList args;
    const char* others;  // what the message names beside --readings; nullptr: no usage error
  } cases[] = {
      {{"--readings", "-", "--explain"}, "--explain"},
      {{"--explain", "--readings", "/dev/stdout"}, "--explain"},
      {{"--readings", "-", "-o", "-"}, "-o"},
      {{"--draws", "/dev/fd/1", "--readings", "-", "--sheet", "-", "--explain"}, "--sheet, --draws, --explain"},
      {{"--readings", "r.json", "--explain"}, nullptr},
      {{"--readings", "-", "--draws", "d.tsv"}, nullptr},
      {{"--sheet", "-", "--draws", "-"}, nullptr},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(QStringList{"29", "12", "1975"} + c.args + kNow);
    const std::string shown = c.args.join(' ').toStdString();
    if (!c.others) {
      EXPECT_EQ(o.status, 0) << shown << ": " << o.err.toStdString();
      continue;
    }
    EXPECT_EQ(o.status, 64) << shown;
    EXPECT_EQ(o.out, QByteArray()) << shown;
    EXPECT_TRUE(o.err.contains(QStringLiteral("--readings on standard output takes it alone, not with %1:")
                                   .arg(c.others)
                                   .toUtf8()))
        << shown << ": " << o.err.toStdString();
  }
  const Outcome both = Run(QStringList{"29", "12", "1975", "--readings", "r.json", "--explain"} + kNow);
  EXPECT_EQ(Json::parse(Read("r.json").toStdString())["status"], 0);
  EXPECT_TRUE(both.out.contains("Karmicky sucet")) << both.out.left(200).toStdString();
}

}  // namespace
}  // namespace numchart::test
