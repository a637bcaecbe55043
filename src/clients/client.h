#pragma once
// A client: a person whose chart is kept, as a name, the texts of the three
// date fields and a note. The rule that checks one, and the rule that makes
// two of them the same client, live here so that the window, the shell and
// the page judge a client alike.
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

struct Client {
  std::string name;               // as typed, blanks around it dropped
  std::string day, month;  // decimal, without leading zeros
  std::string year;        // its digits as typed
  std::string note;
  bool operator==(const Client&) const = default;
};

// The most characters a note holds.
inline constexpr std::size_t kNoteLength = 1000;

// The client as kept: blanks around the name and the date fields dropped,
// the day and the month without leading zeros. Or why it cannot be kept (in
// Slovak, naming no part of the date): a missing or refused name, a date
// that is not one, a note too long or not UTF-8.
struct CheckedClient {
  std::optional<Client> client;
  std::string refusal;
};
CheckedClient CheckClient(const Client& typed);

// Two clients are one when their names fold alike for search (case,
// diacritics and blanks aside) and their dates are the same day; the note
// plays no part. A checked client's key says which one it is.
std::string ClientKey(const Client& checked);

}  // namespace numchart
