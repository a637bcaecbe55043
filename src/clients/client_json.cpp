/*
 * Reads and writes the client list with nlohmann::json and ties each array element to its line.
 * While the parser pulls characters through LineCountingIterator, its callback notes the current
 * line for each element. A second pass over the finished array looks the lines up by index and
 * hands complete objects to ClientRows, refusing the other elements one by one.
 */
#include "clients/client_json.h"

#include <iterator>
#include <nlohmann/json.hpp>

namespace numchart {

namespace {

using nlohmann::json;

constexpr const char* kFieldNames[] = {"meno", "den", "mesiac", "rok", "poznamka"};

// Walks the text for the parser, counting the line ends it has passed, so
// that each object of the array is refused with its line.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The counter lives outside the iterator because iterators are passed by value and the copies
  // must count into one place; it must outlive them.
  LineCountingIterator(const char* at, int* line) : at_(at), line_(line) {}
  reference operator*() const { return *at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') ++*line_;
    ++at_;
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  int* line_;
};

int LineOfOffset(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// The field's text, or why there is none.
bool FieldText(const json& object, const char* name, std::string& text, std::string& refusal) {
  const auto field = object.find(name);
  if (field == object.end()) {
    refusal = std::string{"chýba pole "} + name;
    return false;
  }
  if (field->is_string()) {
    text = field->get<std::string>();
  } else if (field->is_number_integer()) {
    // A whole number becomes its digits, 5 giving "5"; 5.0 is a float and is refused.
    text = field->dump();
  } else {
    refusal = std::string{"pole "} + name + " nie je text";
    return false;
  }
  return true;
}

}  // namespace

ClientImport ReadClientsJson(std::string_view text) {
  int line = 1;
  std::vector<int> lines;  // of each element of the array
  const json::parser_callback_t noteLines = [&](int depth, json::parse_event_t event, json&) {
    // Depth 1 is directly inside the outer array; the fields of its objects come at depth 2 and
    // add no line.
    if (depth == 1 && (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start ||
                       event == json::parse_event_t::value))
      lines.push_back(line);
    // Dropping an element here would shift list[i] against lines[i].
    return true;
  };
  json list;
  try {
    list = json::parse(LineCountingIterator{text.data(), &line},
                       LineCountingIterator{text.data() + text.size(), &line}, noteLines);
  } catch (const json::parse_error& error) {
    ClientImport none;
    none.fileRefusal = "Súbor nie je JSON: chyba na riadku " +
                       std::to_string(LineOfOffset(text, error.byte == 0 ? 0 : error.byte - 1)) + ".";
    return none;
  }
  if (!list.is_array()) {
    ClientImport none;
    none.fileRefusal = "Súbor nie je zoznam klientov: JSON musí byť pole záznamov s poľami meno, den, mesiac, rok, "
                       "poznamka.";
    return none;
  }
  ClientRows rows;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int at = i < lines.size() ? lines[i] : 0;
    const json& item = list[i];
    if (!item.is_object()) {
      rows.Refuse(at, "záznam nie je objekt");
      continue;
    }
    std::string fields[std::size(kFieldNames)];
    std::string refusal;
    bool whole = true;
    for (std::size_t f = 0; f < std::size(kFieldNames) && whole; ++f)
      whole = FieldText(item, kFieldNames[f], fields[f], refusal);
    if (!whole) {
      rows.Refuse(at, refusal);
      continue;
    }
    // Filled by position, so kFieldNames must keep the order of Client's members.
    rows.Add(at, Client{fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
  return rows.Take();
}

std::string WriteClientsJson(const std::vector<Client>& clients) {
  std::string out = "[";
  for (std::size_t i = 0; i < clients.size(); ++i) {
    const Client& c = clients[i];
    // ordered_json keeps the keys as listed, where json would sort them.
    const nlohmann::ordered_json object = {{"meno", c.name}, {"den", c.day}, {"mesiac", c.month}, {"rok", c.year}, {"poznamka", c.note}};
    // Bytes that are not UTF-8 become U+FFFD; the default handler would throw.
    out += (i == 0 ? "\n" : ",\n") + object.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return out + "\n]\n";
}

}  // namespace numchart
