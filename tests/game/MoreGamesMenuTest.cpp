/*
 * Tests the menu that lists other games from an index fetched over HTTP. The fake client holds
 * each request until a test answers it, so loading goes in rounds: init() asks for the index, the
 * answer brings requests for pictures, and the list is revealed once those are settled. Touches go
 * through the engine's queue or straight to a text's listeners, and results are read from the
 * display tree, the documents in memory, the console text and the recorded addresses. The last
 * test swaps the fake for curl against a small server on a thread of its own.
 */
#include "moreGamesMenu.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BackgroundSheetFixture.h"
#include "TempFolder.h"
#include "TitleFixture.h"

namespace game {
namespace {

const std::vector<std::string> kStores{"market.android.com"};

/// A featured banner, a row with a store link, a row that is no object, a row whose icon
/// would leave the documents folder and whose link is no store's, and a last row.
const char* const kIndex = R"([
  {"featured": true, "banner": "img/banner.png", "url": {"android": "http://market.android.com/b"}},
  {"icon": "img/oneicon.png", "title": "One", "tag": "first", "url": {"android": "http://market.android.com/1"}},
  "no entry",
  {"icon": "../../secret/twoicon.png", "title": "Two", "tag": 7, "url": {"android": "http://evil.example/market.android.com"}},
  {"icon": "img/threeicon.png", "title": "Three", "tag": "last", "url": {"android": "http://market.android.com/3"}}
])";

// Takes a detour through a file because the picture writer wants a path. The bytes are copied into
// the returned string before the folder goes out of scope.
std::string pngBytes(int width, int height) {
  engine::TempFolder folder;
  writeSolidPng(folder.path() / "p.png", width, height);
  std::ifstream in(folder.path() / "p.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Owns the menu under test. The base fixture is constructed first and destroyed last, so the
// library, client and browser that menu_ refers to outlive it.
class MoreGamesMenuTest : public TitleFixture {
 protected:
  explicit MoreGamesMenuTest(engine::Settings settings = {}) : TitleFixture(std::move(settings)) {}

  // Must run before answerAll(): it sets the marks from which the menu's own requests are counted.
  // The returned root group is the one init() fills later, when answers arrive.
  std::shared_ptr<engine::Group> start() {
    first_ = answered_ = http_.requests().size();  // the library's connectivity check is not ours
    return menu_.init();
  }

  /// Answers every request not answered yet: the index, then pictures by their names.
  void answerAll(const std::string& index) {
    // One call settles one round. Pictures are asked for only when the index is delivered in the
    // frame step at the end, so a full load takes two calls.
    for (std::size_t i = answered_; i < http_.requests().size(); ++i) {
      const std::string& url = http_.requests()[i].url;
      if (url.ends_with("index.json"))
        http_.answer(i, {.status = 200, .body = index});
      else if (url.ends_with("banner.png"))
        http_.answer(i, {.status = 200, .body = pngBytes(150, 35)});
      else
        http_.answer(i, {.status = 200, .body = pngBytes(90, 90)});
    }
    // Marked before the frame step, so that requests made during the step count as unanswered and
    // fall to the next call.
    answered_ = http_.requests().size();
    engine_->stepFrame();
  }

  // Puts a finger down at fromY and moves it to toY within one frame. The finger stays down, so
  // the list is still held afterwards; release() with the same touch id must follow before the
  // next drag.
  void drag(double fromY, double toY) {
    auto& frame = *menu_.frame();
    const engine::Bounds box = frame.contentBounds();
    const double x = (box.xMin + box.xMax) / 2;
    engine_->touch().enqueue({.phase = engine::TouchPhase::began, .id = 1, .x = x, .y = fromY});
    engine_->touch().enqueue({.phase = engine::TouchPhase::moved, .id = 1, .x = x, .y = fromY});
    engine_->touch().enqueue({.phase = engine::TouchPhase::moved, .id = 1, .x = x, .y = toY});
    engine_->stepFrame();
  }

  // Ends the touch that drag() began, which lets the list go.
  void release(double y) {
    const engine::Bounds box = menu_.frame()->contentBounds();
    engine_->touch().enqueue(
        {.phase = engine::TouchPhase::ended, .id = 1, .x = (box.xMin + box.xMax) / 2, .y = y});
    engine_->stepFrame();
  }

  /// The names of the pictures saved in the documents folder.
  [[nodiscard]] std::vector<std::string> pictures() const {
    // The folder prefix keeps index.json and the game's own saves out of the result.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_->documents())
      if (name.starts_with("moreGamesPictures/")) names.push_back(name);
    return names;
  }

  MoreGamesMenu menu_{{.lib = *lib_,
                       .http = http_,
                       .browser = browser_,
                       .host = "games.example",
                       .storeHosts = kStores}};
  // Index of the menu's first request; it stays put after start(), while answered_ moves on with
  // each round.
  std::size_t first_ = 0;
  std::size_t answered_ = 0;
};

// Follows a whole load of the five-entry index. One entry is no object and one has an icon path
// that climbs out with "..", so the banner and two icons are the only pictures requested.
TEST_F(MoreGamesMenuTest, RowsStandByTheirPlaceInTheIndexAndBadEntriesAreLeftOut) {
  start();
  // Nothing but the index may be requested before its answer is in.
  ASSERT_EQ(http_.requests().size(), answered_ + 1);
  EXPECT_EQ(http_.requests().back().url, "http://games.example/moreGamesMenu/index.json");
  answerAll(kIndex);
  EXPECT_TRUE(files_->readDocument("index.json"));

  std::vector<std::string> asked;
  for (std::size_t i = first_; i < http_.requests().size(); ++i)
    asked.push_back(http_.requests()[i].url);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"http://games.example/moreGamesMenu/index.json",
                                      "http://games.example/moreGamesMenu/img/banner.png",
                                      "http://games.example/moreGamesMenu/img/oneicon.png",
                                      "http://games.example/moreGamesMenu/img/threeicon.png"}))
      << "a picture outside the web folder is never asked for";
  EXPECT_FALSE(menu_.revealed()) << "transparent until every picture is in";
  EXPECT_EQ(menu_.list()->alpha, 0);

  // This second round answers the banner and the two icons.
  answerAll(kIndex);
  EXPECT_TRUE(menu_.revealed()) << "the failed picture counts as done";
  EXPECT_EQ(menu_.list()->alpha, 1);
  EXPECT_EQ(pictures().size(), 3u) << "the banner and two icons";

  // Rows at 60 x (place - 2): "One" at 0, "Two" at 120, "Three" at 180.
  std::vector<double> rowYs;
  // Only the rows are groups among the list's children, so the cast leaves the banner out.
  for (const auto& child : menu_.list()->children())
    if (dynamic_cast<const engine::Group*>(child.get())) rowYs.push_back(child->y);
  // The third entry, the bare string, gets no row but still uses up its place: 60 x (3 - 2) = 60
  // stays empty. Row "Two" is kept although its icon was refused.
  EXPECT_EQ(rowYs, (std::vector<double>{0, 120, 180}));
}

TEST_F(MoreGamesMenuTest, BuyOpensTheRowsLinkOnlyWhenItIsAStoreLink) {
  start();
  answerAll(kIndex);
  answerAll(kIndex);
  std::vector<std::shared_ptr<engine::Text>> buys;
  // The buttons are found by their text, as the menu offers no accessor here: rows are the groups
  // in the list, and a button is a text in a row that reads exactly "BUY".
  for (const auto& child : menu_.list()->children())
    if (auto row = std::dynamic_pointer_cast<engine::Group>(child))
      for (const auto& part : row->children())
        if (auto text = std::dynamic_pointer_cast<engine::Text>(part))
          if (text->lines() == std::vector<std::string>{"BUY"}) buys.push_back(text);
  ASSERT_EQ(buys.size(), 3u);
  // Dispatching to the text itself skips the frame step and hit testing. The refused row's button
  // must claim its touches too, so it looks no different to the player until the browser list is
  // checked.
  for (const auto& buy : buys)
    for (auto phase : {engine::TouchPhase::began, engine::TouchPhase::ended})
      EXPECT_TRUE(buy->touchListeners().dispatchAnyTrue(engine::TouchEvent{.phase = phase}));
  // "Two" is absent because its host is evil.example; the store's name stands only in the path of
  // that link.
  EXPECT_EQ(browser_.opened, (std::vector<std::string>{"http://market.android.com/1",
                                                       "http://market.android.com/3"}));
}

// Icon paths come from the network, so they must not decide where a file lands. Two entries name
// existing saves, and three have paths that are refused: a space, shell characters and a leading
// slash.
TEST_F(MoreGamesMenuTest, APictureIsSavedUnderANameOfItsOwnAndNeverReplacesASave) {
  files_->writeDocument("data.txt", "coins=5~");
  files_->writeDocument("leaderboards.json", "{}");
  start();
  answerAll(R"([
    {"icon": "data.txt", "title": "A", "tag": "", "url": {}},
    {"icon": "leaderboards.json", "title": "B", "tag": "", "url": {}},
    {"icon": "img/a b.png", "title": "C", "tag": "", "url": {}},
    {"icon": "img/$(x)icon.png", "title": "D", "tag": "", "url": {}},
    {"icon": "/etc/icon.png", "title": "E", "tag": "", "url": {}}
  ])");
  ASSERT_EQ(http_.requests().size(), first_ + 3) << "the index and the two plain paths";
  // The index was answered in the first round, so the empty body goes unused; only the two icons
  // get replies.
  answerAll("");
  EXPECT_TRUE(menu_.revealed());
  EXPECT_EQ(files_->readDocument("data.txt"), "coins=5~");
  EXPECT_EQ(files_->readDocument("leaderboards.json"), "{}");
  const std::vector<std::string> saved = pictures();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_NE(saved[0], saved[1]);
  // Sixteen hex digits and a fixed extension: nothing of the path "leaderboards.json" shows in the
  // saved name, not even its ending.
  for (const std::string& name : saved)
    EXPECT_THAT(name, ::testing::MatchesRegex("moreGamesPictures/[0-9a-f]{16}\\.png"));
}

TEST_F(MoreGamesMenuTest, AnIndexNestedTooDeepIsRefusedWithAMessage) {
  const auto root = start();
  // The text before the brackets is 11 characters long and opens two levels, the array and the
  // object. The bracket at column 12 is therefore level 3, and level 65, the first one refused,
  // stands at column 12 + 62 = 74.
  answerAll("[{\"title\": " + std::string(100, '[') + std::string(100, ']') + "}]");
  EXPECT_FALSE(menu_.list());
  EXPECT_EQ(root->numChildren(), 1u);
  EXPECT_THAT(out_, ::testing::HasSubstr("index.json cannot be used: line 1, column 74: nests "
                                         "deeper than 64."));
}

TEST_F(MoreGamesMenuTest, AFailedIndexLeavesTheRootGroupEmpty) {
  const auto root = start();
  // Answered by hand because answerAll() can only send status 200. The frame step then delivers
  // the failure.
  http_.answer(answered_, {.isError = true, .error = "no route"});
  engine_->stepFrame();
  EXPECT_EQ(root->numChildren(), 1u) << "only the invisible holder";
  EXPECT_FALSE(menu_.list());
}

// On a tall screen (screenY -60) the window is 1.3 times the list's height.
class MoreGamesMenuOnTallScreenTest : public MoreGamesMenuTest {
 protected:
  MoreGamesMenuOnTallScreenTest() : MoreGamesMenuTest({.windowWidth = 480, .windowHeight = 900}) {}
};

TEST_F(MoreGamesMenuOnTallScreenTest, AListShorterThanItsWindowSpringsBackToTheTopEitherWay) {
  // Guards the premise: without a tall screen the list would not be shorter than its window and
  // the rest would prove nothing.
  ASSERT_LT(lib_->screen.screenY, -30);
  start();
  answerAll(R"([{"icon": "a/icon.png", "title": "Only", "tag": "", "url": {}}])");
  answerAll("");
  ASSERT_TRUE(menu_.revealed());
  const double top = menu_.frame()->contentBounds().yMin + 20;
  // Covers pulling down, pulling up and a move over no distance at all, which must not turn the
  // position into NaN or infinity.
  for (const double pull : {100.0, -100.0, -0.0}) {
    drag(top, top + pull);
    EXPECT_TRUE(std::isfinite(menu_.list()->y)) << pull;
    // The list gives way by a twentieth of the pull: 100 moves it by 5, -100 by -5.
    EXPECT_NEAR(menu_.list()->y, pull * 0.05, 1e-9) << pull;
    release(top + pull);
    runFor(300);
    EXPECT_EQ(menu_.list()->y, 0) << pull;
  }
}

/// A one-request-at-a-time HTTP/1.0 server over a folder, on a free local port.
class FolderServer {
 public:
  // Binds with port 0, left by the zeroed address, so that the system picks a free port. The
  // socket already listens when the constructor returns, so a client may connect at once.
  explicit FolderServer(std::filesystem::path folder) : folder_(std::move(folder)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname() reads the size from here and writes the real one back; the address then holds
    // the chosen port.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, 8);
    // Started last, because serve() uses the listener from its first line.
    thread_ = std::thread([this] { serve(); });
  }
  // The order matters: the flag is set first, then the shutdown wakes a thread blocked in
  // accept(), and the join waits for it. Destroying a thread that is still joinable would end the
  // program.
  ~FolderServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  // The thread holds this object's address and the destructor closes the socket, so a copy would
  // be wrong on both counts.
  FolderServer(const FolderServer&) = delete;
  FolderServer& operator=(const FolderServer&) = delete;

  [[nodiscard]] std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  void serve() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      // This is the normal way out, taken when the destructor shuts the listener down.
      if (client < 0) return;
      char buffer[4096];
      const ssize_t got = ::recv(client, buffer, sizeof buffer - 1, 0);
      std::string request(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
      // A request starts like "GET /moreGamesMenu/index.json HTTP/1.1", so the first two words are
      // the method and the path.
      std::istringstream line(request);
      std::string method, path;
      line >> method >> path;
      // The leading slash has to go: joining a folder with an absolute path would drop the folder
      // and keep the path alone.
      std::ifstream file(folder_ / std::filesystem::path(path).relative_path(), std::ios::binary);
      std::string body{std::istreambuf_iterator<char>(file), {}};
      // Reading through buffer iterators leaves the stream's state alone, so this still tells
      // whether the file could be opened, even when it is empty.
      std::string reply = file ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n";
      reply += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  std::filesystem::path folder_;
  int listener_ = -1;
  int port_ = 0;
  // Atomic, since the test's thread writes it while the server's thread reads it.
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

// Locals are destroyed in reverse, so the menu goes before the client and server it talks to.
TEST_F(MoreGamesMenuTest, BuildsTheListFromARealServer) {
  engine::TempFolder site;
  site.write("moreGamesMenu/index.json", kIndex);
  std::filesystem::create_directories(site.path() / "moreGamesMenu/img");
  for (const char* name : {"banner.png", "oneicon.png", "threeicon.png"})
    writeSolidPng(site.path() / "moreGamesMenu/img" / name, 40, 40);
  FolderServer server(site.path());
  engine::CurlHttpClient curl;
  MoreGamesMenu menu({.lib = *lib_,
                      .http = curl,
                      .browser = browser_,
                      .host = server.host(),
                      .storeHosts = kStores});
  menu.init();
  // Real time, not the fake clock, which does not move while the network works. After 20 seconds
  // the loop gives up and the assertion below reports it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!menu.revealed() && std::chrono::steady_clock::now() < deadline) {
    // No engine frame is stepped in this loop, so finished transfers are handed over here.
    curl.deliver();
    std::this_thread::yield();
  }
  ASSERT_TRUE(menu.revealed());
  EXPECT_EQ(pictures().size(), 3u);
  EXPECT_EQ(menu.list()->alpha, 1);
}

}  // namespace
}  // namespace game
