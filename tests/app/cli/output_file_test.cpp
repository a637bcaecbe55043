// Where numchart-render's outputs go when they are no plain file: device
// nodes, a FIFO and links to them are written into and stay what they were;
// a FIFO that nobody reads and a socket are status 1 at once;
// /dev/stdout and /dev/stderr are the standard streams whether those are a
// file, a pipe or a terminal; a stream that refuses the bytes is exit status
// 1 with the output's name and the reason. Device nodes are this test's own,
// made in its folder; the machine's /dev is never an output here. Only
// root may make them: those tests run on the root line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include "app/cli/render_process.h"
#include "support/fifo_reader.h"

namespace numchart::test {
namespace {

class RenderOutputs : public RenderCli {
 protected:
  void SetUp() override {
    const QByteArray null = Path("null").toLocal8Bit(), full = Path("full").toLocal8Bit();
    devices_ = ::mknod(null.constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 &&
               ::mknod(full.constData(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
    if (!devices_) noDevices_ = std::strerror(errno);
  }

  bool devices_ = false;
  std::string noDevices_;

  // The run with its standard output on fd; standard error as the result.
  Outcome RunWithStandardOutput(const QStringList& args, int fd) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    p.setChildProcessModifier([fd] { ::dup2(fd, STDOUT_FILENO); });
    p.start(NUMCHART_RENDER_BIN, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), {}, p.readAllStandardError()};
  }

  bool IsCharacterDevice(const QString& name) {
    struct stat s;
    return ::lstat(Path(name).toLocal8Bit().constData(), &s) == 0 && S_ISCHR(s.st_mode);
  }
};

const QStringList kDate = QStringList{"29", "12", "1975"} + kNow;

TEST_F(RenderOutputs, FifosAndLinksToThemAreWrittenIntoNeverReplaced) {
  ASSERT_EQ(::mkfifo(Path("fifo").toLocal8Bit().constData(), 0666), 0);
  ASSERT_EQ(::mkfifo(Path("unread").toLocal8Bit().constData(), 0666), 0);
  ASSERT_TRUE(QFile::link("fifo", Path("fifo-link")));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = Path("socket").toLocal8Bit();
  ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.constData());
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const QByteArray sheet = Run(kDate + QStringList{"--sheet", "-"}).out;
  ASSERT_FALSE(sheet.isEmpty());
  const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

  for (const char* output : {"fifo", "fifo-link"}) {
    testing_support::FifoReader reader(Path("fifo").toStdString());
    ASSERT_TRUE(reader.ok());
    const Outcome o = Run(kDate + QStringList{"--sheet", output});
    EXPECT_EQ(o.status, 0) << output << ": " << o.err.toStdString();
    EXPECT_EQ(reader.Finish(), sheet.toStdString()) << output;
  }
  // Refused at once with the reason, never a wait.
  const struct {
    const char* output;
    QByteArray reason;
  } refused[] = {{"unread", "no process reads this FIFO"}, {"socket", std::strerror(ENXIO)}};
  for (const auto& r : refused) {
    const Outcome o = Run(kDate + QStringList{"--sheet", r.output});
    EXPECT_EQ(o.status, 1) << r.output;
    EXPECT_EQ(o.err, "numchart-render: " + QByteArray(r.output) + ": " + r.reason + "\n");
  }
  ::close(socket);
  EXPECT_TRUE(QFileInfo(Path("fifo")).isFile() == false);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// Device nodes need root: these run on a line of their own.
class RenderOutputsAsRoot : public RenderOutputs {};

TEST_F(RenderOutputsAsRoot, DevicesAndLinksToThemAreWrittenIntoNeverReplaced) {
  if (!devices_) GTEST_SKIP() << "no device nodes here: " << noDevices_;
  ASSERT_TRUE(QFile::link("null", Path("null-link")));
  const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const char* output : {"null", "null-link"}) {
    const Outcome o = Run(kDate + QStringList{"-o", output, "--sheet", output, "--draws", output});
    EXPECT_EQ(o.status, 0) << output << ": " << o.err.toStdString();
  }
  const Outcome full = Run(kDate + QStringList{"-o", "full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "numchart-render: full: " + QByteArray(std::strerror(ENOSPC)) + "\n");
  EXPECT_TRUE(IsCharacterDevice("null") && IsCharacterDevice("full"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST_F(RenderOutputs, StandardStreamsByNameInAFileAPipeAndATerminal) {
  const QByteArray sheet = Run(kDate + QStringList{"--sheet", "-"}).out;
  const QByteArray draws = Run(kDate + QStringList{"--draws", "-"}).out;
  ASSERT_FALSE(sheet.isEmpty());
  ASSERT_FALSE(draws.isEmpty());

  // A pipe: both outputs arrive, one after the other.
  const Outcome piped = Run(kDate + QStringList{"--sheet", "/dev/stdout", "--draws", "/dev/stdout"});
  EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
  EXPECT_EQ(piped.out, sheet + draws);
  const Outcome toError = Run(kDate + QStringList{"--sheet", "/dev/stderr"});
  EXPECT_EQ(toError.status, 0);
  EXPECT_EQ(toError.err, sheet);

  // A file the shell opened: written where it stands, never replaced.
  const QString file = Path("out.txt");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Append));
  out.write("before\n");
  out.flush();
  const Outcome inFile = RunWithStandardOutput(kDate + QStringList{"--sheet", "/dev/stdout", "--draws", "/dev/fd/1"},
                                               out.handle());
  EXPECT_EQ(inFile.status, 0) << inFile.err.toStdString();
  out.close();
  EXPECT_EQ(Read("out.txt"), "before\n" + sheet + draws);

  // A terminal, raw so that the bytes come back as they were written.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const int screen = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
  ASSERT_GE(screen, 0);
  termios raw;
  ::tcgetattr(screen, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(screen, TCSANOW, &raw);
  const Outcome onTerminal = RunWithStandardOutput(kDate + QStringList{"--sheet", "/dev/stdout"}, screen);
  EXPECT_EQ(onTerminal.status, 0) << onTerminal.err.toStdString();
  ::fcntl(terminal, F_SETFL, O_NONBLOCK);
  QByteArray shown;
  char block[4096];
  for (ssize_t n; (n = ::read(terminal, block, sizeof block)) > 0;) shown.append(block, n);
  EXPECT_EQ(shown, sheet);
  ::close(screen);
  ::close(terminal);
}

TEST_F(RenderOutputsAsRoot, AStandardOutputThatRefusesTheBytesIsStatusOneWithTheReason) {
  if (!devices_) GTEST_SKIP() << "no device nodes here: " << noDevices_;
  const int full = ::open(Path("full").toLocal8Bit().constData(), O_WRONLY);
  ASSERT_GE(full, 0);
  const QByteArray reason = std::strerror(ENOSPC);
  const struct {
    QStringList args;
    QByteArray error;
  } cases[] = {
      {kDate + QStringList{"-o", "-"}, "numchart-render: standard output: " + reason + "\n"},
      {kDate + QStringList{"--sheet", "/dev/stdout"}, "numchart-render: /dev/stdout: " + reason + "\n"},
      {{"--help"}, "numchart-render: standard output: " + reason + "\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunWithStandardOutput(c.args, full);
    EXPECT_EQ(o.status, 1) << c.args.join(' ').toStdString();
    EXPECT_EQ(o.err, c.error);
  }
  ::close(full);
  EXPECT_TRUE(IsCharacterDevice("full"));
}

}  // namespace
}  // namespace numchart::test
