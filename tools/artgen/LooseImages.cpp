/*
 * Builds the list of loose image files, pairing each file name with the picture to draw and the
 * scale to draw it at. A table of fixed-size pictures goes through a helper that turns each row
 * into three entries, and the images that come once are appended after it. Nothing is written to
 * disk here; the caller gets the finished list by value.
 */
#include "LooseImages.h"

#include <string>

#include "ArtIcons.h"
#include "ArtSplash.h"
#include "ArtYard.h"

namespace artgen {
namespace {

// Takes `name` without its extension, because the resolution suffix has to go before ".png".
void addAtEveryResolution(std::vector<LooseImage>& images, const std::string& name,
                          const Picture& picture) {
  images.push_back({name + ".png", picture, 1});
  // Suffix and scale must agree: ten content units span 10, 15 and 20 pixels in the three files.
  images.push_back({name + "@1_5x.png", picture, 1.5});
  images.push_back({name + "@2x.png", picture, 2});
}

}  // namespace

std::vector<LooseImage> looseImages() {
  std::vector<LooseImage> images;
  // A folder such as "splash/" may lead the name, since the suffix is only added at the end.
  const std::pair<std::string, Picture> fixedSize[] = {
      {"png_splat1", splat(1)},
      {"png_splat2", splat(2)},
      {"png_splat3", splat(3)},
      {"png_bestSign", bestSign()},
      {"png_pinkHouse", house("housePink", 203, 215, 2)},
      {"png_greenHouse", house("houseGreen", 344, 232, 2)},
      {"png_yellowHouse", house("houseYellow", 352, 180, 1)},
      {"png_dirtArrow", dirtArrow()},
      {"png_noCircle", noCircle()},
      {"png_buttonBg", buttonBack()},
      {"png_menuButton", labelButton("MENU", 76, 42)},
      {"png_storeButton", labelButton("STORE", 76, 42)},
      {"png_replayButton", labelButton("GO!", 49, 43)},
      {"png_star", star()},
      {"png_lightDirt", lightDirt()},
      {"png_grassDirt", grassDirt()},
      {"png_titleRibbon", titleRibbon()},
      {"png_labelBand", labelBand()},
      {"png_lawnShade", lawnShade()},
      {"splash/png_tavorinButton", makerButton()},
      {"splash/png_tavorinType", makerType(45, false)},
      {"splash/png_tavorinTypeBlur", makerType(55, true)},
      {"splash/png_tavorinLogoBlur", makerLogoBlur()},
      {"splash/png_logo", publisherLogo()},
      {"splash/png_tumblekid", tumbleKid()},
  };
  for (const auto& [name, picture] : fixedSize) addAtEveryResolution(images, name, picture);

  // These skip the helper, so their names carry the extension and one content unit is one pixel.
  images.push_back({"png_healthBarMask.png", healthBarMask(), 1});
  images.push_back({"png_moreGamesMask.png", maskImage(140, 400, 12), 1});
  images.push_back({"splash/quarnelDefault-Landscape.png", coMakerCard(), 1});
  images.push_back({"splash/nestwickBg.png", publisherBackground(380, 570), 1});
  images.push_back({"Default.png", launchImage(320, 480), 1});
  images.push_back({"DefaultMagic.png", launchImage(380, 570), 1});
  images.push_back({"Default-Portrait.png", launchImage(768, 1024), 1});
  return images;
}

}  // namespace artgen
