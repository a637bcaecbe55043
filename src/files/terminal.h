#pragma once
// Whether a standard stream is a terminal, so that a progress line may
// rewrite itself in place.
namespace numchart {

bool StandardErrorIsTerminal();

}  // namespace numchart
