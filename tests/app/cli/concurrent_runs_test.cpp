// Many processes at once in one working folder: numchart-render runs and
// windows that run date after date. Every Sheet must be byte for byte the one
// a lone run gives, and no run may fail: the runs take turns at the folder.
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/render_job.h"
#include "support/lock_probe.h"
#include "support/scratch_dir.h"

namespace numchart::cli {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::ScratchDir;

const char* const kDates[] = {"29.12.1975", "5.3.1980",   "1.1.1900",  "31.12.2050",
                              "29.2.2000",  "15.8.1947", "7.11.1917", "10.2.2051"};

std::string LoneSheet(const QString& date) {
  ScratchDir alone;
  const QStringList f = date.split('.');
  return RenderChart({f[0].toStdString(), f[1].toStdString(), f[2].toStdString(), ChartClock{"12:00:00", 2024}, false})
      .sheet;
}

TEST(ConcurrentRuns, ProcessesInOneFolderEachGetTheSheetOfALoneRun) {
  std::map<QString, std::string> expected;
  for (const char* date : kDates) expected[date] = LoneSheet(date);

  ScratchDir outputs;
  const fs::path shared = outputs.path() / "shared", sheets = outputs.path() / "sheets";
  fs::create_directory(shared);
  fs::create_directory(sheets);
  const QString sheetDir = QString::fromStdString(sheets.string());

  std::vector<std::unique_ptr<QProcess>> processes;
  auto start = [&](const QString& program, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    p->setWorkingDirectory(QString::fromStdString(shared.string()));
    p->setProgram(program);
    p->setArguments(arguments);
    p->start();
    processes.push_back(std::move(p));
  };
  // Windows that keep the folder busy, each starting at another date.
  constexpr int kWindows = 4, kWindowRuns = 150;
  for (int w = 0; w < kWindows; ++w) {
    QStringList arguments{sheetDir, QStringLiteral("window%1").arg(w), QString::number(kWindowRuns)};
    for (std::size_t i = 0; i < std::size(kDates); ++i) arguments << kDates[(i + 3 * w) % std::size(kDates)];
    start(QStringLiteral(NUMCHART_WINDOW_CHILD_BIN), arguments);
  }
  constexpr int kRendersPerDate = 4;
  for (int k = 0; k < kRendersPerDate; ++k) {
    for (const char* date : kDates) {
      const QStringList f = QString(date).split('.');
      start(QStringLiteral(NUMCHART_RENDER_BIN),
            {f[0], f[1], f[2], "--sheet", QStringLiteral("%1/%2_render_%3.sheet").arg(sheetDir, date).arg(k)});
    }
  }

  for (const auto& p : processes) {
    ASSERT_TRUE(p->waitForFinished(60000)) << p->program().toStdString();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->arguments().join(' ').toStdString() << ": "
                                << p->readAllStandardError().toStdString();
  }

  int compared = 0;
  for (const auto& entry : fs::directory_iterator(sheets)) {
    const std::string name = entry.path().filename().string();
    const QString date = QString::fromStdString(name.substr(0, name.find('_')));
    ASSERT_EQ(expected.count(date), 1u) << name;
    EXPECT_EQ(ReadWholeFile(entry.path().string()), expected[date]) << name;
    ++compared;
  }
  EXPECT_EQ(compared, kWindows * kWindowRuns + kRendersPerDate * static_cast<int>(std::size(kDates)));
  EXPECT_TRUE(fs::is_empty(shared));
}

// A run whose folder another process holds says so after a second on
// standard error and goes on once the folder is free. (Giving up after ten
// seconds is in the end-to-end test of the folder lock.)
TEST(ConcurrentRuns, ARunWaitingForItsFolderSaysSoAfterASecondThenRuns) {
  ScratchDir dir;
  testing_support::OutsideLock other;
  QProcess render;
  render.setWorkingDirectory(QString::fromStdString(dir.path().string()));
  render.start(QStringLiteral(NUMCHART_RENDER_BIN), {"29", "12", "1975", "--sheet", "-"});
  ASSERT_TRUE(render.waitForStarted());
  QByteArray said;
  for (int i = 0; i < 100 && !said.contains('\n'); ++i) {
    render.waitForReadyRead(100);
    said += render.readAllStandardError();
  }
  EXPECT_EQ(said, "numchart-render: waiting for another run in this folder to end (at most 10 seconds)\n");
  EXPECT_TRUE(render.readAllStandardOutput().isEmpty());  // nothing before the folder is free
  other.Release();
  ASSERT_TRUE(render.waitForFinished(60000));
  EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  EXPECT_EQ(render.readAllStandardOutput().toStdString(), LoneSheet("29.12.1975"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace numchart::cli
