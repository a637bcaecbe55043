#pragma once
// The one working record of a calculation run: a fixed byte buffer with a
// fill length and a read cursor. Readers never leave the written part: a read
// at or beyond SheetLen (or below 0) returns 0, a control byte that ends every
// number and word, and still moves the cursor on. An append past index 5000
// drops the bytes that do not fit.
#include <cstdint>
#include <string>
#include <string_view>

namespace numchart {

inline constexpr std::int32_t SheetCapacity = 5001;

extern std::uint8_t Sheet[SheetCapacity];
extern std::int32_t SheetLen;
extern std::int32_t SheetPos;

int SheetReadChar();
std::int32_t SheetReadNumber();
std::string SheetReadWord();
void SheetAppend(std::string_view text);
void SheetSeek(std::int32_t index);
void SheetSeekEnd();

// True when the cursor stands at or beyond the end of the written part.
bool SheetAtEnd();

// Moves the cursor past the next occurrence of marker; false (cursor at the
// end of the written part) when there is none.
bool SheetSkipPast(char marker);

// The written part of the Sheet, as text.
std::string_view SheetContent();

// Empties the Sheet for a new run (leftover bytes stay, as in a real run).
void SheetReset();

}  // namespace numchart
