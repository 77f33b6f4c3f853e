/*
 * Tests the page that advertises other games and the rule for which links count as store links.
 * The form of the page depends on the platform: a pop-up on Android, a web view on iOS and a drawn
 * placeholder in the simulator. Each fixture fixes the platform in the settings before the engine
 * is built, and make() fixes the connection before the page is built.
 */
#include "view/moreGames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TitleFixture.h"
#include "util/storeLink.h"

namespace game {
namespace {

const std::vector<std::string> kStores{"itunes.apple.com", "market.android.com", "amazon.com"};

struct LinkCase {
  const char* url;
  bool store;
};

TEST(StoreLinkTest, OnlyAWebAddressWhoseHostIsAListedStoreIsAStoreLink) {
  const LinkCase cases[] = {
      {"http://itunes.apple.com/app/zumbrel", true},
      {"https://ITUNES.apple.com:443/app?id=1", true},
      {"http://www.amazon.com/gp/mas/dl", true},
      {"http://amazon.com.", true},
      {"http://evil.example/?next=itunes.apple.com", false},
      {"http://itunes.apple.com.evil.example/", false},
      {"http://fakeamazon.com/", false},
      {"http://itunes.apple.com@evil.example/", false},
      {"http://evil.example\\.itunes.apple.com/", false},
      {"javascript://itunes.apple.com/%0aalert(1)", false},
      {"itunes.apple.com/app", false},
      {"http://itunes.apple.com\n/", false},
      {"http:///", false},
      {"", false},
  };
  for (const LinkCase& c : cases) EXPECT_EQ(isStoreLink(c.url, kStores), c.store) << c.url;
  // An empty entry in the store list must match nothing, though every host ends with the empty
  // string.
  EXPECT_FALSE(isStoreLink("http://x.example/", std::vector<std::string>{""}));
}

engine::Settings withPlatform(const char* platform, const char* environment = "device") {
  return {.platformName = platform, .environment = environment, .moreGamesHost = "games.example"};
}

class MoreGamesTest : public TitleFixture {
 protected:
  explicit MoreGamesTest(engine::Settings settings = withPlatform("android"))
      : TitleFixture(std::move(settings)) {}

  // The connection is answered first because the page looks at it while being constructed. Calling
  // this again replaces the page.
  MoreGamesPage& make(bool connected, bool nook = false, bool amazon = false) {
    lib_->connectivity.answer(connected);
    page_.emplace(MoreGamesPage::Options{.lib = *lib_,
                                         .host = "games.example",
                                         .storeHosts = kStores,
                                         .nook = nook,
                                         .amazon = amazon});
    return *page_;
  }

  // Optional, so that a test decides when the page is built and can destroy it early with reset().
  std::optional<MoreGamesPage> page_;
};

TEST_F(MoreGamesTest, ThePageAsksForThePlatformOfTheBuild) {
  EXPECT_EQ(make(true).address(), "http://games.example/moreGamesMenu/?platform=android");
  // The store flags go before the plain platform, and amazon wins when both are set.
  EXPECT_EQ(moreGamesPlatform({.android = true}, true, false), "nook");
  EXPECT_EQ(moreGamesPlatform({.android = true}, true, true), "amazon");
  EXPECT_EQ(moreGamesPlatform({.ios = true}, false, false), "ios");
  EXPECT_EQ(page_->width(), 330);
  EXPECT_EQ(page_->height(), lib_->screen.screenHeight - 90);
}

// The decision is made once: a connection that comes up after the page was built does not bring it
// to life.
TEST_F(MoreGamesTest, WithoutAConnectionAtLoadThereIsNoPageAndShowAndHideDoNothing) {
  auto& page = make(false);
  EXPECT_FALSE(page.hasPage());
  lib_->connectivity.answer(true);
  page.show();
  page.hide();
  EXPECT_TRUE(browser_.opened.empty());
}

TEST_F(MoreGamesTest, ThePopupAsksThePageAndAStoreLinkOpensInTheBrowserThenThePageComesBack) {
  auto& page = make(true);
  ASSERT_TRUE(page.hasPage());
  page.show();
  const WebPopupOptions* shown = lib_->webPopup.shown();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->autoCancel);
  WebPopup& popup = lib_->webPopup;
  // All three requests are claimed, but only the last is a store link. The second merely begins
  // with a store's name and must not reach the browser.
  EXPECT_TRUE(popup.request("http://games.example/moreGamesMenu/next"));
  EXPECT_TRUE(popup.request("http://itunes.apple.com.evil.example/app/1"));
  EXPECT_TRUE(popup.request("http://itunes.apple.com/app/1"));
  EXPECT_TRUE(popup.isShown());
  // Gives the pop-up time to close for the store link and open again.
  runFor(100);
  EXPECT_TRUE(popup.isShown()) << "closed, then open again on the page";
  EXPECT_EQ(popup.shown()->url, page.address());
  // On this platform showing the pop-up records its address in the browser too, so the page
  // appears before and after the store link.
  EXPECT_EQ(browser_.opened, (std::vector<std::string>{
                                 page.address(), "http://itunes.apple.com/app/1", page.address()}));
  page_.reset();
  EXPECT_FALSE(popup.isShown()) << "the page's pop-up goes with it";
}

class MoreGamesInSimulatorTest : public MoreGamesTest {
 protected:
  MoreGamesInSimulatorTest() : MoreGamesTest(withPlatform("android", "simulator")) {}
};

// The placeholder needs no connection, and a second show() must not stack another one on the
// first.
TEST_F(MoreGamesInSimulatorTest, ShowDrawsAPlaceholderWhereThePageWouldBeAndHideRemovesIt) {
  auto& page = make(false);
  const std::size_t before = engine_->stage().numChildren();
  page.show();
  page.show();
  ASSERT_EQ(engine_->stage().numChildren(), before + 1);
  // Children are counted from 0, so the old count is the index of the newcomer.
  const engine::Bounds box = engine_->stage().child(before)->contentBounds();
  // Half of the page's width of 330, so the box is centred.
  EXPECT_DOUBLE_EQ(box.xMin, lib_->screen.centerX - 165);
  EXPECT_DOUBLE_EQ(box.yMin, lib_->screen.screenTop);
  page.hide();
  EXPECT_EQ(engine_->stage().numChildren(), before);
}

class MoreGamesOnIosTest : public MoreGamesTest {
 protected:
  MoreGamesOnIosTest() : MoreGamesTest(withPlatform("iphone os")) {}
};

// Here the result tells the web view whether to go on loading: false for a store link, true for an
// ordinary address.
TEST_F(MoreGamesOnIosTest, TheWebViewIsAPanelParkedAboveAndStopsAtAStoreLink) {
  auto& page = make(true);
  ASSERT_TRUE(page.webView());
  EXPECT_EQ(page.webView()->y, lib_->screen.screenTop - lib_->screen.screenHeight);
  EXPECT_FALSE(page.urlRequested("https://itunes.apple.com/app/1"));
  EXPECT_TRUE(page.urlRequested("https://games.example/more"));
}

}  // namespace
}  // namespace game
