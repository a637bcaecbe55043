#pragma once
// The folding that finds a client as people type: "stur" finds "Štúr",
// "NOVAK" finds "Novák", and a date written as the chart shows it
// ("29.12.1975", "29.12", "1975") finds the clients born then.
#include <string>
#include <string_view>

#include "clients/client.h"

namespace numchart {

// Lower case, Latin letters without their diacritics ("Ľ" is "l", "ß" is
// "ss"), combining marks dropped, runs of blanks as one space and none
// around the whole. Characters outside Latin are kept as they are; bytes
// that are not UTF-8 are kept too, so a fold never fails.
std::string FoldForSearch(std::string_view text);

// What a query is matched against, made once per client: the folded name
// and the date written with and without leading zeros.
struct ClientSearchText {
  std::string name;
  std::string dates;
};
ClientSearchText SearchTextOf(const Client& client);

// Every word of the query (folded) is found: a word with a digit in the
// date, starting at one of its parts, any other word in the name. An empty
// query finds everyone.
bool MatchesQuery(const ClientSearchText& client, std::string_view foldedQuery);

}  // namespace numchart
