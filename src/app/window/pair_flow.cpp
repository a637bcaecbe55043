/*
 * Asks for a second person until an answer can be drawn, then shows the pair. Each answer goes
 * through DrawPersonChart, and a rejected one goes back into the chooser as its starting fields.
 * Cancelling or an IoError ends the loop without touching the pair window.
 */
#include "app/window/pair_flow.h"

#include <QString>
#include <exception>

#include "app/store/client_store.h"
#include "app/window/io_error_text.h"
#include "app/window/pair_chooser.h"
#include "files/io_error.h"
#include "numerology/date_checks.h"

namespace numchart {

namespace {

// The clients kept on this computer; none where the store cannot be read:
// typing the second person still works.
std::vector<StoredClient> KeptClients() {
  try {
    ClientStore store(DefaultClientStorePath());
    return store.List();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

PairFlow::PairFlow(const FormServices& services, QWidget* parent) : services_(services), parent_(parent) {}

PairFlow::~PairFlow() = default;

void PairFlow::Compare(const PairSide& first) {
  // PairWindow dereferences readings(), so a first chart without them ends here.
  if (!first.chart.readings()) return;
  // Read once before the loop, so that each retry is drawn against the same moment.
  const ChartClock clock = services_.now ? ChartClockAt(*services_.now) : LocalClockNow();
  PairChooser chooser(parent_, KeptClients());
  std::optional<PersonFields> typed;
  for (;;) {
    typed = chooser.Ask(typed);
    if (!typed) return;
    PersonChart second;
    try {
      second = DrawPersonChart(*typed, clock);
    } catch (const IoError& error) {
      services_.showError(parent_, IoErrorText(error, FileTask::Run));
      return;
    }
    for (const std::string& message : second.messages) {
      services_.showMessage(parent_, QStringLiteral("Druhá osoba: %1").arg(QString::fromStdString(message)),
                            QString::fromUtf8(kDateErrorCaption.data(), static_cast<qsizetype>(kDateErrorCaption.size())));
    }
    // Messages alone do not stop the pair; only rejected asks again.
    if (second.rejected) continue;
    if (!window_) window_ = std::make_unique<PairWindow>(services_, parent_);
    window_->Show(first, {*typed, second.chart});
    return;
  }
}

}  // namespace numchart
