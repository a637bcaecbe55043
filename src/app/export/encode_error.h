#pragma once
// The error of an export: the chart could not be encoded as a picture. Its
// text names the encoder and says why.
#include <stdexcept>
#include <string>

namespace numchart {

class EncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numchart
