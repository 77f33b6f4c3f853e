/*
 * Checks row by row which addresses isWebAddress accepts, then that SystemBrowser::open turns a
 * refused one away with a message on the Printer's console.
 */
#include "QuarnelLib/SystemBrowser.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SystemBrowser, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool web;
  };
  for (const Case& c : {
           // The scheme matches in either case, and a host must follow the two slashes. A percent
           // sign needs two hex digits after it: %2F passes, while %zz and the cut-off %2 do not.
           Case{"http://games.example/moreGamesMenu/?platform=android", true},
           Case{"HTTPS://games.example/", true},
           Case{"https://a.example:8080/p/a-b_c.d~e?q=1&r=%2F;s=[x]*+,!@#frag", true},
           Case{"http://user@a.example", true},
           Case{"file:///etc/passwd", false},
           Case{"--help", false},
           Case{"javascript:alert(1)", false},
           Case{"http://a.example/\nrm -rf ~", false},
           Case{"http://a.example/a b", false},
           Case{"http://a.example/\"x\"", false},
           Case{"http://a.example/'x'", false},
           Case{"http://a.example/$(reboot)", false},
           Case{"http://a.example/`reboot`", false},
           Case{"http://a.example\\b/", false},
           Case{"http://a.example/<b>|{c}^", false},
           Case{"http://a.example/%zz", false},
           Case{"http://a.example/%2", false},
           Case{"http://a.example/\xc3\xa9", false},
           Case{"http:///path", false},
           Case{"https://", false},
           Case{"http:/a.example", false},
           Case{"", false},
       }) {
    EXPECT_EQ(isWebAddress(c.url), c.web) << c.url;
  }
  // Declared before the printer, because the console lambda appends to it by reference.
  std::string out;
  Printer printer({.simulator = true, .console = [&](std::string_view t) { out += t; }});
  SystemBrowser browser(printer);
  EXPECT_FALSE(browser.open("file:///etc/passwd"));
  EXPECT_NE(out.find("Not a web address"), std::string::npos);
}

}  // namespace
}  // namespace game
