// The window's list of 10 000 clients, opened as "Klienti" opens it: the
// store read, sorted in Slovak order and every row made (at most 100 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QListWidget>
#include <QWidget>
#include <optional>

#include "app/store/client_store.h"
#include "app/store/store_names.h"
#include "app/window/client_list.h"
#include "bench_support.h"

namespace numchart::bench {
namespace {

void BM_ClientListWindowOpen10000(benchmark::State& state) {
  ScratchDir dir;
  const QByteArray home = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QDir::currentPath().toUtf8());
  std::vector<Client> clients;
  for (int number = 0; number < 10000; ++number) clients.push_back(testing_support::MadeUpClient("Nováková", number));
  ClientStore{DefaultClientStorePath()}.Import(clients);
  QWidget window;
  FormServices services;
  services.showError = [](QWidget*, const QString&) {};
  ClientList list(services, window, [] { return std::optional<ChartDate>(); }, [](const Client&) {});
  for (auto _ : state) {
    list.OpenList();
    benchmark::DoNotOptimize(list.list->count());
  }
  list.hide();
  qputenv("XDG_DATA_HOME", home);
}
BENCHMARK(BM_ClientListWindowOpen10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
