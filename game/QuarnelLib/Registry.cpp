/*
 * Keeps two tables, one of all named values and one of the entries that get persisted, and carries
 * the persisted one to and from a document. Single changes enter through setVar, which turns
 * boolean text into booleans and hands numbers to setNumber. Load decodes the default document and
 * feeds it to Defaults, so loaded entries take the same path as built-in ones. What Load finds is
 * also remembered and decides whether a later save of that document is refused, or copies the old
 * text first, so Load has to run before Save for those guards to apply.
 */
#include "QuarnelLib/Registry.h"

#include <string>

#include "QuarnelLib/DataFile.h"
#include "QuarnelLib/KeptDocuments.h"

namespace game {

namespace {

// Only an exact match converts; other text passes through unchanged. Readers that compare with a
// boolean, as playSFX does for "sfx", depend on this.
engine::Value withBooleanText(engine::Value value) {
  if (value == engine::Value("true")) return true;
  if (value == engine::Value("false")) return false;
  return value;
}

}  // namespace

Registry::Registry(engine::Files& files, const Printer& printer)
    : files_(files), printer_(printer) {}

void Registry::registerVar(const RegisterRecord& record) {
  variables_.set(record.key, withBooleanText(record.value));
}

void Registry::registerBulk(const BulkRecord& record) {
  for (const auto& key : record.keys) registerVar({.key = key, .value = record.value});
}

engine::Value Registry::getVar(const engine::TableKey& key) const {
  const engine::Value& value = variables_.get(key);
  // The conversion touches only the result: text "12" reads as 12 while the table goes on holding
  // the text.
  if (value.isText()) {
    if (auto number = value.toNumber()) return *number;
  }
  return value;
}

bool Registry::setVar(const VarRecord& record) {
  // Only numbers can add to a current value; anything else overwrites it, whatever replace says.
  if (record.value.isNumber()) return setNumber(record.key, record.value.number(), record.replace);
  engine::Value value = withBooleanText(record.value);
  // data_ is written first because the next statement moves the value away.
  if (data_.contains(record.key)) data_.set(record.key, value);
  variables_.set(record.key, std::move(value));
  return true;
}

bool Registry::setNumber(const engine::TableKey& key, double number, bool replace) {
  const engine::Value& current = variables_.get(key);
  if (!current.isSet()) {
    variables_.set(key, number);
    return true;
  }
  double result = number;
  if (!replace) {
    // Numeric text counts as a base: "10" plus 5 stores the number 15, while with replace set the
    // result is 5.
    auto base = current.toNumber();
    if (!base) {
      printer_.print("Cannot add " + engine::formatNumber(number) + " to \"" + key.toText() +
                     "\", which holds a " + std::string(current.typeName()) + ".");
      return false;
    }
    result += *base;
  }
  variables_.set(key, result);
  if (data_.get(key).isSet()) data_.set(key, result);
  return true;
}

void Registry::Defaults(const engine::Table& values) {
  for (const auto& [key, value] : values) {
    // Storing here first makes setVar find the key in data_, so the text "true" goes in as it is
    // and is then overwritten by the boolean. With replace set, a loaded 7 over a default 5 gives
    // 7, not 12.
    data_.set(key, value);
    setVar({.key = key, .value = value, .replace = true});
  }
}

bool Registry::Save(const engine::Table& table, std::string_view fileName) {
  // Other file names skip the guards in writeDefaultFile and leave lastSaveSucceeded_ as it was.
  if (fileName == defaultFile) {
    lastSaveSucceeded_ = writeDefaultFile(table);
    return lastSaveSucceeded_;
  }
  if (files_.writeDocument(fileName, encodeDataFile(table))) return true;
  printer_.print("Could not save " + std::string(fileName) + "; the last saved data stays.");
  return false;
}

bool Registry::writeDefaultFile(const engine::Table& table) {
  const std::string file(defaultFile);
  if (unreadableFile_) {
    printer_.print("Not saving " + file + ": it could not be read at start (" + *unreadableFile_ +
                   ").");
    return false;
  }
  // The copy must come before the write that replaces the file. If it fails, the save stops and
  // the flag stays set, so the next save tries again; once it succeeds, a failed write below does
  // not cause a second copy.
  if (keepDamagedCopy_ && loadedText_) {
    if (!keepDamagedCopy(files_, printer_, file, *loadedText_)) return false;
    keepDamagedCopy_ = false;
  }
  if (!files_.writeDocument(file, encodeDataFile(table))) {
    printer_.print("Could not save " + file + "; the last saved data stays.");
    return false;
  }
  // The file now holds the new table, so the old text is dropped and keepLoadedFileAsDamaged() has
  // no effect until another load.
  loadedText_.reset();
  return true;
}

void Registry::keepLoadedFileAsDamaged() {
  if (loadedText_) keepDamagedCopy_ = true;
}

std::optional<engine::Table> Registry::Load() {
  engine::DocumentRead found = files_.read(defaultFile);
  if (found.outcome == engine::DocumentRead::Outcome::unreadable) {
    sayLeftUnread(printer_, defaultFile, found.problem, "nothing is saved");
    unreadableFile_ = found.problem;
    return std::nullopt;
  }
  if (found.outcome == engine::DocumentRead::Outcome::missing) {
    printer_.print("No data to load yet.");
    return std::nullopt;
  }
  DataFileContents contents = decodeDataFile(found.bytes);
  // The bytes are moved only after decoding has read them, and before the call below, which does
  // nothing while loadedText_ is empty.
  loadedText_ = std::move(found.bytes);
  if (contents.skippedPieces > 0) keepLoadedFileAsDamaged();
  Defaults(contents.table);
  return std::move(contents.table);
}

std::optional<engine::Table> Registry::Load(std::string_view fileName) {
  auto text = files_.readDocument(fileName);
  if (!text) {
    printer_.print("No data to load yet.");
    return std::nullopt;
  }
  return decodeDataFile(*text).table;
}

}  // namespace game
