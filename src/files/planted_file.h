#pragma once
// Whether a file in a shared folder was put there by someone else: the
// kernel's protected-symlinks, protected-FIFOs and protected-regular rules,
// applied whatever the system's settings say.
#include <string>
#include <sys/types.h>

namespace numchart {

// True when path's folder is sticky and others may write it (as /tmp), and
// owner is neither the caller nor the folder's owner: anyone may plant a
// link, a FIFO or a file there, so it is neither followed nor opened to be
// written. Also true when the folder cannot be looked at.
bool IsPlanted(const std::string& path, uid_t owner);

}  // namespace numchart
