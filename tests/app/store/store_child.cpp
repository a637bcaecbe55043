// A second process on the clients' database, for the store's tests:
//   store_child save-loop PATH        saves client after client, writing the
//                                      number of each one saved once its save
//                                      has returned, until it is killed;
//   store_child import PATH NAME N     writes "ready", waits for a line on
//                                      its input, imports N clients of the
//                                      surname NAME in one go, writes "done".
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/store/client_store.h"
#include "app/store/store_names.h"

using namespace numchart;

namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "save-loop") == 0) {
      ClientStore store{argv[2]};
      for (int number = 0;; ++number) {
        store.Save(testing_support::MadeUpClient("Slučka", number));
        Say(std::to_string(number));
      }
    }
    if (argc == 5 && std::strcmp(argv[1], "import") == 0) {
      std::vector<Client> clients;
      for (int number = 0; number < std::stoi(argv[4]); ++number)
        clients.push_back(testing_support::MadeUpClient(argv[3], number));
      ClientStore store{argv[2]};
      Say("ready");
      std::string go;
      std::getline(std::cin, go);
      store.Import(clients);
      Say("done");
      return 0;
    }
  } catch (const ClientStoreError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  std::cerr << "usage: store_child save-loop PATH | import PATH NAME N\n";
  return 2;
}
