/*
 * Checks the text format that decodeDataFile() reads and encodeDataFile() writes: "key=value"
 * entries that end in "~", with "outer:inner=value" for one level of nesting. A parameter table
 * pairs input text with the expected table and number of skipped pieces. The encoder tests cover
 * which values leave no text, how numbers are written and whether written text reads back as the
 * same table.
 */
#include "QuarnelLib/DataFile.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Table;
using engine::Value;

struct DecodeCase {
  const char* what;
  const char* text;
  Table expected;
  std::size_t skipped = 0;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.what; }
};

class DecodeDataFile : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeDataFile, ReadsEntries) {
  const DataFileContents contents = decodeDataFile(GetParam().text);
  EXPECT_EQ(contents.table, GetParam().expected);
  EXPECT_EQ(contents.skippedPieces, GetParam().skipped);
}

// An empty value adds nothing but is not counted as skipped, while a piece without "=" or without
// a key is counted. A later entry replaces an earlier one even of another kind: "b:x=1~b=3" leaves
// the number 3.
INSTANTIATE_TEST_SUITE_P(
    Pieces, DecodeDataFile,
    ::testing::Values(DecodeCase{"empty", "", {}},
                      DecodeCase{"plainKinds",
                                 "a=true~b=false~c=007~d=text~e=1e+15~",
                                 {{"a", true}, {"b", false}, {"c", 7}, {"d", "text"}, {"e", 1e15}}},
                      DecodeCase{"lastWithoutTilde", "a=1~b=2", {{"a", 1}, {"b", 2}}},
                      DecodeCase{"numberKeys", "1=x~0x2=y~", {{1, "x"}, {2, "y"}}},
                      DecodeCase{
                          "nested", "list:1=1~list:2=two~", {{"list", Table{{1, 1}, {2, "two"}}}}},
                      DecodeCase{"emptyValueAddsNothing", "clothing=~sfx=true~", {{"sfx", true}}},
                      DecodeCase{"missingValueSkipped", "clothing~list:1~", {}, 2},
                      DecodeCase{"laterWins",
                                 "a=1~a=2~b:x=1~b=3~c=4~c:y=5~",
                                 {{"a", 2}, {"b", 3}, {"c", Table{{"y", 5}}}}},
                      DecodeCase{"secondEqualsCuts", "a=b=c~", {{"a", "b"}}},
                      DecodeCase{"secondColonCuts", "o:i=v:w~", {{"o", Table{{"i", "v"}}}}},
                      DecodeCase{"leadingEmptyPieceDropped", "~a=1~", {{"a", 1}}},
                      DecodeCase{"emptyPiecesSkipped", "a=1~~~b=2~", {{"a", 1}, {"b", 2}}, 2},
                      DecodeCase{"nothingAfterColonSkipped", "x:~a=1~y::~", {{"a", 1}}, 2},
                      DecodeCase{"noKeySkipped", "=1~:i=2~o:=3~a=4~", {{"a", 4}}, 3},
                      DecodeCase{"emptyNestedValueAddsNothing", "o:i=~", {}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(EncodeDataFile, WritesPlainAndNestedEntriesInTableOrder) {
  const Table table{
      {"music", true},  {"coins", 1234.5},
      {"clothing", ""}, {"list", Table{{1, "a"}, {"inner", Table{{"deep", 1}}}, {2, false}}},
      {3, 0.1 + 0.2},   {"empty", Table{}}};
  // The empty text is written, but the empty table and the table two levels down leave nothing.
  // 0.1 + 0.2 is shortened to 0.3.
  EXPECT_EQ(encodeDataFile(table),
            "music=true~coins=1234.5~clothing=~list:1=a~list:2=false~3=0.3~");
  EXPECT_EQ(encodeDataFile({}), "");
}

TEST(EncodeDataFile, RoundTripOfWhatSaveWrites) {
  const Table table{{"a", 1}, {"b", "text"}, {"c", Table{{1, true}, {"k", 2.5}}}};
  EXPECT_EQ(decodeDataFile(encodeDataFile(table)).table, table);
}

TEST(EncodeDataFile, KeysThatDifferOnlyPastFourteenDigitsAreEachWrittenOnce) {
  // At fourteen digits the first two keys would be written alike, and on reading the later entry
  // would replace the earlier. Such keys get all their digits, while 1e15, which clashes with
  // none, keeps its short form.
  const Table table{{111111111111111.0, 3},
                    {111111111111114.0, 1},
                    {"o", Table{{0.1 + 0.2, "a"}, {0.3, "b"}}},
                    {1e15, "usual"}};
  const std::string written = encodeDataFile(table);
  EXPECT_EQ(written,
            "111111111111111=3~111111111111114=1~o:0.30000000000000004=a~o:0.3=b~1e+15=usual~");
  const DataFileContents again = decodeDataFile(written);
  EXPECT_EQ(again.table, table);
  // Writing the decoded table again gives identical text, so repeated loads and saves do not
  // change the file.
  EXPECT_EQ(encodeDataFile(again.table), written);
}

}  // namespace
}  // namespace game
