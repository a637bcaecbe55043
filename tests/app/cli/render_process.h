/*
 * Runs the program in a temporary folder that each test gets anew, feeds its standard input, and
 * returns its status and both output streams, with helpers that look up names in that same folder.
 */
#pragma once
// numchart-render as a real process in a scratch folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace numchart::test {

struct Outcome {
  int status;
  QByteArray out, err;
};

class RenderCli : public ::testing::Test {
 protected:
  Outcome Run(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    p.start(NUMCHART_RENDER_BIN, args);
    p.write(input);
    // Without this, a run that reads its dates from standard input would wait for more until the
    // time limit.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QByteArray Read(const QString& name) const {
    QFile f(Path(name));
    // A file that is absent or cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }

  QTemporaryDir dir_;
};

inline const QStringList kNow{"--now", "2024-06-01 12:00:00"};

}  // namespace numchart::test
