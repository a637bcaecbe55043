// The clients' list at the size of a busy practice: 10 000 clients opened
// from the SQLite store (at most 100 ms, sorted in Slovak order as the
// window and the shell show them), one search key over them (within a
// frame, 16 ms) and an import of 10 000 CSV rows (at most 1 s).
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "app/store/client_store.h"
#include "app/store/store_names.h"
#include "bench_support.h"
#include "clients/client_file.h"
#include "clients/client_search.h"

namespace numchart::bench {
namespace {

constexpr int kClients = 10000;

std::vector<Client> MadeUpList() {
  std::vector<Client> clients;
  for (int number = 0; number < kClients; ++number) clients.push_back(testing_support::MadeUpClient("Nováková", number));
  return clients;
}

void BM_ClientsOpen10000(benchmark::State& state) {
  ScratchDir dir;
  ClientStore{"klienti.sqlite"}.Import(MadeUpList());
  const QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
  for (auto _ : state) {
    ClientStore store{"klienti.sqlite"};
    std::vector<StoredClient> list = store.List();
    std::vector<QString> names;
    names.reserve(list.size());
    for (const auto& stored : list) names.push_back(QString::fromStdString(stored.client.name));
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_ClientsOpen10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// One key typed into the search: the query folded and every client matched.
void BM_ClientsSearchKey10000(benchmark::State& state) {
  std::vector<ClientSearchText> index;
  for (const Client& c : MadeUpList()) index.push_back(SearchTextOf(c));
  const char* queries[] = {"k", "klientab", "NOVÁK", "nova 19", "29.12"};
  std::size_t at = 0;
  for (auto _ : state) {
    const std::string folded = FoldForSearch(queries[at++ % std::size(queries)]);
    int found = 0;
    for (const auto& client : index) found += MatchesQuery(client, folded);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ClientsSearchKey10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// A file of 10 000 rows read and imported into a fresh store, in one transaction.
void BM_ClientsImport10000(benchmark::State& state) {
  const std::string csv = WriteClients(MadeUpList(), ClientFileFormat::kCsv);
  int round = 0;
  for (auto _ : state) {
    ScratchDir dir;
    ClientStore store{"klienti-" + std::to_string(round++) + ".sqlite"};
    const ClientImport read = ReadClients(csv, ClientFileFormat::kCsv);
    store.Import(read.clients);
  }
}
BENCHMARK(BM_ClientsImport10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
