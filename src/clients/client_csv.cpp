/*
 * Reads and writes the client list as CSV under a fixed header row. Reading drops a byte order
 * mark, insists on the header, then hands each further record to the row collector either as a
 * client or as a refusal with its line number, so one bad row does not stop the rest. Writing
 * quotes cells where needed and puts an apostrophe before text that a spreadsheet would run as a
 * formula; reading takes that apostrophe off names and notes.
 */
#include "clients/client_csv.h"

#include <cctype>

namespace numchart {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The column order is also built into the field indexes of ReadClientsCsv and the order in
// WriteClientsCsv, so the three must change together. The names must stay in small letters, as
// IsHeader lowers only the text it reads.
constexpr std::string_view kFieldNames[] = {"meno", "den", "mesiac", "rok", "poznamka"};
constexpr std::size_t kFieldCount = std::size(kFieldNames);

// What a spreadsheet takes as the start of a formula.
bool StartsFormula(std::string_view cell) {
  return !cell.empty() && std::string_view{"=+-@\t\r"}.find(cell.front()) != std::string_view::npos;
}

struct Record {
  // The line on which the record starts, even when quoted line breaks spread it over several.
  int line = 0;
  std::vector<std::string> fields;
  // The record's raw length in the text, with its quotes and line end.
  std::size_t bytes = 0;
  bool unclosedQuote = false;
};

// Reads one record of RFC 4180 from the text's start, counting the lines it
// spans; LF alone ends a line as CR LF does. A quote inside an unquoted
// field, or after a closing quote, is taken as written.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ >= text_.size(); }

  // Call it only while AtEnd is false: at the end it would still return a record with one empty
  // field.
  Record Next() {
    Record record;
    record.line = line_;
    const std::size_t start = at_;
    std::string field;
    bool quoted = false;
    // True only before a field's first character, which is what makes a quote an opening one: in
    // ab"c the quote is plain text.
    bool fieldStart = true;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (quoted) {
        // Inside quotes a doubled quote stands for one, so "a""b" reads as a"b. Any other quote
        // closes the quoted part.
        if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
          field += '"';
          ++at_;
        } else if (c == '"') {
          quoted = false;
        } else {
          // A line break inside quotes is data, but it still counts, so that later records report
          // the right line.
          if (c == '\n') ++line_;
          field += c;
        }
        continue;
      }
      if (c == '"' && fieldStart) {
        quoted = true;
        fieldStart = false;
        continue;
      }
      if (c == ',') {
        record.fields.push_back(std::move(field));
        // A moved-from string has no specified content, so it is emptied before the next field is
        // gathered.
        field.clear();
        fieldStart = true;
        continue;
      }
      if (c == '\n' || c == '\r') {
        if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
        ++line_;
        break;
      }
      field += c;
      fieldStart = false;
    }
    // Still inside quotes here means the text ran out, and this record has swallowed everything
    // after the opening quote.
    record.unclosedQuote = quoted;
    // The last field has no comma after it. Adding it here also gives a blank line one empty
    // field.
    record.fields.push_back(std::move(field));
    record.bytes = at_ - start;
    return record;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

std::string_view TrimmedAscii(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsHeader(const Record& record) {
  if (record.fields.size() != kFieldCount) return false;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const std::string_view field = TrimmedAscii(record.fields[i]);
    if (field.size() != kFieldNames[i].size()) return false;
    // The cast matters because std::tolower is undefined for negative values, which bytes above
    // 127 can be as plain char.
    for (std::size_t j = 0; j < field.size(); ++j)
      if (std::tolower(static_cast<unsigned char>(field[j])) != kFieldNames[i][j]) return false;
  }
  return true;
}

// A row of nothing but commas and blanks counts as empty too.
bool IsEmpty(const Record& record) {
  for (const auto& field : record.fields)
    if (!TrimmedAscii(field).empty()) return false;
  return true;
}

std::string CellRead(std::string cell) {
  // The apostrophe goes only when a formula character follows it: '=1 becomes =1, while 'abc stays
  // as it is.
  if (cell.size() >= 2 && cell.front() == '\'' && StartsFormula(std::string_view{cell}.substr(1)))
    cell.erase(0, 1);
  return cell;
}

// The apostrophe is added before the test for quotes, so it ends up inside them: the value -5,x
// becomes '-5,x and is written as "'-5,x".
std::string CellWritten(std::string_view value) {
  std::string cell = StartsFormula(value) ? "'" + std::string{value} : std::string{value};
  const bool needsQuotes = cell.find_first_of(",\"\r\n") != std::string::npos ||
                           (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
  if (!needsQuotes) return cell;
  std::string quoted = "\"";
  for (const char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

ClientImport ReadClientsCsv(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  RecordReader reader{text};
  ClientRows rows;
  // An empty text is refused without reading a record. Otherwise this call consumes the header,
  // and the loop below starts at the first row of data.
  if (reader.AtEnd() || !IsHeader(reader.Next())) {
    ClientImport none;
    none.fileRefusal = "Súbor nie je zoznam klientov: prvý riadok musí byť " + std::string{kClientCsvHeader} + ".";
    return none;
  }
  while (!reader.AtEnd()) {
    Record record = reader.Next();
    // Tested first, because such a record holds the rest of the text and its size and field count
    // say nothing useful. It is also the last record.
    if (record.unclosedQuote) {
      rows.Refuse(record.line, "úvodzovky sa do konca súboru neuzavreli");
    } else if (record.bytes > kCsvRowBytes) {
      rows.Refuse(record.line, "riadok je dlhší ako " + std::to_string(kCsvRowBytes) + " bajtov");
    } else if (IsEmpty(record)) {
      continue;  // spreadsheets end their files with empty rows
    } else if (record.fields.size() < kFieldCount) {
      // The number of fields present is the index of the first missing one: a row with three
      // fields reports "rok".
      rows.Refuse(record.line, "chýba pole " + std::string{kFieldNames[record.fields.size()]});
    } else if (record.fields.size() > kFieldCount) {
      rows.Refuse(record.line, "riadok má viac ako " + std::to_string(kFieldCount) + " polí");
    } else {
      auto& f = record.fields;
      rows.Add(record.line, Client{CellRead(std::move(f[0])), std::move(f[1]), std::move(f[2]), std::move(f[3]),
                                   CellRead(std::move(f[4]))});
    }
  }
  return rows.Take();
}

std::string WriteClientsCsv(const std::vector<Client>& clients) {
  std::string csv = std::string{kClientCsvHeader} + "\r\n";
  for (const Client& client : clients) {
    csv += CellWritten(client.name) + ',' + CellWritten(client.day) + ',' + CellWritten(client.month) + ',' +
           CellWritten(client.year) + ',' + CellWritten(client.note) + "\r\n";
  }
  return csv;
}

}  // namespace numchart
