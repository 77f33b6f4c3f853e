#include "QuarnelLib/Printer.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using engine::Table;

class PrinterTest : public ::testing::Test {
 protected:
  Printer printer(bool simulator) {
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

}  // namespace
}  // namespace game
