/*
 * Checks the text that a Printer writes for each kind of value, and where it goes: to the console
 * in the simulator, or to a print window, if one is set, on a device.
 */
#include "QuarnelLib/Printer.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using engine::Table;

class PrinterTest : public ::testing::Test {
 protected:
  Printer printer(bool simulator) {
    // The callback appends to this fixture's string, so a printer must not outlive the fixture.
    return Printer({.simulator = simulator, .console = [this](std::string_view t) { out += t; }});
  }
  std::string out;
};

TEST_F(PrinterTest, TheSimulatorFormatsEachKindOfCall) {
  Printer print = printer(true);
  print.print("hello");
  print.print(12.5);
  print.print(false);
  print.print(nullptr);
  print.print({"a", 2});
  print.print(Table{{"k", 1}, {2, true}});
  EXPECT_EQ(out,
            "\nOutput string :: hello\n"
            "\nOutput number :: 12.5\n"
            "\nOutput boolean :: \n"
            "\nOutput nil :: \n"
            "\nOutput mutiple: \ta\t2\n"
            "\nOutput Table Data:\n\n"
            "\tKey: k\tValue: 1\n"
            "\tKey: 2\tValue: true\n");
}

TEST_F(PrinterTest, ADevicePrintsNothingButTheConsoleStillWrites) {
  Printer print = printer(false);
  print.print("hidden");
  print.print({"a", "b"});
  EXPECT_EQ(out, "");
  print.console("help text");
  EXPECT_EQ(out, "help text\n");
}

TEST_F(PrinterTest, FontsListsTheOfferedFontsAndADeviceWritesToThePrintWindow) {
  Printer print({.simulator = true,
                 .console = [this](std::string_view t) { out += t; },
                 .fonts = {"Regular (Roboto Condensed)", "DejaVu Sans"}});
  // The single word "fonts" acts as a command here: the font list appears without the "Output
  // string" label.
  print.print("fonts");
  EXPECT_EQ(out, "Regular (Roboto Condensed)\nDejaVu Sans\n");

  out.clear();
  Printer device = printer(false);
  std::string window;
  // The bar marks the end of each call, showing that a list reaches the window one item at a time.
  device.setWindow([&](std::string_view line) { window += std::string(line) + "|"; });
  device.print({"a", 2});
  EXPECT_EQ(window, "a|2|");
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace game
