#pragma once
// The one error of a run: a scratch-file or output-file operation failed.
#include <stdexcept>
#include <string>
#include <utility>

namespace numchart {

class IoError : public std::runtime_error {
 public:
  IoError(std::string fileName, std::string osText)
      : std::runtime_error(fileName + ": " + osText), fileName_(std::move(fileName)), osText_(std::move(osText)) {}
  const std::string& fileName() const { return fileName_; }
  const std::string& osText() const { return osText_; }

 private:
  std::string fileName_;
  std::string osText_;
};

}  // namespace numchart
