/*
 * Checks the list helpers on small fixed inputs, among them a missing value, an empty list and
 * lists that hold duplicates.
 */
#include "QuarnelLib/ListExtensions.h"

#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Table;
using engine::TableKey;
using engine::Value;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

TEST(ListExtensions, SearchFindsTheFirstMatch) {
  const Table table{{"a", 1}, {"b", 2}, {"c", 2}};
  EXPECT_EQ(search(table, Value(2)), TableKey("b"));
  // The text "2" does not match the number 2: a search compares the type of a value as well as its
  // content.
  EXPECT_EQ(search(table, Value("2")), std::nullopt);
  const std::vector<std::string> list{"x", "y", "y"};
  EXPECT_EQ(search(list, std::string("y")), 1u);
  EXPECT_EQ(search(list, std::string("z")), std::nullopt);
}

TEST(ListExtensions, CopyJoinsInArgumentOrder) {
  const std::vector<int> a{1, 2}, b{}, c{3};
  EXPECT_THAT(copy(a, b, c, a), ElementsAre(1, 2, 3, 1, 2));
  EXPECT_THAT(copy(b), ElementsAre());
}

TEST(ListExtensions, ShuffleKeepsTheElementsAndInstancesCounts) {
  std::vector<int> list{1, 2, 2, 3, 4, 5};
  std::mt19937 random(7);
  const std::vector<int> original = list;
  // Comparing addresses pins that shuffle works in place and hands back the caller's own list, not
  // a copy.
  EXPECT_EQ(&shuffle(list, random), &list);
  EXPECT_THAT(list, UnorderedElementsAreArray(original));
  EXPECT_EQ(instances(list, 2), 2u);
  EXPECT_EQ(instances(list, 9), 0u);
  std::vector<int> empty;
  EXPECT_TRUE(shuffle(empty, random).empty());
}

}  // namespace
}  // namespace game
