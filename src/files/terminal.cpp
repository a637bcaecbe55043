/*
 * Asks the system whether standard error is connected to a terminal.
 */
#include "files/terminal.h"

#include <unistd.h>

namespace numchart {

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace numchart
