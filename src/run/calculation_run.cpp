#include "run/calculation_run.h"

#include "files/folder_lock.h"
#include "files/scratch_file.h"
#include "cina/exchange_file.h"
#include "numerology/birth_numbers.h"
#include "numerology/cycles.h"
#include "sheet/sheet.h"
#include "sheet/work_list.h"

namespace numchart {

namespace {

// The date check reports to the host only while its run is going on.
class ReporterScope {
 public:
  explicit ReporterScope(DateCheckReporter& r) { SetDateCheckReporter(&r); }
  ~ReporterScope() { SetDateCheckReporter(nullptr); }
};

void WriteSheetToExchangeFile() {
  ScratchFile file;
  file.create(ExchangeFileName);
  file.write(SheetContent());
  file.close();
}

void ReloadSheetFromExchangeFile() {
  ScratchFile file;
  file.openRead(ExchangeFileName);
  SheetLen = 0;
  while (!file.eof()) {
    const int b = file.readByte();
    if (b < 0) break;
    const char c = static_cast<char>(b);
    SheetAppend(std::string_view(&c, 1));
  }
  file.close();
}

}  // namespace

void CaptureDate(RunHost& host) {
  WorkCount = 0;
  const std::string joined = host.DayText() + "." + host.MonthText() + "." + host.YearText();
  for (unsigned char c : joined) {
    if ((c >= '0' && c <= '9') || c == '.') WorkListPush(c);
  }
}

void SetNamePlaceholder() {
  WorkList[0] = 'A';
  WorkList[1] = ' ';
  WorkList[2] = 'B';
  WorkCount = 3;
}

namespace {
void AppendWorkList() {
  for (std::int32_t i = 0; i < WorkCount; ++i) {
    const char c = static_cast<char>(WorkList[i]);
    SheetAppend(std::string_view(&c, 1));
  }
}
}  // namespace

void RunCalculation(RunHost& host) {
  ReporterScope reporting(host);
  host.ResetChart();                                    // 1
  SheetReset();                                         // 2
  CaptureDate(host);                                    // 3
  AppendWorkList();
  SheetAppend("# ");                                    // 4
  SetNamePlaceholder();                                 // 5
  AppendWorkList();
  // Other processes' runs in this folder wait until the scratch files are gone.
  FolderLock folderLock;
  {
    ScratchFile names;                                     // 6
    names.create(NameFileName);
    names.write("# ");
    std::string first;                                  // 7
    for (std::int32_t i = 0; i < WorkCount && WorkList[i] != ' '; ++i) first.push_back(static_cast<char>(WorkList[i]));
    names.write(first);
    names.write(" ");
    SheetAppend(" #");                                  // 8
    names.write(" #");
    names.close();
  }
  {
    ScratchFile hour;                                      // 9
    hour.create(HourFileName);
    hour.close();
    hour.openRead(HourFileName);
    hour.close();
    DeleteFileQuietly(HourFileName);
  }
  WriteBirthNumbers();                                  // 10
  WriteSheetToExchangeFile();                           // 11
  WriteChineseSign();                                   // 12
  ReloadSheetFromExchangeFile();                        // 13
  WriteCycleNumbers();                                  // 14
  WriteSheetToExchangeFile();                           // 15
  ReloadSheetFromExchangeFile();
  SheetSeek(0);                                         // 16
  host.DrawChart();
  DeleteFileQuietly(ExchangeFileName);                  // 17
  DeleteFileQuietly(NameFileName);
  folderLock.Unlock();
  host.ShowChart();                                     // 18
}

}  // namespace numchart
