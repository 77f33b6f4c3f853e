/*
 * Assembles the ordered frame list of one sheet from a table of pictures keyed by image name. The
 * catalogue's first frame list supplies the sheet's name and the frames that must lead, and what
 * is left in the table follows in sorted order. Each picture is moved out of the table as it is
 * used, so none can appear twice, and a required name without a picture stops the run.
 */
#include "BackgroundSheet.h"

#include <artcheck/Catalogue.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "ArtIcons.h"
#include "ArtMan.h"
#include "ArtYard.h"

namespace artgen {
namespace {

std::map<std::string, Picture> backgroundPictures() {
  return {
      {"arrow", hintArrow()},
      {"rarUdu", rarUduGlove(75)},
      {"voruzBoost", boostIcon(42, 63)},
      {"blurryTree", blurryTree()},
      {"board", board()},
      {"box", cardboardBox()},
      {"bugBomb", bugBombIcon(58, 70, 1, 9)},
      {"bugBomb5", bugBombIcon(78, 71, 5)},
      {"bugBombGame", padded(bugBombIcon(40, 48, 1), 3)},
      {"buyButton", buyButton()},
      {"can", sodaCan()},
      {"car", padded(car(), 4)},
      {"coin", coin(26)},
      {"couch", couch()},
      {"defib", defibrillator()},
      {"downArrow", panelArrow(false)},
      {"duplicator", padded(multiplierIcon("x2"), 3)},
      {"fence", fence()},
      {"gameCenter", leaderboardIcon(true)},
      {"grass", grassStrip()},
      {"hammer", padded(hammer(), 3)},
      {"health", healthBar()},
      {"helpIcon", helpIcon()},
      {"hole", hole()},
      {"medkit", medkitIcon(58, 56, 1)},
      {"medkit5", padded(medkitIcon(78, 71, 5), 3)},
      {"medkitGame", medkitIcon(40, 38, 1)},
      {"mower", padded(mower(), 4)},
      {"openFeint", leaderboardIcon(false)},
      {"paper", crumpledPaper()},
      {"pauseButton", pauseButton()},
      {"pool", paddlingPool()},
      {"quadrilator", padded(multiplierIcon("x4"), 3)},
      {"shirt", shirtIcon()},
      {"shoe", padded(oldShoe(), 3)},
      {"tires", tires()},
      {"tree", tree()},
      {"tuft1", tuft(42, 31, 5)},
      {"tuft2", tuft(19, 11, 3)},
      {"tuft3", tuft(10, 7, 2)},
      {"uiNumberBg", numberBadge()},
      {"upArrow", panelArrow(true)},
      {"wrench", padded(wrench(), 3)},
  };
}

}  // namespace

FrameListArt backgroundSheet() {
  const artcheck::FrameListFacts& facts = artcheck::gameCatalogue().frameLists.front();
  std::map<std::string, Picture> pictures = backgroundPictures();
  // The count of leading frames travels with the list, so it must match the number taken from the
  // catalogue below.
  FrameListArt art{.baseName = std::string(facts.name),
                   .frames = {},
                   .pinnedFirst = static_cast<int>(facts.firstFrames.size())};
  auto take = [&](const std::string& frameName) {
    // Drops the four characters of the ending, so "tree.png" finds "tree"; frame names need an
    // ending of that length.
    const std::string image = frameName.substr(0, frameName.size() - 4);
    auto found = pictures.find(image);
    // This also catches a name listed twice, since its picture is gone after the first use.
    if (found == pictures.end()) throw std::runtime_error("no picture for " + frameName);
    art.frames.push_back({frameName, std::move(found->second)});
    pictures.erase(found);
  };
  for (const artcheck::PinnedImage& first : facts.firstFrames) take(std::string(first.name));
  // The names are gathered before any is taken, because taking erases from the map and would break
  // a loop over it.
  std::vector<std::string> rest;
  for (const auto& [image, picture] : pictures) rest.push_back(image + ".png");
  // Sorting works on the full names: the dot comes before digits and letters, so "bugBomb.png"
  // precedes "bugBomb5.png".
  std::sort(rest.begin(), rest.end());
  for (const std::string& frameName : rest) take(frameName);
  return art;
}

}  // namespace artgen
