/*
 * Turns the recorded steps of a calculation into lines of Slovak text. WorkingText walks the steps
 * in order, and StepText picks the wording by operation, handing look-ups, counts and letters to
 * helpers that build on small formatters for numbers, dates and terms. A Shows step is folded into
 * the line before it when there is one. The meaning of a position in a step's terms and texts
 * depends on its operation, so the code that fills a Step and the wording here must agree on it.
 */
#include "sheet/working_text.h"

namespace numchart {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }

std::string FieldName(Field field) {
  switch (field) {
    case Field::Day:
      return "deň";
    case Field::Month:
      return "mesiac";
    case Field::Year:
      return "rok";
    case Field::YearNow:
      return "tento rok";
    case Field::DateNumber:
      return "karmický súčet";
  }
  return "";
}

// "29.12." or "29.12.1975".
std::string DayText(const std::int64_t (&d)[3]) {
  std::string text = Num(d[0]) + "." + Num(d[1]) + ".";
  // A year of 0 stands for a date without a year, so {29, 12, 0} ends after the month's dot.
  return d[2] != 0 ? text + Num(d[2]) : text;
}

// A positive digit makes the term a product: digit 3 with value 4 gives "3*4", while digit 0 gives
// just "4".
std::string TermText(const Term& t) { return t.digit > 0 ? Num(t.digit) + "*" + Num(t.value) : Num(t.value); }

// "a+b-c", a subtracted term after "-".
std::string TermsText(const std::vector<Term>& terms, char join = '+') {
  std::string text;
  for (const Term& t : terms) {
    // The minus is written even before the first term, whereas join goes only between terms: 5, 3
    // and a subtracted 2 give "5+3-2".
    if (t.minus) {
      text += '-';
    } else if (!text.empty()) {
      text += join;
    }
    text += TermText(t);
  }
  return text;
}

std::string Joined(const std::vector<std::string>& texts, std::size_t first, const char* separator) {
  std::string text;
  for (std::size_t i = first; i < texts.size(); ++i) text += (i > first ? separator : "") + texts[i];
  return text;
}

// An index past the end gives an empty text, so a step with fewer texts than its wording names
// still makes a line.
std::string TextAt(const Step& s, std::size_t i) { return i < s.texts.size() ? s.texts[i] : std::string(); }

std::string SpanText(const Step& s) { return DayText(s.from) + " až " + DayText(s.to) + ": " + DayText(s.on); }

std::string LookUpText(const Step& s) {
  switch (s.table) {
    case Table::Traits:
      return "tabuľka vlastností, deň " + Num(s.row) + ": " + TextAt(s, 0);
    case Table::Trees:
      return "tabuľka stromov, " + SpanText(s) + " -> " + TextAt(s, 0);
    case Table::Zodiac:
      return "tabuľka zvieratníka, " + SpanText(s) + " -> " + TextAt(s, 0);
    case Table::Weekdays:
      return "tabuľka dní v týždni, " + Num(s.row) + ". deň -> " + TextAt(s, 0);
    case Table::NewYears:
      // A first day of 0 marks a span without a start, so only its end is named.
      if (s.from[0] == 0) return "tabuľka čínskeho nového roka: pred " + DayText(s.to) + " -> rok " + Num(s.result);
      return "tabuľka čínskeho nového roka, " + SpanText(s) + " -> rok " + Num(s.result);
    case Table::NewYearRule:
      return "pred rokom 1900 platí nový rok 22.1.: " + DayText(s.on) + " -> rok " + Num(s.result);
    case Table::NoNewYear:
      return "tabuľka čínskeho nového roka končí " + DayText(s.to) + ": pre " + DayText(s.on) + " nie je znamenie";
    case Table::Animals:
      return "tabuľka zvierat, riadok " + Num(s.row) + " -> " + TextAt(s, 0) + ", nemenný živel " + TextAt(s, 1);
    case Table::YearElements:
      return "tabuľka živlov roka, riadok " + Num(s.row) + " -> " + TextAt(s, 0);
    case Table::Levels:
      // Row 11 gets a wording of its own because it is not a single digit.
      return (s.row == 11 ? std::string("majstrovské číslo 11") : "cifra " + Num(s.row)) + " zo stĺpca " + s.label +
             ": úrovne " + Joined(s.texts, 0, ", ");
    case Table::Clock:
      return "čas, pre ktorý je graf nakreslený -> " + TextAt(s, 0);
  }
  return "";
}

std::string CountText(const Step& s) {
  const std::string counted = Num(s.result) + "-krát";
  // Here the first term is not read, and the second, if present, is a number of zeros: result 2,
  // of 5 and a second term of 1 give "2-krát 5, potom 1-krát 0".
  if (s.where == 3) {
    const std::int64_t zeros = s.terms.size() > 1 ? s.terms[1].value : 0;
    return counted + " " + Num(s.of) + (zeros > 0 ? ", potom " + Num(zeros) + "-krát 0" : "");
  }
  if (s.where == 2) return "nuly za " + Num(s.of) + " v dátume: " + counted;
  return "cifra " + Num(s.of) + (s.where == 0 ? " v dátume: " : " v karmickom súčte: ") + counted;
}

// "label: á→A=1, J=1, ...".
std::string LettersText(const Step& s) {
  std::string text = s.label + ": ";
  if (s.terms.empty()) return text + "žiadne";
  for (std::size_t i = 0; i < s.terms.size(); ++i) {
    // The texts come in pairs, two for each term: the typed letter at 2i and the counted one at
    // 2i+1. An empty typed letter drops the arrow, so "" and "J" with value 1 give "J=1".
    const std::string typed = TextAt(s, 2 * i);
    if (i > 0) text += ", ";
    text += (typed.empty() ? "" : typed + "→") + TextAt(s, 2 * i + 1) + "=" + Num(s.terms[i].value);
  }
  return text;
}

std::string StepText(const Step& s) {
  const std::string head = s.label.empty() ? "" : s.label + ": ";
  const std::string equals = " = " + Num(s.result);
  switch (s.operation) {
    case Operation::Given: {
      // A single value reads "rok: 1975"; several share one line without colons, as in "deň 29,
      // mesiac 12".
      if (s.terms.size() == 1) return FieldName(s.terms[0].field) + ": " + Num(s.terms[0].value);
      std::string text;
      for (const Term& t : s.terms) text += (text.empty() ? "" : ", ") + FieldName(t.field) + " " + Num(t.value);
      return text;
    }
    case Operation::DateDigits:
    case Operation::Split:
    case Operation::Sum:
      return head + TermsText(s.terms) + equals;
    case Operation::Mod:
      // at() throws std::out_of_range when the step has fewer than two terms, unlike a lacking
      // text, which merely comes out empty.
      return Num(s.terms.at(0).value) + " mod " + Num(s.terms.at(1).value) + equals;
    case Operation::Distance:
      return "|" + Num(s.terms.at(0).value) + "-" + Num(s.terms.at(1).value) + "|" + equals;
    case Operation::YearDays:
      return "dni rokov " + Num(s.terms.at(0).value) + " až " + Num(s.terms.at(1).value) + " -> " + Num(s.result);
    case Operation::Count:
      return CountText(s);
    case Operation::Weight:
      return "cifra " + Num(s.row) + " je v mriežke " + Num(s.terms.at(0).value) + "-krát: váha " + Num(s.result);
    case Operation::LookUp:
      return LookUpText(s);
    case Operation::Letters:
      return LettersText(s);
    case Operation::Note:
      return TextAt(s, 0);
    case Operation::Shows:
      return TextAt(s, 0);
  }
  return "";
}

}  // namespace

std::vector<std::string> WorkingText(const Steps& steps) {
  std::vector<std::string> lines;
  for (const Step& step : steps) {
    // A Shows step that comes first has no line to close, so it falls through and becomes a line
    // itself.
    if (step.operation == Operation::Shows && !lines.empty()) {
      const std::string& shown = TextAt(step, 0);
      std::string& last = lines.back();
      // The sign before the result is part of the comparison: a shown "5" is not mistaken for the
      // end of " = 15" and is appended as " -> 5".
      if (!last.ends_with(" = " + shown) && !last.ends_with(" -> " + shown)) last += " -> " + shown;
      continue;
    }
    lines.push_back(StepText(step));
  }
  return lines;
}

}  // namespace numchart
