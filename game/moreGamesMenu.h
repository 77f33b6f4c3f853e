// moreGamesMenu: a scrolling list of the maker's games, built from the index
// "index.json" of the more-games web folder ("http://" + host +
// "/moreGamesMenu/"). No screen of the game loads it.
//
// init() returns the list's root group at once and downloads the index into
// the documents folder; when it has arrived the rows are built from it in
// index order: the featured entry as a banner above the list, every other
// entry as a row of icon, name, tag and BUY at y = 60 x (position - 2). Each
// row's picture is downloaded into the documents' subfolder
// "moreGamesPictures", under a name made from its address, never one the
// index gives. The list stays transparent until every picture has arrived or failed;
// then it is masked, framed and can be dragged, with a rubber band past
// either end and a 250 ms spring back on release.
//
// The index is outside input: an entry that is no object, or a field of the
// wrong type, is left out; an index nested too deep is refused with a
// message; a picture path that is no resource name (ResourceName.h) or makes
// no plain web address is never requested and counts as failed; BUY and a banner open the row's
// link in the system browser only when it is a store link (util/storeLink.h). A list that fits its
// window springs back to the top whichever way it is pulled. The library, the HTTP client and the
// browser must outlive the menu.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Group.h"
#include "engine/Http.h"
#include "engine/Shapes.h"
#include "engine/TouchEvent.h"
#include "engine/Value.h"

namespace game {

class MoreGamesMenu {
 public:
  struct Options {
    QuarnelLib& lib;
    engine::HttpClient& http;
    UrlOpener& browser;
    std::string host{};
    std::vector<std::string> storeHosts{};
    bool nook = false;
    bool amazon = false;
  };

  explicit MoreGamesMenu(Options options);

  /// Starts the download and gives the root group, centred on the screen.
  std::shared_ptr<engine::Group> init();

  [[nodiscard]] const std::shared_ptr<engine::Group>& list() const { return list_; }
  [[nodiscard]] const std::shared_ptr<engine::Group>& clip() const { return clip_; }
  /// The drag area, made when the list is revealed.
  [[nodiscard]] const std::shared_ptr<engine::Rect>& frame() const { return frame_; }
  [[nodiscard]] bool revealed() const { return revealed_; }

  /// The drag handler of the frame; answers true for every phase.
  bool drag(const engine::TouchEvent& event);

 private:
  struct Entry {
    bool featured = false;
    std::string picture;  ///< the banner or the icon, relative to the web folder
    std::string title;
    std::string tag;
    std::string link;
  };

  [[nodiscard]] std::string webFolder() const;
  void indexArrived();
  void buildRow(const Entry& entry, std::size_t position, std::size_t count);
  void requestPicture(const Entry& entry, const std::shared_ptr<engine::Group>& row);
  void pictureArrived(const Entry& entry, const std::shared_ptr<engine::Group>& row,
                      const std::string& document, const engine::HttpResponse& response);
  void pictureDone();
  void reveal();
  bool openLink(const std::string& link, engine::TouchPhase phase);
  void listenForLink(const std::shared_ptr<engine::DisplayObject>& object, std::string link);

  QuarnelLib& lib_;
  engine::HttpClient& http_;
  UrlOpener& browser_;
  std::string host_;
  std::vector<std::string> storeHosts_;
  std::string linkKey_;
  std::shared_ptr<engine::Group> root_;
  std::shared_ptr<engine::Group> list_;
  std::shared_ptr<engine::Group> clip_;
  std::shared_ptr<engine::Rect> frame_;
  engine::Subscriptions touches_;
  std::size_t pending_ = 0;
  bool revealed_ = false;
  double listHeight_ = 0;
  double window_ = 0;
  std::optional<double> dragListY_;
  double dragTouchY_ = 0;
  std::optional<double> snapTarget_;
};

}  // namespace game
