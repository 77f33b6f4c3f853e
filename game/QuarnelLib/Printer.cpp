/*
 * Formats values and routes them: print() picks the console or the window by the simulator flag,
 * and console() adds the line break and calls the sink. Tables, fonts and plain values all go
 * through console(), so a sink given in the options receives everything but the window's lines.
 */
#include "QuarnelLib/Printer.h"

#include <cstdio>
#include <string>

namespace game {

Printer::Printer(Options options) : options_(std::move(options)) {
  // Calling an empty std::function throws, so the default is filled in once here and console()
  // needs no test.
  if (!options_.console) {
    options_.console = [](std::string_view text) {
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fflush(stdout);
    };
  }
}

void Printer::console(std::string_view text) const {
  options_.console(std::string(text) + "\n");
}

void Printer::printFonts() const {
  for (const auto& font : options_.fonts) console(font);
}

void Printer::print(std::initializer_list<engine::Value> values) const {
  // This comes before any formatting, so on a device "fonts" is an ordinary text and a table is
  // one line from toText().
  if (!options_.simulator) {
    if (window_)
      for (const auto& value : values) window_(value.toText());
    return;
  }
  const engine::Value nil;
  // An empty list has no element to dereference, so it is shown as a single nil.
  const engine::Value& first = values.size() == 0 ? nil : *values.begin();
  // Only the first value decides this branch, and values after a table are not printed.
  if (first.isTable()) {
    console("\nOutput Table Data:\n");
    for (const auto& [key, value] : first.table())
      console("\tKey: " + key.toText() + "\tValue: " + value.toText());
  } else if (values.size() == 1 && first == engine::Value("fonts")) {
    printFonts();
  } else if (values.size() > 1) {
    std::string line = "\nOutput mutiple: ";
    for (const auto& value : values) line += "\t" + value.toText();
    console(line);
  } else {
    console("\nOutput " + std::string(first.typeName()) +
            " :: " + (first.isSet() ? first.toText() : std::string()));
  }
}

}  // namespace game
