// Registry: the library's variable registry and its persisted table, "data.txt".
//
// registeredVariables() holds every named value; data() holds the persisted
// ones, the only entries Save() writes. data() changes only through
// Defaults(), through Load() of the default file, and through setVar() on a
// key it already holds (for a number: only when both tables hold a set value).
// Save() replaces the file atomically through Files, so a failed save keeps
// the old file. Messages go through the library's print routing, except the
// ones about a save kept from harm, which reach the console in every run:
// a "data.txt" that is there but cannot be read is never written over in
// that run, and one that held damaged entries is first copied, as it was, to
// "data.txt.damaged" by the save that writes over it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QuarnelLib/Printer.h"
#include "engine/Files.h"
#include "engine/Value.h"

namespace game {

struct VarRecord {
  engine::TableKey key;
  engine::Value value{};
  bool replace = false;  ///< a number replaces the current value instead of adding to it
};

struct RegisterRecord {
  engine::TableKey key;
  engine::Value value{};
};

struct BulkRecord {
  std::vector<engine::TableKey> keys{};
  engine::Value value{};
};

class Registry {
 public:
  static constexpr std::string_view defaultFile = "data.txt";

  Registry(engine::Files& files, const Printer& printer);

  /// Sets the entry without touching data(); the texts "true" and "false" become booleans.
  void registerVar(const RegisterRecord& record);
  void registerBulk(const BulkRecord& record);

  /// A number, or numeric text as its number; anything else as stored; nil when absent.
  [[nodiscard]] engine::Value getVar(const engine::TableKey& key) const;

  /// A number is added to the current value unless replace is set (a value that is not set
  /// takes the number). Adding to a value that is neither a number nor numeric text prints
  /// a message, changes nothing and returns false. Any other value is stored ("true" and
  /// "false" as booleans, nil removes the key).
  bool setVar(const VarRecord& record);

  /// The same calls under the names the library object carries them.
  void registerVariable(const RegisterRecord& record) { registerVar(record); }
  [[nodiscard]] engine::Value retrieveVariable(const engine::TableKey& key) const {
    return getVar(key);
  }
  bool setVariable(const VarRecord& record) { return setVar(record); }

  /// For every entry in order: data() takes the value, then setVar with replace set.
  void Defaults(const engine::Table& values);

  /// Writes data() to "data.txt"; false (with a message) when the file could not be written.
  bool Save() { return Save(data_, defaultFile); }
  bool Save(const engine::Table& table, std::string_view fileName = defaultFile);
  /// False once the latest Save() to "data.txt" did not write it (true before any).
  [[nodiscard]] bool lastSaveSucceeded() const { return lastSaveSucceeded_; }

  /// Reads "data.txt" and merges every entry into data() and the registry, replacing
  /// defaults; nullopt, with "No data to load yet.", when there is no file, and nullopt when
  /// it cannot be read. Skipped damaged entries keep the file for "data.txt.damaged".
  std::optional<engine::Table> Load();
  /// Reads the named file without merging it anywhere.
  std::optional<engine::Table> Load(std::string_view fileName);

  /// The next Save() to "data.txt" first copies the file that Load() read to
  /// "data.txt.damaged"; for a loaded value that cannot be used. Nothing when none was read.
  void keepLoadedFileAsDamaged();

  [[nodiscard]] const engine::Table& registeredVariables() const { return variables_; }
  [[nodiscard]] const engine::Table& data() const { return data_; }

 private:
  bool setNumber(const engine::TableKey& key, double number, bool replace);
  bool writeDefaultFile(const engine::Table& table);

  engine::Files& files_;
  const Printer& printer_;
  engine::Table variables_;
  engine::Table data_;
  std::optional<std::string> loadedText_;      ///< what Load() read, until a save replaces it
  std::optional<std::string> unreadableFile_;  ///< why "data.txt" could not be read
  bool keepDamagedCopy_ = false;
  bool lastSaveSucceeded_ = true;
};

}  // namespace game
