// The key rule and the exit normalisation of the date fields, key by key.
#include <QKeyEvent>
#include <QTest>

#include "app/window/date_keys.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

// Checks the date fields' rules as plain function calls, with no window or field widget. One table
// turns each row into a key event and compares the verdict of ClassifyDateKey; a second feeds
// texts to NormaliseFieldText, where a missing result means the text is no integer. The wording of
// NotAnIntegerText for such texts is checked last. The rows share no state, so their order does
// not matter.
class DateKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Neither the key nor its text settles the verdict alone: a plain period is a Separator but
  // Ctrl+period is discarded, and Alt+1 is discarded although its text is the digit "1".
  void classifiesKeys() {
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
      DateKey expected;
    } cases[] = {
        {Qt::Key_7, Qt::NoModifier, "7", DateKey::Pass},
        {Qt::Key_7, Qt::KeypadModifier, "7", DateKey::Pass},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", DateKey::Pass},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", DateKey::Pass},
        {Qt::Key_Left, Qt::NoModifier, "", DateKey::Pass},
        {Qt::Key_End, Qt::ShiftModifier, "", DateKey::Pass},
        {Qt::Key_Tab, Qt::NoModifier, "\t", DateKey::Pass},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", DateKey::Pass},
        {Qt::Key_Shift, Qt::ShiftModifier, "", DateKey::Pass},
        {Qt::Key_Return, Qt::NoModifier, "\r", DateKey::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", DateKey::Enter},
        {Qt::Key_A, Qt::NoModifier, "a", DateKey::Discard},
        {Qt::Key_Space, Qt::NoModifier, " ", DateKey::Separator},
        {Qt::Key_Period, Qt::NoModifier, ".", DateKey::Separator},
        {Qt::Key_Minus, Qt::NoModifier, "-", DateKey::Separator},
        {Qt::Key_Slash, Qt::NoModifier, "/", DateKey::Separator},
        {Qt::Key_Comma, Qt::NoModifier, ",", DateKey::Discard},
        {Qt::Key_Period, Qt::ControlModifier, ".", DateKey::Discard},
        {Qt::Key_V, Qt::ControlModifier, "\x16", DateKey::Discard},
        {Qt::Key_Insert, Qt::ShiftModifier, "", DateKey::Discard},
        {Qt::Key_C, Qt::ControlModifier, "\x03", DateKey::Discard},
        {Qt::Key_A, Qt::ControlModifier, "\x01", DateKey::Discard},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", DateKey::Discard},
        {Qt::Key_1, Qt::AltModifier, "1", DateKey::Discard},
    };
    for (const auto& c : cases) {
      // Latin-1 maps each byte to the code point of the same value, so "\x16" reaches the event as
      // the control character U+0016.
      const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
      // The message names the key combination, as the condition alone would not tell which row
      // failed.
      QVERIFY2(ClassifyDateKey(event) == c.expected, qPrintable(QKeySequence(c.key | c.modifiers).toString()));
    }
  }

  // Leading zeros go but one digit stays: "00" gives "0" and "0980" gives "980". An empty text
  // counts as zero, and a minus sign is kept.
  void normalisesFieldTexts() {
    const struct {
      const char* text;
      const char* expected;  // nullptr: no integer
    } cases[] = {
        {"", "0"}, {"05", "5"}, {"00", "0"}, {"0980", "980"}, {"2000", "2000"},
        {"-5", "-5"}, {"1a", nullptr}, {"1.5", nullptr}, {"..", nullptr},
    };
    for (const auto& c : cases) {
      const std::optional<QString> normal = NormaliseFieldText(QString::fromLatin1(c.text));
      // A mismatch returns from the test here, so the dereference below is reached only with a
      // value present.
      QVERIFY2(normal.has_value() == (c.expected != nullptr), c.text);
      if (c.expected) QCOMPARE(*normal, QString::fromLatin1(c.expected));
    }
    QCOMPARE(NotAnIntegerText(QStringLiteral("12a")), QStringLiteral("'12a' nie je platné celé číslo"));
    // A pasted text shows its control characters escaped, and no more than a line of it.
    QCOMPARE(NotAnIntegerText(QStringLiteral("19\x1b[2J")), QStringLiteral("'19\\x1b[2J' nie je platné celé číslo"));
    // 70 nines are cut to the first 60, with the dots inside the quotes.
    QCOMPARE(NotAnIntegerText(QString(70, QLatin1Char('9'))),
             QStringLiteral("'%1...' nie je platné celé číslo").arg(QString(60, QLatin1Char('9'))));
  }
};

NUMCHART_WINDOW_TEST(DateKeysTest);

}  // namespace numchart::test

#include "date_keys_test.moc"
