#include "ReportingFiles.h"

#include <string>

#include "DataFileCheck.h"

namespace player {

ReportingFiles::ReportingFiles(std::filesystem::path folder, std::ostream& out)
    : disk_(std::move(folder)), out_(out) {
  // What a killed save left behind goes first, as the game does when it starts.
  disk_.removeUnfinishedSaves();
}

bool ReportingFiles::writeDocument(std::string_view name, std::string_view bytes) {
  if (name != "data.txt") return disk_.writeDocument(name, bytes);
  const std::string counts = dataFileCounts(std::string(bytes));
  out_ << "saving " << counts << std::endl;
  const bool written = disk_.writeDocument(name, bytes);
  if (written) {
    ++saves_;
    out_ << "saved " << counts << std::endl;
  }
  return written;
}

}  // namespace player
