/*
 * Answers help requests from two constant tables, one pairing a name with its call syntax and the
 * other listing feature titles. Both functions write through Printer::console() and not print(),
 * so the text also appears outside the simulator. The tables are independent: a title shown by
 * listFeatures() is not a name that help() finds.
 */
#include "QuarnelLib/Help.h"

#include <array>
#include <string>

namespace game {

namespace {

struct HelpEntry {
  std::string_view name;
  std::string_view syntax;
};

// The fields are views of string literals, which live for the whole run, so the table owns no
// text. help() prints the names in this order when a name is unknown.
constexpr std::array helpEntries{
    HelpEntry{"setVar", "setVar({.key = name, .value = value, .replace = false})"},
    HelpEntry{"getVar", "getVar(name) -> value, numeric text as its number"},
    HelpEntry{"registerVar", "registerVar({.key = name, .value = value})"},
    HelpEntry{"registerBulk", "registerBulk({.keys = {names...}, .value = value})"},
    HelpEntry{"Defaults", "Defaults({{name, default}, ...})"},
    HelpEntry{"Save", "Save() or Save(table, fileName = \"data.txt\") -> true when written"},
    HelpEntry{"Load", "Load() or Load(fileName) -> the table read, or nothing"},
    HelpEntry{"split", "split(text, separator = \" \") -> list of texts"},
    HelpEntry{"hexToRGB", "hexToRGB(\"#rrggbb[aa]\" or \"rgb\") -> red, green, blue, alpha"},
    HelpEntry{"executeIfInternet", "executeIfInternet(whenConnected, whenNotConnected)"},
    HelpEntry{"crossPlatformFilename", "crossPlatformFilename(name, iosSuffix, androidSuffix)"},
    HelpEntry{"print", "print(values...) -> shown in the simulator only"},
};

constexpr std::array features{
    "screen globals", "display constructors", "timers and tweens", "background music",
    "sound effects",  "variable registry",    "data file",         "print routing",
    "text and lists", "hexadecimal colours",  "connectivity",      "services",
};

}  // namespace

void help(const Printer& printer, std::optional<std::string_view> feature) {
  if (!feature) {
    printer.console("Ask for help with a feature name, for example help(\"setVar\").");
    return;
  }
  for (const auto& entry : helpEntries) {
    // The match is exact and case counts: "setVar" finds its entry, while "setvar" falls through
    // to the list of names.
    if (entry.name == *feature) {
      printer.console(std::string(entry.name) + ": " + std::string(entry.syntax));
      return;
    }
  }
  // Reached only without a match, since a match returns from inside the loop. The names are joined
  // first so that the console receives them as one line.
  std::string names = "No help for \"" + std::string(*feature) + "\". Entries:";
  for (const auto& entry : helpEntries) names += " " + std::string(entry.name);
  printer.console(names);
}

void listFeatures(const Printer& printer) {
  printer.console("Library features:");
  for (std::string_view feature : features) printer.console("  " + std::string(feature));
}

}  // namespace game
