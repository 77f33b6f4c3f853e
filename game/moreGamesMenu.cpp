/*
 * Fetches an index of games, turns it into rows and shows them once their pictures are settled.
 * Control passes through HTTP replies: init() requests the index, indexArrived() builds the rows,
 * and each row requests one picture. pending_ counts the pictures still open, and pictureDone()
 * calls reveal() when it reaches zero. reveal() measures the list and installs the frame whose
 * touches drive drag(), so the heights that drag() reads are set before it can be called by touch.
 */
#include "moreGamesMenu.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "QuarnelLib/SystemBrowser.h"
#include "QuarnelLib/TextExtensions.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/JsonText.h"
#include "engine/ResourceName.h"
#include "util/storeLink.h"
#include "view/menuText.h"

namespace game {

namespace {

constexpr double kWidth = 300;
constexpr double kRowPitch = 60;
constexpr double kTextColumn = 60;
constexpr double kIconWidth = 45;
constexpr double kWindowTop = 115;
constexpr engine::Color kGrey{.r = 100, .g = 100, .b = 100};
constexpr engine::Color kBlack{.r = 0, .g = 0, .b = 0};

/// The documents' subfolder of the downloaded pictures, each under a name made from its address.
constexpr std::string_view kPictureFolder = "moreGamesPictures/";

/// "moreGamesPictures/" and the 64-bit FNV-1a hash of the address in hex: never a name the
/// index chose, so no download can replace a save.
std::string pictureDocument(std::string_view address) {
  // The multiplication wraps modulo 2^64, as the hash requires. Reading the characters as unsigned
  // char keeps bytes above 127 from being sign-extended into the upper bits.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : address) hash = (hash ^ c) * 1099511628211ull;
  // Sixteen hex digits and the closing null character.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(kPictureFolder) + hex + ".png";
}

// A missing field and one that is not a string both give an empty string, so callers need no type
// check of their own.
std::string text(const nlohmann::json& object, const char* field) {
  const auto it = object.find(field);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The link key is chosen once, in this order: ios, then amazon, then nook, then android. With both
// amazon and nook set, the amazon link is used.
MoreGamesMenu::MoreGamesMenu(Options options)
    : lib_(options.lib),
      http_(options.http),
      browser_(options.browser),
      host_(std::move(options.host)),
      storeHosts_(std::move(options.storeHosts)),
      linkKey_(lib_.platform.ios ? "ios"
               : options.amazon  ? "amazon"
               : options.nook    ? "nook"
                                 : "android") {}

std::string MoreGamesMenu::webFolder() const {
  return "http://" + host_ + "/moreGamesMenu/";
}

std::shared_ptr<engine::Group> MoreGamesMenu::init() {
  const ScreenMetrics& screen = lib_.screen;
  root_ = lib_.display.newGroup();
  auto holder =
      lib_.display.newRect({.parent = root_, .width = kWidth, .height = screen.screenHeight + 50});
  holder->isVisible = false;
  // The reference point is set while the hidden holder is the only child, so the group is centred
  // by the holder's size and not by rows that come later.
  root_->setReferencePoint(engine::ReferencePoint::center);
  root_->x = screen.centerX;
  root_->y = screen.centerY;
  http_.get({.url = webFolder() + "index.json"}, [this](const engine::HttpResponse& response) {
    // A failed request or a failed write ends here: the root stays on screen with nothing but its
    // hidden holder.
    if (response.isError) return;
    if (lib_.engine.files().writeDocument("index.json", response.body)) indexArrived();
  });
  return root_;
}

void MoreGamesMenu::indexArrived() {
  const auto file = lib_.engine.files().readDocument("index.json");
  if (!file) return;
  auto parsed = engine::parseJson(*file);
  if (const auto* problem = std::get_if<engine::JsonProblem>(&parsed)) {
    lib_.printer.console("index.json cannot be used: " + engine::describe(*problem) + ".");
    return;
  }
  const nlohmann::json& index = std::get<nlohmann::json>(parsed);
  if (!index.is_array()) return;

  std::vector<std::optional<Entry>> entries;
  for (const auto& item : index) {
    // An entry that is no object leaves an empty slot instead of vanishing, so later entries keep
    // their index position. In an index of game, number, game the last entry is still position 3
    // and lands at y = 60, with a gap above it.
    if (!item.is_object()) {
      entries.emplace_back();
      continue;
    }
    Entry entry;
    const auto featured = item.find("featured");
    // The type is tested first because get<bool>() throws on a value that is not a boolean.
    entry.featured = featured != item.end() && featured->is_boolean() && featured->get<bool>();
    entry.picture = text(item, entry.featured ? "banner" : "icon");
    entry.title = text(item, "title");
    entry.tag = text(item, "tag");
    if (const auto url = item.find("url"); url != item.end() && url->is_object())
      entry.link = text(*url, linkKey_.c_str());
    entries.emplace_back(std::move(entry));
  }

  // Counted before any row is built, because a refused picture calls pictureDone() from inside
  // buildRow(). Counting row by row could bring the number to zero while rows are still missing.
  pending_ = static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.has_value(); }));
  clip_ = lib_.display.newGroup();
  list_ = lib_.display.newGroup();
  clip_->insert(list_);
  root_->insert(clip_);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i]) buildRow(*entries[i], i + 1, entries.size());
  clip_->setReferencePoint(engine::ReferencePoint::topLeft);
  clip_->x = 0;
  clip_->y = kWindowTop;
  list_->alpha = 0;
  clip_->alpha = 0;
  // Without a single usable entry no picture will ever count down, so the reveal has to start
  // here.
  if (pending_ == 0) reveal();
}

// position counts from 1 over the whole index, left-out entries included. Position 2 lies at y =
// 0, the top of the list, on the footing that position 1 is the banner. A featured row goes into
// the root and not into the list, so it neither scrolls nor shares the list's transparency.
void MoreGamesMenu::buildRow(const Entry& entry, std::size_t position, std::size_t count) {
  auto row = lib_.display.newGroup();
  const double rowY = kRowPitch * (static_cast<double>(position) - 2);
  if (entry.featured) {
    root_->insert(row);
    row->y = 30;
    lib_.display.newRect({.parent = row, .width = 200, .height = 60});
  } else {
    list_->insert(row);
    row->y = rowY;
    menuText(lib_,
             {.parent = row,
              .text = entry.title,
              .x = kTextColumn,
              .font = "dinMedium",
              .size = 22,
              .key = "tl"},
             kBlack);
    menuText(lib_,
             {.parent = row,
              .text = uppercased(entry.tag),
              .x = kTextColumn,
              .y = 27,
              .font = "dinMedium",
              .size = 10,
              .key = "tl"},
             kBlack);
    auto buy = menuText(lib_,
                        {.parent = row,
                         .text = "BUY",
                         .x = 280,
                         .y = 10,
                         .font = "dinMedium",
                         .size = 18,
                         .key = "tr"},
                        kMenuBlue);
    buy->x += buy->contentWidth() / 2;
    listenForLink(buy, entry.link);
  }
  // The separator lies 52 below the top of its row: for position 3 that is 60 + 52 = 112. The
  // first and the last position of the index get none.
  if (position != 1 && position != count) {
    auto separator =
        lib_.display.newLine({.parent = list_, .x1 = 0, .y1 = rowY, .x2 = kWidth, .y2 = rowY});
    separator->strokeColor = kGrey;
    separator->y += 52;
  }
  requestPicture(entry, row);
}

// Asks for the picture of one row. A refused path still has to call pictureDone(), or the count
// would never reach zero and the list would stay hidden.
void MoreGamesMenu::requestPicture(const Entry& entry, const std::shared_ptr<engine::Group>& row) {
  const std::string address = webFolder() + entry.picture;
  // A path inside the web folder, as a resource is named inside its folder, and a plain address.
  if (!engine::isResourceName(entry.picture) || !isWebAddress(address)) {
    pictureDone();
    return;
  }
  // The entry is copied because the index's vector is local to indexArrived() and does not live
  // until the reply. The row is held weakly, so an open request does not keep a removed row alive;
  // a reply for such a row is dropped.
  http_.get({.url = address}, [this, entry, weakRow = std::weak_ptr(row),
                               document = pictureDocument(address)](const auto& response) {
    if (auto live = weakRow.lock()) pictureArrived(entry, live, document, response);
  });
}

void MoreGamesMenu::pictureArrived(const Entry& entry, const std::shared_ptr<engine::Group>& row,
                                   const std::string& document,
                                   const engine::HttpResponse& response) {
  // A failure at any step, be it the download, the write, the read or the decoding, leaves the
  // texture null. The row then stays without a picture, but is still counted as done.
  std::shared_ptr<const engine::Texture> texture;
  if (!response.isError && lib_.engine.files().writeDocument(document, response.body))
    if (const auto bytes = lib_.engine.files().readDocument(document))
      texture = lib_.engine.textures().decode(document, *bytes);
  if (texture) {
    auto picture = std::make_shared<engine::Image>(engine::Image::Options{.texture = texture});
    picture->setReferencePoint(engine::ReferencePoint::topLeft);
    // The file name decides the form here, not the featured flag. An icon keeps its proportions:
    // one 90 wide is scaled by 0.5 to 45. Any other picture is stretched to 300 by 70, so one of
    // 600 by 100 gets the scales 0.5 and 0.7, and it opens the link when touched.
    if (entry.picture.ends_with("icon.png")) {
      const double factor = kIconWidth / picture->width();
      picture->xScale = factor;
      picture->yScale = factor;
    } else {
      picture->xScale = kWidth / picture->width();
      picture->yScale = 70 / picture->height();
      listenForLink(picture, entry.link);
    }
    picture->x = 0;
    picture->y = 0;
    row->insert(picture);
  }
  pictureDone();
}

void MoreGamesMenu::pictureDone() {
  // The first test keeps the unsigned count from wrapping below zero.
  if (pending_ > 0 && --pending_ == 0) reveal();
}

void MoreGamesMenu::reveal() {
  if (revealed_ || !list_) return;
  revealed_ = true;
  const ScreenMetrics& screen = lib_.screen;
  // Measured only now, since the pictures add to the height. With screenY 0 and a clip 600 high
  // the window is 420; with screenY 10 the factor falls to 0.6 and the window to 360.
  listHeight_ = list_->contentHeight();
  window_ = clip_->contentHeight() * (0.7 - screen.screenY * 0.01);
  list_->alpha = 1;
  clip_->alpha = 1;
  if (auto mask = lib_.engine.textures().load("png_moreGamesMask.png")) {
    clip_->setMask(mask);
    clip_->maskScaleX = 2.3;
    clip_->maskScaleY = 1.05 - screen.screenY * 0.01;
    clip_->maskX = window_;
    clip_->maskY = 80 - screen.screenY;
  }
  frame_ = lib_.display.newRect({.parent = root_,
                                 .x = clip_->x,
                                 .y = clip_->y - 5,
                                 .width = kWidth,
                                 .height = screen.screenHeight - clip_->y - 30});
  frame_->setFillColor({.a = 0});
  frame_->strokeColor = kGrey;
  frame_->strokeWidth = 1;
  touches_.add(
      frame_->addTouchListener([this](const engine::TouchEvent& event) { return drag(event); }));
  frame_->toBack();

  auto backdrop = lib_.display.newRect({.parent = root_,
                                        .x = clip_->x - 7,
                                        .y = screen.screenHeight - 27,
                                        .width = root_->contentWidth() + 7,
                                        .height = screen.screenHeight - 50,
                                        .key = "bl"});
  // Sent to the back after the frame, so it ends up behind the frame as well.
  backdrop->toBack();
}

bool MoreGamesMenu::drag(const engine::TouchEvent& event) {
  using engine::TouchPhase;
  // The second test covers a drag whose first event is not a began, which would otherwise have no
  // start to measure from.
  if (event.phase == TouchPhase::began || !dragListY_) {
    dragListY_ = list_->y;
    dragTouchY_ = event.y;
  }
  if (event.phase == TouchPhase::moved) {
    lib_.methods.setStageFocus(frame_);
    double y = *dragListY_ + (event.y - dragTouchY_);
    const double bottom = window_ - listHeight_;
    // Past the top only a twentieth of the pull is kept: 100 down from rest shows as 5. With a
    // window of 420 and a list of 600, bottom is -180; a pull to -200 gives -180 + 20 / -6, about
    // -183.3. In that branch y is below a negative bottom, so the divisor cannot be zero.
    if (y > 0 || bottom >= 0) {
      // A list that fits its window has one rest place, the top.
      y *= 0.05;
      snapTarget_ = 0;
    } else if (y < bottom) {
      y = bottom + (bottom - y) / (y * 0.03);
      snapTarget_ = bottom;
    }
    list_->y = y;
  } else if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
    lib_.methods.removeStageFocus();
    if (snapTarget_)
      lib_.tweens.to(list_, {.y = *snapTarget_, .time = 250, .easing = engine::Easing::outQuad});
    snapTarget_.reset();
  }
  return true;
}

// Only the end of a touch opens the link, yet every phase is answered with true, so the touch
// counts as handled even when the link is refused.
bool MoreGamesMenu::openLink(const std::string& link, engine::TouchPhase phase) {
  if (phase == engine::TouchPhase::ended && isStoreLink(link, storeHosts_)) browser_.open(link);
  return true;
}

void MoreGamesMenu::listenForLink(const std::shared_ptr<engine::DisplayObject>& object,
                                  std::string link) {
  touches_.add(
      object->addTouchListener([this, link = std::move(link)](const engine::TouchEvent& event) {
        return openLink(link, event.phase);
      }));
}

}  // namespace game
