// ReportingFiles: the documents folder on disk, telling each save of the data
// file as it happens: "saving COUNTS" before the write and "saved COUNTS"
// once the file is in place (COUNTS: the file's five item counts, as
// countsText writes them), each line flushed at once, so that whoever kills
// the process knows what the file may hold.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "engine/Files.h"

namespace player {

class ReportingFiles final : public engine::Files {
 public:
  /// The stream must outlive the files.
  ReportingFiles(std::filesystem::path folder, std::ostream& out);

  [[nodiscard]] engine::DocumentRead read(std::string_view name) const override {
    return disk_.read(name);
  }
  bool writeDocument(std::string_view name, std::string_view bytes) override;

  [[nodiscard]] int saves() const { return saves_; }

 private:
  engine::DiskFiles disk_;
  std::ostream& out_;
  int saves_ = 0;
};

}  // namespace player
