/*
 * Exercises enabling library services by name and logging analytics events to a document. Log
 * works only after "analytics" has been enabled, and appends one line per event. Results are read
 * from return values, console output and the in-memory files.
 */
#include "QuarnelLib/Services.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ServicesTest : public LibraryFixture {
 protected:
  ServicesTest() : LibraryFixture(simulatorSettings()) {}
  Services& services() { return lib_->services; }
  // A document that does not exist reads as empty text.
  std::string analyticsLog() const {
    return files_->readDocument(AnalyticsLog::fileName).value_or("");
  }
};

TEST_F(ServicesTest, LogNeedsAnalyticsEnabledFirst) {
  EXPECT_FALSE(services().Log("Purchase: COINS"));
  EXPECT_THAT(out_, HasSubstr("Please Enable Analytics before attempting to log an event."));
  EXPECT_EQ(analyticsLog(), "");

  // Enabling without an app ID prints a complaint but still succeeds, and later events are logged.
  EXPECT_TRUE(services().Enable("analytics"));
  EXPECT_THAT(out_, HasSubstr("Please supply a valid app ID"));
  EXPECT_TRUE(services().Log("Purchase: COINS"));
  EXPECT_TRUE(services().Log("Purchase: BOOST"));
  EXPECT_EQ(analyticsLog(), "Purchase: COINS\nPurchase: BOOST\n");
}

TEST_F(ServicesTest, TheAnalyticsKeyNeverReachesTheLogOrTheConsole) {
  const std::string key = "ABCDEFGHIJ0123456789";
  EXPECT_TRUE(services().Enable("analytics", engine::Secret(key)));
  services().Log("start");
  EXPECT_EQ(analyticsLog(), "start\n");
  EXPECT_THAT(out_, Not(HasSubstr(key)));
  // Searches each stored document, so a key written under another file name would be found too.
  for (const auto& [name, bytes] : files_->documents()) EXPECT_THAT(bytes, Not(HasSubstr(key)));
}

TEST_F(ServicesTest, AnAnalyticsLogThatCannotBeReadIsLeftAsItIs) {
  ASSERT_TRUE(services().Enable("analytics"));
  files_->writeDocument(AnalyticsLog::fileName, "earlier\n");
  files_->makeUnreadable(std::string(AnalyticsLog::fileName));
  // Drops what Enable printed, so the output below comes from the two Log calls.
  out_.clear();
  services().Log("first");
  services().Log("second");
  // Looks at the stored bytes directly, since a normal read of this document now fails.
  EXPECT_EQ(files_->documents().at(std::string(AnalyticsLog::fileName)), "earlier\n");
  const std::string said = "analytics.log cannot be read";
  // Has to stop the test on failure: without a match, find and rfind would both return npos and
  // the check for a single message would pass.
  ASSERT_THAT(out_, HasSubstr(said));
  EXPECT_EQ(out_.find(said), out_.rfind(said)) << "said once";
}

TEST_F(ServicesTest, UnknownNamesAreReportedAndKnownOnesFound) {
  EXPECT_FALSE(services().Enable("analytcs"));
  EXPECT_THAT(out_, HasSubstr("The library: analytcs was not found. Please check your spelling."));
  for (const char* name : {"audio", "math", "string", "table", "debug", "openfeint", "gameNetwork"})
    EXPECT_TRUE(services().Enable(name)) << name;
}

}  // namespace
}  // namespace game
