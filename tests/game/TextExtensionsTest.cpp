/*
 * Pins the edge cases of the text helpers: a parameterised table for split, then plain checks of
 * its defaults and of the case changes.
 */
#include "QuarnelLib/TextExtensions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
  const char* text;
  const char* separator;
  Fields fields;

  // GoogleTest finds this by argument-dependent lookup and uses it to name a case in its messages.
  friend void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at \"" << c.separator << '"';
  }
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, CutsAtTheLiteralSeparator) {
  EXPECT_EQ(split(GetParam().text, GetParam().separator), GetParam().fields);
}

// One leading separator is dropped and a trailing one closes the last field, but doubled ones keep
// the empty field between them. So "~~" loses its first mark, and the second closes one empty
// field.
INSTANTIATE_TEST_SUITE_P(
    Fields, Split,
    ::testing::Values(SplitCase{"a~b~", "~", {"a", "b"}}, SplitCase{"~a~~b", "~", {"a", "", "b"}},
                      SplitCase{"a b", " ", {"a", "b"}}, SplitCase{"a==b", "=", {"a", "", "b"}},
                      SplitCase{"=x", "=", {"x"}}, SplitCase{"", "~", {}}, SplitCase{"~", "~", {}},
                      SplitCase{"~~", "~", {""}}, SplitCase{"plain", "~", {"plain"}},
                      SplitCase{"a::b::", "::", {"a", "b"}}, SplitCase{"a.b", ".", {"a", "b"}}));

TEST(SplitDefaults, BlankIsTheDefaultAndAnEmptySeparatorIsRefused) {
  EXPECT_EQ(split("aaa bbb  ccc"), (Fields{"aaa", "bbb", "", "ccc"}));
  EXPECT_THROW((void)split("abc", ""), std::runtime_error);
}

TEST(TextCase, OnlyAsciiLettersChangeCaseAndOnlyTheFirstIsCapitalised) {
  EXPECT_EQ(lowered("Bug BOMB 5"), "bug bomb 5");
  // The two UTF-8 bytes of é pass through unchanged.
  EXPECT_EQ(uppercased("medKit5 é"), "MEDKIT5 é");
  EXPECT_EQ(capitalised("biting"), "Biting");
  EXPECT_EQ(capitalised("2Biting"), "2Biting");
  EXPECT_EQ(capitalised("coins"), "Coins");
  EXPECT_EQ(capitalised(""), "");
}

}  // namespace
}  // namespace game
