/*
 * Lists, exports or imports the clients kept in the local database. RunClientsCommand opens the
 * store and passes it to one of three functions, each of which returns the exit status. Exceptions
 * from the store or from writing a file are caught there and end as one message with the
 * input/output status. Standard output carries only the list or the exported data; counts and
 * refusals go to standard error.
 */
#include "app/cli/clients_command.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <exception>

#include "app/cli/output_file.h"
#include "app/store/client_store.h"
#include "clients/client_file.h"

namespace numchart::cli {

namespace {

// Adds the program's name and the line end, so callers pass bare text. The summaries after an
// export or import go through Print directly and carry no such prefix.
void Err(const QString& text) { Print(stderr, QStringLiteral("numchart-render: ") + text + '\n'); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// "1 klient", "3 klienti", "5 klientov".
QString ClientCount(std::size_t count) {
  // Zero and every count from 5 up take the last form, 22 included: the count itself decides, not
  // its last digit.
  const char* word = count == 1 ? "klient" : (count >= 2 && count <= 4 ? "klienti" : "klientov");
  return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(word));
}

// "-" has no extension to go by and counts as CSV. Names with an unknown extension were refused
// when the options were read, so the fallback decides nothing for them.
ClientFileFormat FormatOf(const QString& file) {
  return file == QLatin1String("-") ? ClientFileFormat::kCsv
                                    : ClientFileFormatOf(file.toStdString()).value_or(ClientFileFormat::kCsv);
}

// One line a client, in Slovak order of names: name, date and note
// separated by tabs, the note's line ends as blanks.
int ListClients(ClientStore& store) {
  std::vector<StoredClient> clients = store.List();
  QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
  // The collator compares by Slovak rules rather than by character codes; the stable sort leaves
  // clients with equal names in the order the store gave them.
  std::stable_sort(clients.begin(), clients.end(), [&](const StoredClient& a, const StoredClient& b) {
    return collator.compare(Q(a.client.name), Q(b.client.name)) < 0;
  });
  QString text;
  for (const StoredClient& stored : clients) {
    const Client& c = stored.client;
    QString note = Q(c.note);
    // The pair CR LF goes first, so that it becomes one blank and not two. A line end left in a
    // note would break the rule of one line per client.
    note.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace('\n', ' ').replace('\r', ' ');
    text += QStringLiteral("%1\t%2.%3.%4\t%5\n").arg(Q(c.name), Q(c.day), Q(c.month), Q(c.year), note);
  }
  WriteOutput(QStringLiteral("-"), text.toUtf8());
  return ExitOk;
}

int ExportClients(ClientStore& store, const QString& file) {
  std::vector<Client> clients;
  for (StoredClient& stored : store.List()) clients.push_back(std::move(stored.client));
  WriteOutput(file, QByteArray::fromStdString(WriteClients(clients, FormatOf(file))));
  // Printed only once the write has succeeded, and not for "-", where the data is the whole
  // result.
  if (file != QLatin1String("-")) Print(stderr, Shown(file) + QStringLiteral(": ") + ClientCount(clients.size()) + '\n');
  return ExitOk;
}

int ImportClients(ClientStore& store, const QString& file) {
  QFile in;
  const bool fromStdin = file == QLatin1String("-");
  const bool opened = fromStdin ? in.open(stdin, QIODevice::ReadOnly)
                                : (in.setFileName(file), in.open(QIODevice::ReadOnly));
  if (!opened) {
    Err(QStringLiteral("%1: %2").arg(Shown(file), in.errorString()));
    return ExitIoError;
  }
  const QByteArray bytes = in.readAll();
  const ClientImport read = ReadClients(std::string_view{bytes.constData(), static_cast<std::size_t>(bytes.size())},
                                        FormatOf(file));
  // A file refused as a whole returns here, before the store is touched. Single refused rows are
  // only reported, and the rest is still imported.
  if (!read.fileRefusal.empty()) {
    Err(QStringLiteral("%1: %2").arg(Shown(file), Q(read.fileRefusal)));
    return ExitDataError;
  }
  for (const RefusedRow& row : read.refused)
    Err(QStringLiteral("%1: riadok %2: %3").arg(Shown(file)).arg(row.line).arg(Q(row.reason)));
  // Import returns how many clients were new; the others count as kept already. Of 10 good rows
  // with 7 new ones, the summary reports 7 and 3.
  const std::size_t added = store.Import(read.clients);
  Print(stderr, QStringLiteral("%1: nových klientov %2, už v zozname %3, odmietnutých riadkov %4\n")
                    .arg(Shown(file))
                    .arg(added)
                    .arg(read.clients.size() - added)
                    .arg(read.refused.size()));
  return read.refused.empty() ? ExitOk : ExitDataError;
}

}  // namespace

int RunClientsCommand(const Options& options) {
  try {
    // Opened inside the try, so a database that cannot be used ends in the same message and status
    // as a failed write.
    ClientStore store{DefaultClientStorePath()};
    switch (options.clients) {
      case ClientsCommand::List:
        return ListClients(store);
      case ClientsCommand::Export:
        return ExportClients(store, options.clientsFile);
      case ClientsCommand::Import:
        return ImportClients(store, options.clientsFile);
      case ClientsCommand::None:
        break;
    }
  } catch (const std::exception& e) {  // the database, or a file that cannot be written
    Err(ErrorText(e));
    return ExitIoError;
  }
  // Reached only when no client command was chosen, a case main does not send here.
  return ExitUsage;
}

}  // namespace numchart::cli
