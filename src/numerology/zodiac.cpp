/*
 * Finds the span of days that holds the birth day and month, and turns its row into a Sheet line.
 * One search serves two readings: the sign word and the element word are cut from the same payload
 * and recorded apart, while the line carries the payload whole.
 */
#include "numerology/zodiac.h"

#include <array>
#include <string_view>

#include "calendar/month_day_span.h"
#include "numerology/span_step.h"
#include "numerology/birth_numbers.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet_markers.h"
#include "sheet/working.h"

namespace numchart {

namespace {

struct ZodiacSign {
  MonthDaySpan days;
  const char* payload;  // after the Zodiac marker
};

// Month comes before day in each pair. The spans join without gap or overlap, and {12, 22, 1, 20}
// runs over the year end, from 22 December to 20 January.
constexpr std::array<ZodiacSign, 12> kSigns = {{
    {{3, 21, 4, 20}, " 9-Baran(Drak)-Mars  ohen(+),drevo(-) #"},
    {{4, 21, 5, 21}, " 6-Byk(Had)-Venusa zem(-),ohen(-) #"},
    {{5, 22, 6, 21}, " 5-Blizenci(Kon)-Merkur vzduch(+),ohen(+) #"},
    {{6, 22, 7, 22}, " 2-Rak(Ovca)-Mesiac voda(-),ohen(-) #"},
    {{7, 23, 8, 23}, " 1-Lev(Opica)-Slnko ohen(+),kov(+) #"},
    {{8, 24, 9, 23}, " 5-Panna(Kohut)-Merkur zem(-),kov(-) #"},
    {{9, 24, 10, 23}, " 6-Vahy(Pes)-Venusa vzduch(+),kov(+) #"},
    {{10, 24, 11, 22}, " 0-Skorpion(Kanec)-Pluto voda(-),voda(-) #"},
    {{11, 23, 12, 21}, " 3-Strelec(Potkan)-Jupiter ohen(+),voda(+) #"},
    {{12, 22, 1, 20}, " 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #"},
    {{1, 21, 2, 19}, " 4-Vodnar(Tiger)-Uran vzduch(+),drevo(+) #"},
    {{2, 20, 3, 20}, " 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #"},
}};

}  // namespace

std::optional<std::string> ZodiacLineText(std::int32_t day, std::int32_t month, Steps* sign, Steps* element) {
  for (const ZodiacSign& s : kSigns) {
    if (!InMonthDaySpan(day, month, s.days)) continue;
    // The payload's two words: the sign, and (after one or two blanks) its elements.
    const std::string_view payload = s.payload;
    // The search starts at 1 to step over the payload's leading blank; from 0 it would stop there
    // at once.
    const std::size_t signEnd = payload.find(' ', 1);
    // The first row has two blanks here, so skipping one would leave its element word empty. That
    // row yields "9-Baran(Drak)-Mars" and "ohen(+),drevo(-)".
    const std::size_t elementStart = payload.find_first_not_of(' ', signEnd);
    const std::string signWord(payload.substr(1, signEnd - 1));
    const std::string elementWord(payload.substr(elementStart, payload.find(' ', elementStart) - elementStart));
    const auto step = [&](const std::string& word) {
      return [&, word] {
        // The row is found by dates, not by a number, so the key is 0 and the span is filled in
        // after.
        Step look = LookUpStep(Table::Zodiac, 0, {word});
        SpanOfStep(look, day, month, s.days);
        return look;
      };
    };
    Record(sign, step(signWord));
    Record(element, step(elementWord));
    return SheetMarker::Zodiac + std::string(s.payload);
  }
  // No span held the date: nothing was recorded, and the caller appends no line.
  return std::nullopt;
}

void WriteZodiacLine(Working* working) {
  if (const auto text = ZodiacLineText(BirthDay, BirthMonth, StepsOf(working, Reading::Zodiac),
                                       StepsOf(working, Reading::ZodiacElement))) {
    AppendSheetLine(*text);
  }
}

}  // namespace numchart
