#pragma once
// numchart-render's --clients-list, --clients-export and --clients-import:
// the clients kept on this computer, in the same database as the window's.
#include "app/cli/options.h"

namespace numchart::cli {

// Runs the command that the options name; returns the exit status: 0, 1 for
// a file or the database that cannot be used, 65 for rows of an import
// that were refused (the good ones are kept) or a file that is no list.
int RunClientsCommand(const Options& options);

}  // namespace numchart::cli
