/*
 * Drives the scene shifter with recording scene modules and checks which modules are loaded, made,
 * cleaned and destroyed on each change. A scene's object sits in currentView; an effect first
 * places the new one in nextView, beside the screen, and hands it over when the movement ends. The
 * tests therefore read the log and the two views both during and after an effect. Changes without
 * an effect finish inside the call, so those tests need no runFor.
 */
#include "QuarnelLib/sceneShifter.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "engine/Shapes.h"

namespace game {
namespace {

// Kept apart from the modules so that the counts outlive them: a module's destruction can only be
// observed from outside it.
struct ModuleLog {
  std::map<std::string, int> loads;
  std::map<std::string, int> made;
  std::vector<std::string> cleaned;
  std::vector<std::string> destroyed;
};

// Counts a load in its constructor and an unload in its destructor, so the log shows module
// lifetime separately from make and clean.
class RecordingScene final : public SceneModule {
 public:
  RecordingScene(std::string name, ModuleLog& log) : name_(std::move(name)), log_(log) {
    ++log_.loads[name_];
  }
  ~RecordingScene() override { log_.destroyed.push_back(name_); }
  // A copy would add a second "destroyed" entry without a matching load.
  RecordingScene(const RecordingScene&) = delete;
  RecordingScene& operator=(const RecordingScene&) = delete;
  std::shared_ptr<engine::DisplayObject> make(const engine::Value&) override {
    ++log_.made[name_];
    return std::make_shared<engine::Rect>(engine::Rect::Options{.width = 10, .height = 10});
  }
  void clean() override { log_.cleaned.push_back(name_); }

 private:
  std::string name_;
  ModuleLog& log_;
};

class SceneShifterTest : public LibraryFixture {
 protected:
  SceneModules modules() {
    SceneModules table;
    for (const char* name : {"title", "store"})
      table[name] = [this, name] { return std::make_unique<RecordingScene>(name, log_); };
    return table;
  }

  // Must be declared before shifter_: members are destroyed in reverse order, and modules still
  // held by the shifter write to this log from their destructors.
  ModuleLog log_;
  SceneShifter shifter_{{.engine = *engine_,
                         .display = lib_->display,
                         .delayedCalls = lib_->delayedCalls,
                         .printer = lib_->printer,
                         .screen = lib_->screen,
                         .modules = modules()}};
};

TEST_F(SceneShifterTest, ChangingToTheCurrentSceneDoesNothingWhateverTheCase) {
  ASSERT_TRUE(shifter_.changeScene("title"));
  // Returns true although nothing is done: already being at the scene counts as success, and the
  // requested fade is not started either.
  EXPECT_TRUE(shifter_.changeScene("TITLE", "fade"));
  EXPECT_TRUE(shifter_.changeScene("Title"));
  EXPECT_EQ(log_.made["title"], 1);
  EXPECT_EQ(shifter_.currentView->numChildren(), 1u);
}

TEST_F(SceneShifterTest, RestartMakesTheSceneAgainAtOnceWithoutCleanAndUnloadsItsModule) {
  shifter_.changeScene("title");
  // Keeps the first object so that it can be compared with its replacement and asked whether it
  // was removed.
  const auto first = shifter_.currentView->child(0);
  EXPECT_TRUE(shifter_.restartScene("title"));
  EXPECT_EQ(log_.made["title"], 2);
  EXPECT_TRUE(log_.cleaned.empty());
  EXPECT_FALSE(shifter_.isLoaded("title"));
  ASSERT_EQ(shifter_.currentView->numChildren(), 1u);
  EXPECT_NE(shifter_.currentView->child(0), first);
  EXPECT_TRUE(first->isRemoved());

  // The "restart" effect makes a change to the current scene take place after all. The load count
  // is 2 because restartScene reused the module of the first change and then unloaded it, so this
  // call has to load again.
  shifter_.changeScene("title", "restart");
  EXPECT_EQ(log_.loads["title"], 2) << "loaded afresh after the unload";
}

TEST_F(SceneShifterTest, LeavingASceneCleansAndUnloadsItsModule) {
  shifter_.changeScene("title");
  // The argument lasts for one change only: it is nil once the store has been entered.
  shifter_.argument = "for the store";
  shifter_.changeScene("store");
  EXPECT_EQ(log_.cleaned, std::vector<std::string>{"title"});
  EXPECT_FALSE(shifter_.isLoaded("title"));
  EXPECT_TRUE(shifter_.isLoaded("store"));
  EXPECT_TRUE(shifter_.argument.isNil());
  EXPECT_EQ(shifter_.currentName(), "store");
}

// A failed load must leave the old scene uncleaned and nextView empty, so that the player stays in
// a working scene.
TEST_F(SceneShifterTest, ASceneThatCannotBeLoadedIsReportedAndChangesNothing) {
  shifter_.changeScene("title");
  EXPECT_FALSE(shifter_.changeScene("nowhere", "moveFromRight"));
  EXPECT_EQ(shifter_.currentName(), "title");
  EXPECT_TRUE(log_.cleaned.empty());
  EXPECT_EQ(shifter_.nextView->numChildren(), 0u);
}

TEST_F(SceneShifterTest, MoveFromRightEndsWithTheSceneAtHomeAndSurvivesTheCancelAll) {
  bool onTheList = false;
  // Due at 50 ms, while the scene is still moving. The change cancels it through its cancelAll
  // flag, yet the effect's own completion has to survive that same sweep.
  lib_->delayedCalls.performWithDelay({.delay = 50, .cancelAll = true},
                                      [&](const engine::TimerEvent&) { onTheList = true; });
  shifter_.changeScene("title", "moveFromRight");
  const auto scene = shifter_.nextView->child(0);
  EXPECT_EQ(shifter_.nextView->x, 320);
  runFor(100);
  EXPECT_GT(shifter_.nextView->x, 0);
  EXPECT_LT(shifter_.currentView->x, 0);
  runFor(110);
  EXPECT_FALSE(onTheList);
  ASSERT_EQ(shifter_.currentView->numChildren(), 1u);
  EXPECT_EQ(shifter_.currentView->child(0), scene);
  // A rectangle 10 wide is centred on its x, so its left edge lies 5 to the left. Equality here
  // shows that the views around it add no offset once the movement is over.
  EXPECT_EQ(scene->contentBounds().xMin, scene->x - 5);
  EXPECT_EQ(shifter_.currentView->x, 0);
  EXPECT_EQ(shifter_.nextView->x, 320);
}

TEST_F(SceneShifterTest, FadeCoversTheOldSceneThenUncoversTheNewOne) {
  shifter_.changeScene("title");
  shifter_.changeScene("store", "fade", std::string("Pink"));
  // Index 1 because the cover is drawn above the old scene, which is child 0.
  const auto cover = std::dynamic_pointer_cast<engine::Rect>(shifter_.currentView->child(1));
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->fill().top, (engine::Color{.r = 255, .g = 0, .b = 255}));
  EXPECT_EQ(cover->contentBounds().width(), 960);
  // Halfway point: the old scene and its cover are gone, and a second cover now fades away over
  // the new scene.
  runFor(210);
  ASSERT_EQ(shifter_.currentView->numChildren(), 2u) << "the new scene and a fresh cover";
  EXPECT_TRUE(cover->isRemoved());
  runFor(210);
  EXPECT_EQ(shifter_.currentView->numChildren(), 1u);
}

// An unknown name such as "purple" and an unset color both fall back to black.
TEST(SceneColorTest, NamesIgnoringCaseNumbersOrBlack) {
  for (const auto& [given, expected] : std::vector<std::pair<SceneColor, engine::Color>>{
           {std::string("pink"), {.r = 255, .g = 0, .b = 255}},
           {std::string("PINK"), {.r = 255, .g = 0, .b = 255}},
           {std::string("yellow"), {.r = 255, .g = 255, .b = 0}},
           {engine::Color{.r = 10, .g = 20, .b = 30}, {.r = 10, .g = 20, .b = 30}},
           {std::string("purple"), {.r = 0, .g = 0, .b = 0}},
           {SceneColor{}, {.r = 0, .g = 0, .b = 0}},
       }) {
    EXPECT_EQ(sceneColor(given), expected);
  }
}

TEST_F(SceneShifterTest, TheOldModuleLivesUntilItsSceneHasMovedOut) {
  shifter_.changeScene("title");
  ASSERT_TRUE(shifter_.changeScene("store", "moveFromRight"));
  // The module leaves the table at once, but the object stays alive until the effect ends because
  // its scene is still on screen.
  EXPECT_FALSE(shifter_.isLoaded("title"));
  EXPECT_THAT(log_.cleaned, ::testing::ElementsAre("title"));
  EXPECT_TRUE(log_.destroyed.empty()) << "still moving out";
  runFor(SceneShifter::effectTime + 40);
  EXPECT_THAT(log_.destroyed, ::testing::ElementsAre("title"));

  shifter_.changeScene("title");  // no effect: unloaded at once, as before
  EXPECT_THAT(log_.destroyed, ::testing::ElementsAre("title", "store"));
}

}  // namespace
}  // namespace game
