#pragma once
// Clients made up by the store's tests: names of letters only, as the rule
// for the letters of a name wants, told apart by a number.
#include <string>

#include "clients/client.h"

namespace numchart::testing_support {

inline std::string LettersOf(int number) {
  std::string letters;
  do {
    letters += static_cast<char>('a' + number % 26);
    number /= 26;
  } while (number > 0);
  return letters;
}

inline Client MadeUpClient(const std::string& surname, int number) {
  return {"Klient" + LettersOf(number) + " " + surname, std::to_string(1 + number % 28),
          std::to_string(1 + number % 12), std::to_string(1900 + number % 120), "poznámka " + std::to_string(number)};
}

}  // namespace numchart::testing_support
