/*
 * Holds the shared buffer that appends fill at SheetLen while reads walk it at SheetPos. The
 * number and word readers both go through SheetReadChar and step back once, so the byte that ended
 * a value is still there for the next read.
 */
#include "sheet/sheet.h"

#include <limits>

#include "sheet/saturating_decimal.h"

namespace numchart {

std::uint8_t Sheet[SheetCapacity] = {};
std::int32_t SheetLen = 0;
std::int32_t SheetPos = 0;

namespace {
constexpr std::int32_t kMaxPos = std::numeric_limits<std::int32_t>::max();

bool InArray(std::int32_t i) { return i >= 0 && i < SheetCapacity; }
bool InContent(std::int32_t i) { return i >= 0 && i < SheetLen && InArray(i); }
}  // namespace

int SheetReadChar() {
  const int b = InContent(SheetPos) ? Sheet[SheetPos] : 0;
  // Stops at the largest position, since going past it would overflow a signed integer.
  if (SheetPos < kMaxPos) ++SheetPos;
  return b;
}

// From "12#" this returns 12 and leaves the cursor on '#'.
std::int32_t SheetReadNumber() {
  const std::int32_t value = ReadSaturatingDecimal(SheetReadChar);
  --SheetPos;  // the byte after the digits is left for the next reader
  return value;
}

// Skips bytes below 32 first. A leading space is not skipped but becomes the word's first byte; a
// later one ends the word.
std::string SheetReadWord() {
  std::string word;
  int b = SheetReadChar();
  // Past the written part every byte reads 0: stop there instead of spinning.
  while (b < 32 && InContent(SheetPos - 1)) b = SheetReadChar();
  if (b < 32) {
    --SheetPos;
    return word;
  }
  do {
    word.push_back(static_cast<char>(b));
    b = SheetReadChar();
  } while (b > 32);
  --SheetPos;
  return word;
}

void SheetAppend(std::string_view text) {
  for (char c : text) {
    if (!InArray(SheetLen)) return;
    Sheet[SheetLen++] = static_cast<std::uint8_t>(c);
  }
}

void SheetSeek(std::int32_t index) { SheetPos = index; }

void SheetSeekEnd() { SheetPos = SheetLen; }

bool SheetAtEnd() { return SheetPos >= SheetLen || SheetPos >= SheetCapacity; }

bool SheetSkipPast(char marker) {
  // Positions below 0 read as 0 and hold no content, so the search starts at the buffer.
  if (SheetPos < 0) SheetPos = 0;
  while (!SheetAtEnd()) {
    if (SheetReadChar() == static_cast<std::uint8_t>(marker)) return true;
  }
  SheetPos = SheetLen;
  return false;
}

std::string_view SheetContent() {
  // SheetLen can be set from outside, so it is clamped before it sizes the view.
  const std::int32_t len = SheetLen < 0 ? 0 : (SheetLen > SheetCapacity ? SheetCapacity : SheetLen);
  return {reinterpret_cast<const char*>(Sheet), static_cast<std::size_t>(len)};
}

void SheetReset() {
  SheetLen = 0;
  SheetPos = 0;
}

}  // namespace numchart
