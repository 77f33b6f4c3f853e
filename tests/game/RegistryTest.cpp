/*
 * Pins down how the registry adds, replaces, reads, saves and loads values. It keeps two sets, the
 * registered variables and the data that is saved, and many tests check that a change reaches the
 * second only when its key is already there. Files live in memory, so a test can plant text, make
 * a read or write fail, and open a second registry on the same files as if the game had been
 * restarted.
 */
#include "QuarnelLib/Registry.h"

#include <gmock/gmock.h>

#include <string>

#include "EntryModule.h"

namespace game {
namespace {

using engine::Table;
using engine::Value;
using ::testing::HasSubstr;

class RegistryTest : public ::testing::Test {
 protected:
  // Shares the files but none of the values in memory, so whatever it knows after a load came from
  // the saved text.
  Registry freshRegistry() { return Registry(files, printer); }

  engine::MemoryFiles files;
  std::string console;
  Printer printer{
      {.simulator = true, .console = [this](std::string_view text) { console += text; }}};
  // Declared after the files and the printer because it is built from them.
  Registry registry{files, printer};
};

struct NumberCase {
  // Also becomes the last part of the test's name, so it may hold only letters, digits and
  // underscores.
  const char* what;
  Value registryBefore;  // nil: never set
  Value dataBefore;      // nil: Data does not hold the key
  Value number;
  bool replace;
  Value registryAfter;
  Value dataAfter;

  // GoogleTest finds this by argument lookup and prints the short name when a case fails.
  friend void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.what; }
};

class SetVarNumber : public RegistryTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(SetVarNumber, AddsOrReplacesAndMirrorsIntoData) {
  const NumberCase& c = GetParam();
  if (!c.dataBefore.isNil()) registry.Defaults({{"k", c.dataBefore}});
  // Defaults() fills both sets, and this then overwrites the registered value alone, which is how
  // a case starts with the two sets apart. A nil value leaves the key unregistered.
  registry.registerVar({.key = "k", .value = c.registryBefore});
  EXPECT_TRUE(registry.setVar({.key = "k", .value = c.number, .replace = c.replace}));
  EXPECT_EQ(registry.registeredVariables().get("k"), c.registryAfter);
  EXPECT_EQ(registry.data().get("k"), c.dataAfter);
}

// The registered value and the saved one follow separate rules. With 3 registered and false in the
// data, adding 2 gives 5 in the registry while the data stays false. Text "12" plus 1 becomes the
// number 13 in both. With replace set, the old value's type does not matter.
INSTANTIATE_TEST_SUITE_P(
    Rules, SetVarNumber,
    ::testing::Values(NumberCase{"adds", 10, 10, 5, false, 15, 15},
                      NumberCase{"replaces", 10, 10, 5, true, 5, 5},
                      NumberCase{"zeroIsAValue", 0, 0, 5, false, 5, 5},
                      NumberCase{"neverSeenTakesIt", Value(), Value(), 7, false, 7, Value()},
                      NumberCase{"unsetLeavesData", Value(), 10, 7, false, 7, 10},
                      NumberCase{"falseTakesItDataUntouched", false, false, 7, false, 7, false},
                      NumberCase{"dataFalseStaysFalse", 3, false, 2, false, 5, false},
                      NumberCase{"notInDataStaysOut", 3, Value(), 2, false, 5, Value()},
                      NumberCase{"numericText", "12", "12", 1, false, 13, 13},
                      NumberCase{"replacesABoolean", true, true, 4, true, 4, 4},
                      NumberCase{"replacesText", "abc", "abc", 4, true, 4, 4}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(RegistryTest, AddingToAValueWithoutANumberPrintsAndChangesNothing) {
  registry.Defaults({{"shirt", true}, {"clothing", "hat"}});
  // Without replace, a number is added to the old value, and neither true nor "hat" has a number
  // to add to. The call returns false and keeps the old value.
  EXPECT_FALSE(registry.setVar({.key = "shirt", .value = 5}));
  EXPECT_FALSE(registry.setVar({.key = "clothing", .value = 5}));
  EXPECT_EQ(registry.getVar("shirt"), Value(true));
  EXPECT_EQ(registry.data().get("clothing"), Value("hat"));
  EXPECT_THAT(console, HasSubstr("Cannot add 5 to \"shirt\""));
}

TEST_F(RegistryTest, OtherValuesAreStoredAndMirroredWhenDataHoldsTheKey) {
  registry.Defaults({{"music", true}, {"shirt", false}});
  // The texts "true" and "false" are turned into booleans on the way in; other text stays text.
  registry.setVar({.key = "music", .value = "false"});
  registry.setVar({.key = "shirt", .value = "t-shirt"});
  registry.setVar({.key = "volume", .value = "true"});
  EXPECT_EQ(registry.getVar("music"), Value(false));
  EXPECT_EQ(registry.data().get("music"), Value(false));
  EXPECT_EQ(registry.data().get("shirt"), Value("t-shirt"));
  EXPECT_EQ(registry.getVar("volume"), Value(true));
  EXPECT_FALSE(registry.data().contains("volume"));

  // Setting nil removes the key from both sets instead of storing an empty value.
  registry.setVar({.key = "music", .value = nullptr});
  EXPECT_FALSE(registry.registeredVariables().contains("music"));
  EXPECT_FALSE(registry.data().contains("music"));
}

TEST_F(RegistryTest, GetVarReadsNumericText) {
  registry.registerBulk({.keys = {"a", "b"}, .value = "12"});
  // Spaces around the number and the hex form are accepted, giving 16, but the whole text has to
  // be a number: "12 monkeys" comes back unchanged.
  registry.registerVar({.key = "hex", .value = " 0x10 "});
  registry.registerVar({.key = "word", .value = "12 monkeys"});
  registry.registerVar({.key = "flag", .value = "true"});
  EXPECT_EQ(registry.getVar("a"), Value(12));
  EXPECT_EQ(registry.getVar("b"), Value(12));
  EXPECT_EQ(registry.getVar("hex"), Value(16));
  EXPECT_EQ(registry.getVar("word"), Value("12 monkeys"));
  EXPECT_EQ(registry.getVar("flag"), Value(true));
  EXPECT_TRUE(registry.getVar("absent").isNil());
  // registerVar() and registerBulk() do not touch the saved data, so these values would not reach
  // a file.
  EXPECT_TRUE(registry.data().empty());
}

TEST_F(RegistryTest, SavesTheSixteenDefaultsInTheExactFormat) {
  registry.Defaults(EntryModule::persistedDefaults());
  ASSERT_TRUE(registry.Save());
  // Each pair is written as key=value and closed by a tilde, the last one included. The order of
  // the pairs is part of the comparison.
  EXPECT_EQ(files.readDocument("data.txt"),
            "music=true~musicPath=mp3_titleMusic.mp3~sfx=true~bugBomb=0~medkit=0~boost=0~"
            "bestScore=0~defibrillators=0~bugsSquashed=0~coins=0~shirt=false~rarudu=0~"
            "clothing=~duplicator=false~quadralator=false~multiplier=1~");
}

TEST_F(RegistryTest, RoundTripKeepsValuesWithTheFormatsLosses) {
  registry.Defaults(EntryModule::persistedDefaults());
  registry.setVar({.key = "coins", .value = 1234.5});
  registry.setVar({.key = "shirt", .value = true});
  registry.setVar({.key = "musicPath", .value = "mp3_gameMusic.mp3"});
  registry.setVar({.key = "clothing", .value = "hat"});
  // A further call adds keys and leaves those already set, such as coins, as they are. Most of
  // these values are chosen because they contain the format's own marks or look like another type.
  registry.Defaults({{"code", "007"},
                     {"word", "true"},
                     {"big", 123456789012345678.0},
                     {"equation", "a=b"},
                     {"colon", "x:y=z"},
                     {"tilde", "p~q=r"},
                     {"list", Table{{1, 1}, {2, 2}}}});
  ASSERT_TRUE(registry.Save());

  Registry next = freshRegistry();
  // Defaults go in before the load, which then puts the values from the file over them.
  next.Defaults(EntryModule::persistedDefaults());
  auto loaded = next.Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(next.getVar("coins"), Value(1234.5));
  EXPECT_EQ(next.getVar("shirt"), Value(true));
  EXPECT_EQ(next.getVar("musicPath"), Value("mp3_gameMusic.mp3"));
  EXPECT_EQ(next.getVar("clothing"), Value("hat"));
  // The file holds no types, so text that looks like a number or a boolean comes back as one:
  // "007" becomes 7.
  EXPECT_EQ(next.getVar("code"), Value(7));
  EXPECT_EQ(next.getVar("word"), Value(true));
  // Numbers are written with 14 significant digits, so the later digits are lost.
  EXPECT_EQ(next.getVar("big"), Value(1.2345678901235e17));
  // The marks are not escaped. "equation=a=b" keeps only the part up to the second equals sign. In
  // "colon=x:y=z" the colon splits a table name from its key, giving a table named "colon=x". In
  // "tilde=p~q=r" the tilde ends the pair and q becomes a key of its own.
  EXPECT_EQ(next.getVar("equation"), Value("a"));
  EXPECT_FALSE(next.data().contains("colon"));
  EXPECT_EQ(next.getVar("colon=x"), Value(Table{{"y", "z"}}));
  EXPECT_EQ(next.getVar("tilde"), Value("p"));
  EXPECT_EQ(next.getVar("q"), Value("r"));
  EXPECT_EQ(next.getVar("list"), Value(Table{{1, 1}, {2, 2}}));
}

TEST_F(RegistryTest, AnEmptyTextDoesNotComeBackAndTheDefaultStands) {
  registry.Defaults({{"clothing", ""}});
  ASSERT_TRUE(registry.Save());
  Registry next = freshRegistry();
  next.Defaults({{"clothing", "default"}});
  auto loaded = next.Load();
  ASSERT_TRUE(loaded);
  // The loaded table has no such key, so the merge has nothing to put over the default.
  EXPECT_FALSE(loaded->contains("clothing"));
  EXPECT_EQ(next.getVar("clothing"), Value("default"));
}

TEST_F(RegistryTest, KeysFromAnOlderBuildAreKeptAndWrittenBack) {
  // None of these keys but coins has a default. A colon marks a table entry, and a key made of
  // digits, as in "hats:1" or "7", is read as a number.
  ASSERT_TRUE(
      files.writeDocument("data.txt", "coins=30~legacyHat=true~hats:1=red~hats:top=2~7=seven"));
  registry.Defaults({{"coins", 0}});
  ASSERT_TRUE(registry.Load());
  EXPECT_EQ(registry.getVar("coins"), Value(30));
  EXPECT_EQ(registry.getVar("legacyHat"), Value(true));
  EXPECT_EQ(registry.getVar("hats"), Value(Table{{1, "red"}, {"top", 2}}));
  EXPECT_EQ(registry.getVar(7), Value("seven"));
  registry.setVar({.key = "coins", .value = 5});
  ASSERT_TRUE(registry.Save());
  // 30 from the file plus 5 gives 35, and the pairs keep their order. The closing tilde was absent
  // from the planted text; that does not count as damage.
  EXPECT_EQ(files.readDocument("data.txt"),
            "coins=35~legacyHat=true~hats:1=red~hats:top=2~7=seven~");
  EXPECT_FALSE(files.documents().contains("data.txt.damaged"));
}

TEST_F(RegistryTest, AFileThatCannotBeReadIsNeverWrittenOverAndTheConsoleSaysSo) {
  std::string deviceConsole;
  // Leaves the simulator flag out, so the message about the file has to come through the console,
  // which writes on a device too.
  const Printer device{{.console = [&](std::string_view text) { deviceConsole += text; }}};
  Registry onDevice(files, device);
  ASSERT_TRUE(files.writeDocument("data.txt", "coins=1234~"));
  files.makeUnreadable("data.txt");
  onDevice.Defaults({{"coins", 0}});

  EXPECT_FALSE(onDevice.Load());
  EXPECT_THAT(deviceConsole, HasSubstr("data.txt cannot be read (Input/output error)"));
  // The save is refused after the failed load; otherwise the default of 0 would replace the stored
  // 1234.
  EXPECT_FALSE(onDevice.Save());
  EXPECT_FALSE(onDevice.lastSaveSucceeded());
  EXPECT_EQ(files.documents().at("data.txt"), "coins=1234~");
  EXPECT_EQ(onDevice.getVar("coins"), Value(0));  // the game plays on from the defaults
}

TEST_F(RegistryTest, ADamagedFileIsKeptAsItWasBeforeTheFirstSaveWritesOverIt) {
  const std::string damaged = "coins=1234~multiplier2~shirt=true~";  // an "=" lost
  ASSERT_TRUE(files.writeDocument("data.txt", damaged));
  registry.Defaults({{"coins", 0}, {"multiplier", 1}});
  // A damaged pair does not fail the load. The pairs that can be read are taken, and multiplier
  // keeps its default of 1.
  ASSERT_TRUE(registry.Load());
  EXPECT_FALSE(files.documents().contains("data.txt.damaged"));

  // Loading made no copy; the first save does, before it replaces the text.
  ASSERT_TRUE(registry.Save());
  EXPECT_EQ(files.documents().at("data.txt.damaged"), damaged);
  EXPECT_THAT(console, HasSubstr("data.txt was damaged; it is kept as it was in data.txt.damaged"));
  EXPECT_EQ(files.documents().at("data.txt"), "coins=1234~multiplier=1~shirt=true~");

  ASSERT_TRUE(files.writeDocument("data.txt", damaged));
  // failNextWrite() stops one write, and the copy is written first. So the failure hits the copy,
  // and the damaged text, still the only full record, stays in place.
  Registry next = freshRegistry();
  ASSERT_TRUE(next.Load());
  files.failNextWrite();  // a copy that cannot be kept stops the save
  EXPECT_FALSE(next.Save());
  EXPECT_EQ(files.documents().at("data.txt"), damaged);
}

TEST_F(RegistryTest, AMissingFileLeavesTheDefaults) {
  registry.Defaults({{"coins", 3}});
  EXPECT_FALSE(registry.Load());
  // A file that does not exist gives an empty result and a notice.
  EXPECT_EQ(console, "\nOutput string :: No data to load yet.\n");
  EXPECT_EQ(registry.getVar("coins"), Value(3));
}

TEST_F(RegistryTest, LoadingANamedFileMergesNothing) {
  ASSERT_TRUE(files.writeDocument("other.txt", "coins=30~"));
  registry.Defaults({{"coins", 0}});
  // Naming a file returns its table and leaves the registry alone, so coins is 30 in the result
  // and still 0 here.
  auto loaded = registry.Load("other.txt");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->get("coins"), Value(30));
  EXPECT_EQ(registry.getVar("coins"), Value(0));
}

TEST_F(RegistryTest, AFailedSaveKeepsTheOldFileAndReportsIt) {
  registry.Defaults({{"coins", 10}});
  ASSERT_TRUE(registry.Save());
  registry.setVar({.key = "coins", .value = 5});
  files.failNextWrite();
  EXPECT_FALSE(registry.Save());
  EXPECT_EQ(files.readDocument("data.txt"), "coins=10~");
  EXPECT_THAT(console, HasSubstr("Could not save data.txt"));
  EXPECT_FALSE(registry.lastSaveSucceeded());
  // The failed write left 15 in memory, so a plain retry saves it without setting the value again.
  EXPECT_TRUE(registry.Save());
  EXPECT_EQ(files.readDocument("data.txt"), "coins=15~");
  EXPECT_TRUE(registry.lastSaveSucceeded());
}

TEST_F(RegistryTest, SaveRefusesAFileNameOutsideTheFolder) {
  // The path climbs out of the folder, and the refusal comes before anything is written.
  EXPECT_FALSE(registry.Save(Table{{"a", 1}}, "../data.txt"));
  EXPECT_TRUE(files.documents().empty());
}

}  // namespace
}  // namespace game
