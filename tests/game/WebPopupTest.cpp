/*
 * Compares the web pop-up in two environments. In the simulator it draws a placeholder on the
 * stage and opens nothing; on a device it hands the address to the browser, here a recorder, and
 * leaves the stage as it was. The last test follows the listener that may refuse an address and
 * the autoCancel flag that then decides whether the pop-up stays.
 */
#include "QuarnelLib/WebPopup.h"

#include <gmock/gmock.h>

#include "LibraryFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// A free function, since the fixtures need the settings before their base class is built.
engine::Settings settingsWith(std::string environment, std::string host) {
  engine::Settings settings;
  settings.environment = std::move(environment);
  settings.moreGamesHost = std::move(host);
  return settings;
}

class SimulatorPopup : public LibraryFixture {
 protected:
  SimulatorPopup() : LibraryFixture(settingsWith("simulator", "games.example")) {}
};

class DevicePopup : public LibraryFixture {
 protected:
  DevicePopup() : LibraryFixture(settingsWith("device", "games.example")) {}
};

TEST_F(SimulatorPopup, ShowsAGreyRectangleThatCancelRemoves) {
  const std::size_t before = engine_->stage().numChildren();
  lib_->webPopup.showWebPopup(
      {.x = 10, .y = 20, .width = 300, .height = 400, .url = "http://games.example/"});
  ASSERT_EQ(engine_->stage().numChildren(), before + 1);
  // The newest child is the last one, so back() is the rectangle just added.
  auto* grey = dynamic_cast<engine::Rect*>(engine_->stage().children().back().get());
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->fill().top, (engine::Color{.r = 100, .g = 100, .b = 100, .a = 255}));
  EXPECT_EQ(grey->contentBounds().xMin, 10);
  EXPECT_EQ(grey->contentBounds().yMin, 20);
  EXPECT_EQ(grey->contentWidth(), 300);
  lib_->webPopup.cancelWebPopup();
  // A second cancel with nothing shown must do no harm.
  lib_->webPopup.cancelWebPopup();
  EXPECT_EQ(engine_->stage().numChildren(), before);
  EXPECT_FALSE(lib_->webPopup.openURL("http://games.example/"));
  EXPECT_TRUE(browser_.opened.empty());
}

TEST_F(DevicePopup, OpensTheAddressInTheBrowserWhenAHostIsSet) {
  const std::size_t before = engine_->stage().numChildren();
  lib_->webPopup.showWebPopup({.url = "http://games.example/moreGamesMenu/?platform=android"});
  EXPECT_TRUE(lib_->webPopup.openURL("http://games.example/"));
  EXPECT_THAT(browser_.opened, ElementsAre("http://games.example/moreGamesMenu/?platform=android",
                                           "http://games.example/"));
  EXPECT_EQ(engine_->stage().numChildren(), before);
}

TEST_F(DevicePopup, TheUrlRequestListenerDecidesWhetherTheAddressLoads) {
  std::vector<std::string> asked;
  const auto showAnswering = [&](bool answer, bool autoCancel) {
    lib_->webPopup.showWebPopup({.url = "http://games.example/page",
                                 .urlRequest =
                                     [&asked, answer](const UrlRequest& request) {
                                       // The pop-up keeps this listener after showAnswering has
                                       // returned. That is why answer is captured by value, while
                                       // asked outlives the calls and can be held by reference.
                                       asked.push_back(request.url);
                                       return answer;
                                     },
                                 .autoCancel = autoCancel});
  };
  showAnswering(true, false);
  EXPECT_THAT(browser_.opened, ElementsAre("http://games.example/page"));
  EXPECT_TRUE(lib_->webPopup.isShown());

  // The listener is asked again but the list of opened addresses stays at one. Without autoCancel
  // a refusal leaves the pop-up up, until it is cancelled by hand.
  showAnswering(false, false);
  EXPECT_EQ(browser_.opened.size(), 1u) << "a refused address does not load";
  EXPECT_TRUE(lib_->webPopup.isShown());
  lib_->webPopup.cancelWebPopup();
  EXPECT_FALSE(lib_->webPopup.isShown());

  showAnswering(false, true);
  EXPECT_FALSE(lib_->webPopup.isShown()) << "auto-cancel closes it";
  EXPECT_EQ(asked.size(), 3u);
  // The refusal has already closed the pop-up, so the listener is not called and the count stays
  // at three.
  EXPECT_FALSE(lib_->webPopup.request("http://games.example/next")) << "no pop-up to ask";
  EXPECT_EQ(asked.size(), 3u);

  // Showing asks a fourth time and opens the second address. The request that follows asks a fifth
  // time but opens nothing, so the browser's count stays at two.
  showAnswering(true, true);
  EXPECT_TRUE(lib_->webPopup.request("http://games.example/next"));
  EXPECT_EQ(asked.back(), "http://games.example/next");
  EXPECT_EQ(browser_.opened.size(), 2u) << "a page's own request loads in the page";
}

}  // namespace
}  // namespace game
