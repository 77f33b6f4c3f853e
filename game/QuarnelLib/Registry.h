// Registry: the library's variable registry and its persisted table, "data.txt".
//
// registeredVariables() holds every named value; data() holds the persisted
// ones, the only entries Save() writes. data() changes only through
// Defaults(), through Load() of the default file, and through setVar() on a
// key it already holds (for a number: only when both tables hold a set value).
// Save() replaces the file atomically through Files, so a failed save keeps
// the old file. Messages go through the library's print routing.
#pragma once

#include <optional>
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

  /// Reads "data.txt" and merges every entry into data() and the registry, replacing
  /// defaults; false, with "No data to load yet.", when there is no file.
  std::optional<engine::Table> Load();
  /// Reads the named file without merging it anywhere.
  std::optional<engine::Table> Load(std::string_view fileName);

  [[nodiscard]] const engine::Table& registeredVariables() const { return variables_; }
  [[nodiscard]] const engine::Table& data() const { return data_; }

 private:
  bool setNumber(const engine::TableKey& key, double number, bool replace);

  engine::Files& files_;
  const Printer& printer_;
  engine::Table variables_;
  engine::Table data_;
};

}  // namespace game
