// The Sheet readers on any content, any fill length and any cursor: every
// result must match the readers' contract, computed here from a copy of the
// written part only.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sheet/sheet.h"

using namespace numchart;

namespace {

std::string content;  // what the Sheet should hold, index 0 .. SheetLen - 1

#define Require(ok)                                                   \
  do {                                                                \
    if (!(ok)) {                                                      \
      std::fprintf(stderr, "%s:%d: %s failed\n", __FILE__, __LINE__, #ok); \
      std::abort();                                                   \
    }                                                                 \
  } while (0)

int Expected(std::int64_t pos) {
  return pos >= 0 && pos < static_cast<std::int64_t>(content.size()) ? static_cast<std::uint8_t>(content[pos]) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Bytes past the written part are leftovers of a previous run: make them
  // digits and letters, so a reader that takes them shows in its result.
  std::memset(Sheet, in.ConsumeBool() ? '7' : 'x', sizeof Sheet);
  SheetReset();
  content = in.ConsumeRandomLengthString(6000);
  SheetAppend(content);
  if (content.size() > SheetCapacity) content.resize(SheetCapacity);
  Require(SheetLen == static_cast<std::int32_t>(content.size()));
  Require(SheetContent() == content);

  while (in.remaining_bytes() > 0) {
    const std::int64_t before = SheetPos;
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0: {
        Require(SheetReadChar() == Expected(before));
        break;
      }
      case 1: {
        std::int64_t p = before, value = 0;
        while (Expected(p) >= '0' && Expected(p) <= '9') {
          value = std::min<std::int64_t>(value * 10 + (Expected(p) - '0'), INT32_MAX);
          ++p;
        }
        const std::int32_t got = SheetReadNumber();
        Require(got == value);
        if (before < INT32_MAX) Require(SheetPos == p);
        break;
      }
      case 2: {
        const std::string word = SheetReadWord();
        // The cursor saturates at the largest index and steps back from it.
        if (before < INT32_MAX) Require(SheetPos >= before);
        for (std::size_t i = 0; i < word.size(); ++i) {
          const auto b = static_cast<std::uint8_t>(word[i]);
          Require(i == 0 ? b >= 32 : b > 32);
        }
        // The word is the bytes just before the cursor, and from the written part.
        if (!word.empty()) {
          const std::int64_t start = SheetPos - static_cast<std::int64_t>(word.size());
          Require(start >= before && start >= 0);
          Require(content.compare(static_cast<std::size_t>(start), word.size(), word) == 0);
        }
        break;
      }
      case 3:
        SheetSeek(in.ConsumeIntegral<std::int32_t>());
        break;
      case 4:
        SheetSeek(in.ConsumeIntegralInRange<std::int32_t>(-2, SheetCapacity + 2));
        break;
      case 5:
        SheetSeekEnd();
        Require(SheetPos == SheetLen);
        break;
      case 6: {
        const char marker = in.ConsumeIntegral<char>();
        const bool found = SheetSkipPast(marker);
        if (found) {
          Require(SheetPos >= 1 && SheetPos <= SheetLen);
          Require(content[static_cast<std::size_t>(SheetPos - 1)] == marker);
        } else {
          Require(SheetPos == SheetLen);
        }
        break;
      }
      case 7: {
        const std::string more = in.ConsumeRandomLengthString(64);
        const std::size_t room = SheetCapacity - content.size();
        content += more.substr(0, std::min(room, more.size()));
        SheetAppend(more);
        Require(SheetLen == static_cast<std::int32_t>(content.size()));
        Require(SheetPos == before);
        break;
      }
    }
    Require(SheetAtEnd() == (SheetPos >= SheetLen));
  }
  return 0;
}
