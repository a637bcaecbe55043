/*
 * Feeds whole client files, as strings, to ReadClients and checks the three parts of its answer:
 * the clients kept, the rows refused with their line and reason, and the refusal of the file as a
 * whole. The import tests are tables of ImportCase judged by ExpectImports. Another test sends
 * clients through WriteClients and back in both formats, so the writer and the reader must agree
 * on how text is escaped.
 */
#include "clients/client_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace numchart {

// GoogleTest finds PrintTo through the namespace of its argument, so both overloads stand in
// numchart and outside the unnamed namespace. Without them a failed comparison would not show the
// rows in this readable form.
void PrintTo(const RefusedRow& row, std::ostream* out) { *out << "line " << row.line << ": " << row.reason; }
void PrintTo(const Client& c, std::ostream* out) {
  *out << '"' << c.name << "\" " << c.day << '.' << c.month << '.' << c.year << " \"" << c.note << '"';
}

namespace {

const std::string kHeader = "meno,den,mesiac,rok,poznamka\r\n";

struct ImportCase {
  const char* what;
  std::string file;
  std::vector<Client> clients;
  std::vector<RefusedRow> refused;
  // True when the file is turned down as a whole; the cases that set it expect no clients and no
  // refused rows either.
  bool fileRefused = false;
};

void ExpectImports(const ImportCase& c, ClientFileFormat format) {
  const ClientImport read = ReadClients(c.file, format);
  EXPECT_EQ(read.clients, c.clients) << c.what;
  EXPECT_EQ(read.refused, c.refused) << c.what;
  // Only whether there is a refusal is compared, not its wording; the text is printed when the
  // check fails.
  EXPECT_EQ(!read.fileRefusal.empty(), c.fileRefused) << c.what << ": " << read.fileRefusal;
}

// A bad row costs only itself, while a wrong or missing header costs the whole file. A row whose
// fields are all empty is skipped, but one that has a month and a year and no name is refused. In
// the case of the repeated client the later row gives the name, yet its empty note does not wipe
// out the earlier "stará".
TEST(ClientFile, ImportsTheGoodRowsOfACsvAndNamesEachRefusedOne) {
  const Client jana{"Jana Nováková", "5", "3", "1980", ""};
  // The note holds a comma, quotes and a line break, so in a CSV it must be quoted and it spreads
  // over two lines. The day, month and year are text, as in all clients.
  const Client stur{"Ľudovít Štúr", "29", "10", "1815", "básnik, \"buditeľ\"\r\nrodák z Uhrovca"};
  const ImportCase cases[] = {
      {"good rows", kHeader + "Jana Nováková,05,03,1980,\r\n\"Ľudovít Štúr\",29,10,1815,\"básnik, \"\"buditeľ\"\"\r\nrodák z Uhrovca\"\r\n",
       {jana, stur}, {}},
      {"LF line ends, a byte order mark, no last line end, a header in capitals",
       "\xEF\xBB\xBF" "MENO, den ,mesiac,rok,poznamka\nJana Nováková,5,3,1980,", {jana}, {}},
      {"bad rows among good ones, counted by lines",
       kHeader +
           "Eva,31,2,2000,\r\n"                                  // line 2: bad date
           "R2-D2,1,1,2000,\r\n"                                  // 3: refused name
           "\"Ľudovít Štúr\",29,10,1815,\"básnik, \"\"buditeľ\"\"\r\nrodák z Uhrovca\"\r\n"  // 4 and 5
           "Eva,1,1\r\n"                                          // 6: missing field
           "Eva,1,1,2000,x,y\r\n"                                 // 7: a field too many
           "Eva,1,1,2000," + std::string(9000, 'x') + "\r\n"      // 8: row too long
           ",,1,2000,\r\n"                                        // 9: no name
           "Jana Nováková,5,3,1980,\r\n",                         // 10
       {stur, jana},
       {{2, "ten mesiac nemá toľko dní"},
        {3, "?"},
        {6, "chýba pole rok"},
        {7, "riadok má viac ako 5 polí"},
        {8, "riadok je dlhší ako 8192 bajtov"},
        {9, "chýba meno"}}},
      {"empty rows skipped", kHeader + "\r\n,,,,\r\nJana Nováková,5,3,1980,\r\n\r\n", {jana}, {}},
      {"a quote left open", kHeader + "Jana Nováková,5,3,1980,\r\nEva,1,1,2000,\"no end\r\n", {jana},
       {{3, "úvodzovky sa do konca súboru neuzavreli"}}},
      {"the same client twice is one, the later row wins",
       kHeader + "jana novakova,5,3,1980,stará\r\nJana Nováková,05,03,1980,\r\n",
       {{"Jana Nováková", "5", "3", "1980", "stará"}}, {}},
      {"only the header", kHeader, {}, {}},
      {"a wrong header", "meno,datum,poznamka\r\nJana Nováková,5.3.1980,\r\n", {}, {}, true},
      {"no header", "Jana Nováková,5,3,1980,\r\n", {}, {}, true},
      {"empty", "", {}, {}, true},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, {}, true},
      {"JSON read as CSV", "[{\"meno\":\"Jana\"}]", {}, {}, true},
  };
  for (const auto& c : cases) {
    // The name rule's own message is its business: only its line is checked here.
    ImportCase expected = c;
    const ClientImport read = ReadClients(c.file, ClientFileFormat::kCsv);
    // Each "?" takes the reason that was really read, so comparing the whole rows still checks the
    // line number. The loop stops at the shorter list; if the lengths differ, ExpectImports
    // reports it.
    for (std::size_t i = 0; i < expected.refused.size() && i < read.refused.size(); ++i)
      if (expected.refused[i].reason == "?") expected.refused[i].reason = read.refused[i].reason;
    ExpectImports(expected, ClientFileFormat::kCsv);
  }
  // Each client with the line it first came on.
  const ClientImport read = ReadClients(cases[2].file, ClientFileFormat::kCsv);
  EXPECT_EQ(read.lines, (std::vector<int>{4, 10}));
}

// A whole number such as 5 is accepted for a day and becomes "5", but 1.5 is refused. Unknown keys
// are ignored, while a missing poznamka is refused even though an empty one is fine. A list cut
// short refuses the whole file, unlike the open quote in a CSV, which keeps the rows before it.
TEST(ClientFile, ImportsTheGoodObjectsOfAJsonAndNamesEachRefusedOne) {
  const Client jana{"Jana Nováková", "5", "3", "1980", ""};
  const ImportCase cases[] = {
      {"as written", WriteClients({jana}, ClientFileFormat::kJson), {jana}, {}},
      {"numbers for the date, other keys, one line",
       R"([{"meno":"Jana Nováková","den":5,"mesiac":3,"rok":1980,"poznamka":"","farba":"modrá"}])", {jana}, {}},
      {"bad objects by their lines",
       "[\n"
       "  {\"meno\":\"Eva\",\"den\":\"31\",\"mesiac\":\"2\",\"rok\":\"2000\",\"poznamka\":\"\"},\n"   // 2
       "  {\"meno\":\"Eva\",\"den\":\"1\",\"mesiac\":\"1\",\"rok\":\"2000\"},\n"                    // 3
       "  \"Eva 1.1.2000\",\n"                                                                      // 4
       "  {\"meno\":\"Eva\",\"den\":1.5,\"mesiac\":\"1\",\"rok\":\"2000\",\"poznamka\":\"\"},\n"     // 5
       "  {\n   \"meno\":\"Jana Nováková\",\"den\":\"5\",\"mesiac\":\"3\",\"rok\":\"1980\",\"poznamka\":\"\"}\n"  // 6
       "]\n",
       {jana},
       {{2, "ten mesiac nemá toľko dní"},
        {3, "chýba pole poznamka"},
        {4, "záznam nie je objekt"},
        {5, "pole den nie je text"}}},
      {"an object, not a list", R"({"meno":"Jana Nováková","den":"5","mesiac":"3","rok":"1980","poznamka":""})", {},
       {}, true},
      {"cut short", "[{\"meno\":\"Jana Nováková\",", {}, {}, true},
      {"CSV read as JSON", kHeader + "Jana Nováková,5,3,1980,\r\n", {}, {}, true},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, {}, true},
  };
  for (const auto& c : cases) ExpectImports(c, ClientFileFormat::kJson);
}

// A spreadsheet can take a cell that begins with a sign such as = or + for a formula, so the CSV
// puts an apostrophe before it. The reader must take off just that apostrophe: the note 'citát'
// has its own, and they have to survive. The blanks around " a, b " must survive too.
TEST(ClientFile, WritesFormulasAsTextAndReadsThemBack) {
  const std::vector<Client> clients = {
      {"Jana Nováková", "5", "3", "1980", "=HYPERLINK(\"http://x\")"},
      {"Eva", "1", "1", "2000", "+421 900 000 000"},
      {"Eva Malá", "1", "1", "2000", "-5"},
      {"Eva Veľká", "1", "1", "2000", "@SUM(A1)"},
      {"Eva Stará", "1", "1", "2000", "\tx"},
      {"Eva Nová", "1", "1", "2000", "\rx"},
      {"Ema", "1", "1", "2000", "'citát'"},
      {"Ema Malá", "1", "1", "2000", " a, b "},
  };
  const std::string csv = WriteClients(clients, ClientFileFormat::kCsv);
  // The apostrophe goes inside the quotes, before the equals sign, and the quotes of the note
  // itself are doubled.
  EXPECT_NE(csv.find("\"'=HYPERLINK(\"\"http://x\"\")\""), std::string::npos) << csv;
  EXPECT_NE(csv.find(",'+421 900 000 000\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",'-5\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",'@SUM(A1)\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",'\tx\r\n"), std::string::npos) << csv;
  // A carriage return forces quotes as well, since bare it could be read as the end of the row.
  EXPECT_NE(csv.find(",\"'\rx\"\r\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.find(",='"), std::string::npos) << csv;
  // The header is 28 characters and CR LF, 30 bytes in all. As it must begin at byte 0, no byte
  // order mark is written.
  EXPECT_EQ(csv.substr(0, 30), "meno,den,mesiac,rok,poznamka\r\n");
  // JSON goes through the same round trip, so an apostrophe added for the CSV must not turn up in
  // its notes.
  for (const auto format : {ClientFileFormat::kCsv, ClientFileFormat::kJson}) {
    const ClientImport read = ReadClients(WriteClients(clients, format), format);
    EXPECT_EQ(read.clients, clients);
    EXPECT_TRUE(read.refused.empty());
  }
}

// Only the last extension counts, in capitals or not. A bare "csv" has no extension, and
// "klienti.csv.bak" ends in another one; both give no format rather than a default.
TEST(ClientFile, TakesItsFormatFromTheExtension) {
  EXPECT_EQ(ClientFileFormatOf("klienti.csv"), ClientFileFormat::kCsv);
  EXPECT_EQ(ClientFileFormatOf("/tmp/KLIENTI.CSV"), ClientFileFormat::kCsv);
  EXPECT_EQ(ClientFileFormatOf("klienti.json"), ClientFileFormat::kJson);
  EXPECT_EQ(ClientFileFormatOf("klienti.Json"), ClientFileFormat::kJson);
  EXPECT_EQ(ClientFileFormatOf("klienti.txt"), std::nullopt);
  EXPECT_EQ(ClientFileFormatOf("csv"), std::nullopt);
  EXPECT_EQ(ClientFileFormatOf("klienti.csv.bak"), std::nullopt);
}

}  // namespace
}  // namespace numchart
