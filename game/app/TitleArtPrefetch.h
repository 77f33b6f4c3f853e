// TitleArtPrefetch: the title scene's art made ready while the splash shows.
//
// Made with the splash, it starts decoding the images, reading the timelines
// and decoding the music that the title scene's build loads, on worker
// threads; then, one a frame, it turns each decoded image into its texture
// and hands it to the renderer to upload. The build at the hand-over then
// finds them all done (or waits for what is not), so it stops the frames for
// neither. What the build gets is the same as without it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Subscription.h"

namespace game {

class TitleArtPrefetch {
 public:
  /// The library and its engine must outlive the prefetch.
  explicit TitleArtPrefetch(QuarnelLib& lib);
  TitleArtPrefetch(const TitleArtPrefetch&) = delete;
  TitleArtPrefetch& operator=(const TitleArtPrefetch&) = delete;

 private:
  void readyNextImage();

  QuarnelLib& lib_;
  std::vector<std::string> images_;  ///< as the textures load them
  std::size_t readied_ = 0;
  engine::Subscription eachFrame_;
};

}  // namespace game
