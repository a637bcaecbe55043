#include "run/calculation_run.h"

#include "chinese_sign/exchange_file.h"
#include "files/folder_lock.h"
#include "files/scratch_file.h"
#include "numerology/birth_numbers.h"
#include "numerology/cycles.h"
#include "numerology/grid_lines.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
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
  file.Create(ExchangeFileName);
  file.Write(SheetContent());
  file.Close();
}

void ReloadSheetFromExchangeFile() {
  ScratchFile file;
  file.OpenRead(ExchangeFileName);
  SheetLen = 0;
  while (!file.Eof()) {
    const int b = file.ReadByte();
    if (b < 0) break;
    const char c = static_cast<char>(b);
    SheetAppend(std::string_view(&c, 1));
  }
  file.Close();
}

}  // namespace

void CaptureDate(RunHost& host) {
  WorkCount = 0;
  const std::string joined = host.DayText() + SheetDateSeparator + host.MonthText() + SheetDateSeparator + host.YearText();
  for (unsigned char c : joined) {
    if ((c >= '0' && c <= '9') || c == SheetDateSeparator) WorkListPush(c);
  }
}

void RunHost::NameRefused(std::string_view message) {
  ShowDateError(message, kDateErrorCaption);
  DateRejected();
}

void CaptureName(const FoldedName& name) {
  if (name.letters.empty()) {
    SetNamePlaceholder();
    return;
  }
  WorkCount = 0;
  for (unsigned char c : name.letters) WorkListPush(c);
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

// The Sheet's head: the date as typed (digits and dots only), then the name
// section with the folded name, or the placeholder.
void WriteSheetHead(RunHost& host) {
  SheetReset();
  CaptureDate(host);
  AppendWorkList();
  SheetAppend(std::string{SheetFieldEnd, ' '});
  CaptureName(RunName());
  AppendWorkList();
  SheetAppend(std::string{' ', SheetFieldEnd});
}

// The first name of the name section in its own scratch file, which nothing
// reads back.
void WriteNameFile() {
  ScratchFile names;
  names.Create(NameFileName);
  names.Write(std::string{SheetFieldEnd, ' '});
  std::string first;
  for (std::int32_t i = 0; i < WorkCount && WorkList[i] != ' '; ++i) first.push_back(static_cast<char>(WorkList[i]));
  names.Write(first);
  names.Write(" ");
  names.Write(std::string{' ', SheetFieldEnd});
  names.Close();
}

// An empty scratch file created, opened again and deleted: a check that the
// working folder takes files before the exchange file needs it.
void TouchHourFile() {
  ScratchFile hour;
  hour.Create(HourFileName);
  hour.Close();
  hour.OpenRead(HourFileName);
  hour.Close();
  DeleteFileQuietly(HourFileName);
}

// Hands the Sheet through the exchange file: written out whole, read back whole.
void PassSheetThroughExchangeFile() {
  WriteSheetToExchangeFile();
  ReloadSheetFromExchangeFile();
}

}  // namespace

void RunCalculation(RunHost& host) {
  FoldedName name = FoldName(host.NameText());
  if (name.Refused()) {
    SheetReset();
    SetRunName({});
    host.NameRefused(name.refusal);
    return;
  }
  SetRunName(std::move(name));
  ReporterScope reporting(host);
  host.ResetChart();
  WriteSheetHead(host);
  // Other processes' runs in this folder wait until the scratch files are gone.
  FolderLock folderLock(host);
  WriteNameFile();
  TouchHourFile();
  // The working of this run alone: two runs never share one.
  Working working(host.RecordsWorking());
  RecordNameFold(RunName(), StepsOf(&working, Reading::Name));
  WriteBirthNumbers(&working);
  // The Chinese sign reads the date from the exchange file and appends its line there.
  WriteSheetToExchangeFile();
  WriteChineseSign(&working);
  ReloadSheetFromExchangeFile();
  WriteCycleNumbers(&working);
  PassSheetThroughExchangeFile();
  WriteGridLines(&working);
  SheetSeek(0);
  host.PaintChart(working);
  DeleteFileQuietly(ExchangeFileName);
  DeleteFileQuietly(NameFileName);
  folderLock.Unlock();
  host.ShowChart();
}

}  // namespace numchart
