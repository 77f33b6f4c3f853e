/*
 * Pins down how loosely typed values behave: which texts read as numbers, how numbers are written,
 * what counts as set, and how a table orders and finds its entries. Number parsing runs through a
 * parameterised suite, with one text and its expected result per case. Conversions and strict
 * access are kept apart, so text that looks like a number can be converted but isn't a number
 * itself.
 */
#include "engine/Value.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// One parsing case; an empty `number` means the text must be rejected.
struct NumberText {
  const char* text;
  std::optional<double> number;

  // GoogleTest finds this through the argument's type and prints the text in reports instead of
  // raw bytes.
  friend void PrintTo(const NumberText& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class ParseNumber : public ::testing::TestWithParam<NumberText> {};

TEST_P(ParseNumber, ReadsOnlyTheWholeText) {
  EXPECT_EQ(parseNumber(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

// Leading zeros stay decimal, so "007" is 7, and space around the number is allowed. Hexadecimal
// takes a sign but whole digits only, so "0x1.8p3" fails although `strtod` would read it. "inf",
// "nan" and the overflowing "1e999" are rejected too.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumber,
    ::testing::Values(NumberText{"12", 12}, NumberText{"007", 7}, NumberText{" \t-3.5e2\n", -350},
                      NumberText{"+.5", 0.5}, NumberText{"5.", 5}, NumberText{"1E-5", 1e-5},
                      NumberText{"0x10", 16}, NumberText{"-0XfF", -255}, NumberText{"", {}},
                      NumberText{"  ", {}}, NumberText{".", {}}, NumberText{"-", {}},
                      NumberText{"1e", {}}, NumberText{"1e+", {}}, NumberText{"12abc", {}},
                      NumberText{"1 2", {}}, NumberText{"inf", {}}, NumberText{"nan", {}},
                      NumberText{"0x", {}}, NumberText{"0x1.8p3", {}}, NumberText{"0x1p3", {}},
                      NumberText{"1e999", {}}, NumberText{"--1", {}}, NumberText{"true", {}}));

TEST(FormatNumber, FourteenSignificantDigitsLikeGeneralFormat) {
  EXPECT_EQ(formatNumber(3), "3");
  EXPECT_EQ(formatNumber(0.5), "0.5");
  EXPECT_EQ(formatNumber(-2.25), "-2.25");
  // General format turns to an exponent below -4 or from 14 up, which is why 1e-5 has one and
  // 0.0001 doesn't.
  EXPECT_EQ(formatNumber(1e15), "1e+15");
  EXPECT_EQ(formatNumber(1e-5), "1e-05");
  EXPECT_EQ(formatNumber(0.0001), "0.0001");
  EXPECT_EQ(formatNumber(12345678901234.0), "12345678901234");
  // Fifteen digits are cut to fourteen; the last 5 is an exact tie and rounds to the even 4.
  EXPECT_EQ(formatNumber(123456789012345.0), "1.2345678901234e+14");
  EXPECT_EQ(formatNumber(0.1 + 0.2), "0.3");
}

TEST(Value, OnlyNilAndFalseAreNotSet) {
  EXPECT_FALSE(Value().isSet());
  EXPECT_FALSE(Value(false).isSet());
  EXPECT_TRUE(Value(true).isSet());
  // Zero is set, unlike in C++ conditions, and so is a table without entries.
  EXPECT_TRUE(Value(0).isSet());
  EXPECT_TRUE(Value("").isSet());
  EXPECT_TRUE(Value(Table{}).isSet());
}

TEST(Value, TextAndNumberConversions) {
  EXPECT_EQ(Value("0x10").toNumber(), 16);
  EXPECT_EQ(Value(true).toNumber(), std::nullopt);
  EXPECT_EQ(Value(2.5).toText(), "2.5");
  EXPECT_EQ(Value(false).toText(), "false");
  EXPECT_EQ(Value("text").typeName(), "string");
  // `number` demands a stored number and throws for text, where `toNumber` would convert it.
  // Equality doesn't convert either, so 1 and "1" differ.
  EXPECT_THROW((void)Value("5").number(), std::runtime_error);
  EXPECT_NE(Value(1), Value("1"));
}

TEST(Table, KeepsInsertionOrderAndNilRemoves) {
  Table table{{"b", 1}, {2, "two"}, {"a", true}};
  // Writing an existing key changes its value in place, so "b" stays first. Setting nil removes
  // the number key 2, and the text key "2" is a different key that goes to the end.
  table.set("b", 10);
  table.set(2, nullptr);
  table.set("2", "text key");
  std::vector<std::string> keys;
  for (const auto& [key, value] : table) keys.push_back(key.toText() + "=" + value.toText());
  EXPECT_THAT(keys, ::testing::ElementsAre("b=10", "a=true", "2=text key"));
  EXPECT_FALSE(table.contains(2));
  EXPECT_TRUE(table.get(2).isNil());
  EXPECT_EQ(table.get("2"), Value("text key"));
}

TEST(Table, FindsEveryKeyAfterARemovalAndTreatsMinusZeroAsZero) {
  Table table;
  for (int i = 0; i < 6; ++i) table.set(i, i * 10);
  // Entries behind the removed one move up, so lookups for 3, 4 and 5 must still find the right
  // place afterwards.
  table.erase(2);
  table.set(4, "four");
  // Minus zero equals the key 0, so this overwrites the first entry and the key still prints as
  // "0".
  table.set(-0.0, "zero");
  std::vector<std::string> entries;
  for (const auto& [key, value] : table) entries.push_back(key.toText() + "=" + value.toText());
  EXPECT_THAT(entries, ::testing::ElementsAre("0=zero", "1=10", "3=30", "4=four", "5=50"));
  for (int i : {0, 1, 3, 4, 5}) EXPECT_TRUE(table.contains(i)) << i;
  EXPECT_EQ(table.get(5), Value(50));
}

}  // namespace
}  // namespace engine
