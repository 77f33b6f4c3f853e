/*
 * Checks that bug kind names and kinds convert both ways, and that wrong case, wrong spelling, a
 * trailing space or empty text gives no kind.
 */
#include "model/BugKind.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BugKindTest, EveryNameReadsBackAsItsKindAndNoOtherTextIsAKind) {
  for (const BugKind kind :
       {BugKind::mosquito, BugKind::bee, BugKind::malaria, BugKind::toughMosquito})
    EXPECT_EQ(parseBugKind(bugKindName(kind)), kind) << bugKindName(kind);
  EXPECT_EQ(bugKindName(BugKind::toughMosquito), "toughMosquito");
  for (const char* text : {"", "mosqito", "Bee", "toughmosquito", "malaria "})
    EXPECT_FALSE(parseBugKind(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace game
