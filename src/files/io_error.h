#pragma once
// The one error of a run: a scratch-file or output-file operation failed.
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace numchart {

class IoError : public std::runtime_error {
 public:
  IoError(std::string fileName, std::string osText, int errorNumber = 0)
      : std::runtime_error(fileName + ": " + osText),
        fileName_(std::move(fileName)),
        osText_(std::move(osText)),
        errorNumber_(errorNumber) {}
  // The system's error number, with the system's text for it.
  IoError(std::string fileName, int errorNumber)
      : IoError(std::move(fileName), std::strerror(errorNumber), errorNumber) {}
  const std::string& fileName() const { return fileName_; }
  const std::string& osText() const { return osText_; }
  // The errno value behind the failure; 0 when only the text is known.
  int errorNumber() const { return errorNumber_; }

 private:
  std::string fileName_;
  std::string osText_;
  int errorNumber_;
};

}  // namespace numchart
