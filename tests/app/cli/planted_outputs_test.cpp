// numchart-render run as root and as nobody in a shared folder (sticky,
// everyone may write, as /tmp), where another user planted a FIFO or a file
// under an output's name: every output is refused with "Permission denied",
// status 1, the FIFO's reader gets nothing and the file keeps its bytes, its
// mode and its owner. The planters and the callers are real users, through
// setpriv.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/cli/render_process.h"
#include "support/fifo_reader.h"
#include "support/plant.h"

namespace numchart::test {
namespace {

constexpr uid_t kRoot = 0, kNobody = 65534, kOther = 12345;

class RenderPlantedAsRoot : public RenderCli {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files as other users and to run as nobody";
    ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("shared"));
    ASSERT_EQ(::chmod(Shared("").constData(), 01777), 0);
    QFile dates(Path("shared/dates.txt"));
    ASSERT_TRUE(dates.open(QIODevice::WriteOnly));
    dates.write("29 12 1975\n");
  }

  QByteArray Shared(const char* name) const { return Path(QStringLiteral("shared/") + name).toLocal8Bit(); }

  // The run in the shared folder, as caller.
  Outcome RunAs(uid_t caller, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(Path("shared"));
    const QString id = QString::number(caller);
    p.start("setpriv", QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", NUMCHART_RENDER_BIN} + args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
  }
};

TEST_F(RenderPlantedAsRoot, EveryOutputRefusesAFifoOrAFileThatAnotherUserPlanted) {
  const QStringList date = QStringList{"29", "12", "1975"} + kNow;
  struct Output {
    const char* name;  // what is planted
    QStringList args;
    QByteArray said;   // the message's start before the name
  };
  const Output outputs[] = {
      {"chart.jpg", date + QStringList{"-o", "chart.jpg"}, "numchart-render: "},
      {"chart.png", date + QStringList{"-o", "chart.png", "--scale", "2"}, "numchart-render: "},
      {"sheet.txt", date + QStringList{"--sheet", "sheet.txt"}, "numchart-render: "},
      {"draws.tsv", date + QStringList{"--draws", "draws.tsv"}, "numchart-render: "},
      {"readings.json", date + QStringList{"--readings", "readings.json"}, "numchart-render: "},
      {"0001_29-12-1975.jpg", QStringList{"--batch", "dates.txt", "--output-dir", "."} + kNow,
       "numchart-render: line 1: ./"},
  };
  const struct {
    uid_t caller, planter;
  } users[] = {{kRoot, kNobody}, {kNobody, kOther}};
  for (const auto& user : users) {
    for (testing_support::Planted kind : {testing_support::Planted::Fifo, testing_support::Planted::File}) {
      for (const Output& output : outputs) {
        const bool fifo = kind == testing_support::Planted::Fifo;
        SCOPED_TRACE(std::string(output.name) + (fifo ? ", a FIFO" : ", a file") + ", caller " +
                     std::to_string(user.caller));
        const QByteArray path = Shared(output.name);
        ASSERT_TRUE(testing_support::PlantAs(user.planter, kind, path.toStdString()));
        std::optional<testing_support::FifoReader> reader;
        if (fifo) reader.emplace(path.toStdString());
        const Outcome o = RunAs(user.caller, output.args);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, output.said + output.name + ": " + std::strerror(EACCES) + "\n");
        struct stat after;
        ASSERT_EQ(::lstat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_uid, user.planter);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
        if (fifo) {
          EXPECT_TRUE(S_ISFIFO(after.st_mode));
          EXPECT_EQ(reader->Finish(), "");
        } else {
          EXPECT_EQ(Read(QStringLiteral("shared/") + output.name), "old");
        }
        QStringList left{"dates.txt", output.name};
        left.sort();
        EXPECT_EQ(QDir(Path("shared")).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                                 QDir::Name),
                  left);
        ASSERT_TRUE(QFile::remove(Path(QStringLiteral("shared/") + output.name)));
      }
    }
  }
}

}  // namespace
}  // namespace numchart::test
