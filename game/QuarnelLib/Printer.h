// Printer: the library's print routing.
//
// print() is what game code calls: in the simulator its output goes to the
// console, formatted as below (the single text "fonts" lists the fonts); on a
// device it is dropped, unless a print window is set: then each value
// becomes one line of the window. console() writes
// straight to the console in every run environment, for the library's own
// help texts. The console is a sink that receives whole lines, each ending
// in a line break; by default it writes to standard output.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"

namespace game {

class Printer {
 public:
  using Console = std::function<void(std::string_view text)>;

  struct Options {
    bool simulator = false;
    Console console{};                 ///< empty: standard output
    std::vector<std::string> fonts{};  ///< what printFonts() lists, one per line
  };

  explicit Printer(Options options);

  /// One value: "\nOutput <type> :: <value>"; several: "\nOutput mutiple: " and each, tab
  /// separated; a table first: "\nOutput Table Data:\n" and one "\tKey: k\tValue: v" per entry.
  void print(std::initializer_list<engine::Value> values) const;
  void print(const engine::Value& value) const { print({value}); }

  using Window = std::function<void(std::string_view line)>;
  /// The debug print window, which print() writes to on a device; empty: none.
  void setWindow(Window window) { window_ = std::move(window); }

  /// Writes the text and a line break to the console, in every run environment.
  void console(std::string_view text) const;

  /// Every font the build offers, one per line, to the console.
  void printFonts() const;

 private:
  Options options_;
  Window window_;
};

}  // namespace game
