// The time of day at the top of the chart as numchart-render draws it, with
// the locale and the time zone taken from the environment as a user has them.
// Qt takes the locale's name from LANG and its formats from its own data, so
// no system locale needs to be generated for these.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// The text drawn at the time's place, from the draw list on standard output.
std::string DrawnTime(const QString& lang, const QString& zone, const QString& now) {
  QTemporaryDir dir;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_TIME", "LANGUAGE"}) env.remove(name);
  env.insert("LANG", lang);
  env.insert("TZ", zone);
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir.path());
  p.start(NUMCHART_RENDER_BIN, {"29", "12", "1975", "--draws", "-", "--now", now});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    if (line.startsWith("405\t1\tclRed\t")) return line.mid(12).toStdString();
  }
  return "(not drawn)";
}

TEST(TimeOfDayCli, EveryLocaleAndZoneGivesTheLocalesTimeWithoutZone) {
  struct Locale {
    const char* lang;
    const char* text;  // for 21:07:05
  };
  const Locale locales[] = {
      {"C", "21:07:05"},           {"sk_SK.UTF-8", "21:07:05"}, {"en_US.UTF-8", "9:07:05 PM"},
      {"de_DE.UTF-8", "21:07:05"}, {"zh_CN.UTF-8", "21:07:05"}, {"ar_EG.UTF-8", "9:07:05 PM"},
  };
  struct Zone {
    const char* tz;
    const char* now;
  };
  const Zone zones[] = {
      {"UTC", "2024-06-01 21:07:05"},
      {"Europe/Bratislava", "2024-01-15 21:07:05"},  // winter
      {"Europe/Bratislava", "2024-06-01 21:07:05"},  // summer
      {"Asia/Tehran", "2024-06-01 21:07:05"},
      {"Pacific/Chatham", "2024-01-15 21:07:05"},    // +1345
  };
  for (const Locale& l : locales) {
    for (const Zone& z : zones) {
      SCOPED_TRACE(std::string(l.lang) + " " + z.tz + " " + z.now);
      EXPECT_EQ(DrawnTime(l.lang, z.tz, z.now), l.text);
    }
  }
}

}  // namespace
