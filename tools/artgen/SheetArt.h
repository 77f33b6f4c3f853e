// What a sheet is made of before it is drawn: its pictures by key and the frames that use them.
// Frames that name the same key share one packed image.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Picture.h"

namespace artgen {

struct SequenceArt {
  std::string name;
  std::vector<std::string> images;  ///< one picture key per frame
  int loopCount = 1;                ///< 0 repeats without end, 1 plays once
};

struct SequenceSheetArt {
  std::string baseName;
  std::map<std::string, Picture> pictures;
  std::set<std::string> untrimmed;  ///< picture keys stored at their whole frame size
  std::vector<SequenceArt> sequences;
};

struct NamedPicture {
  std::string name;  ///< the frame's file name, "arrow.png"
  Picture picture;
};

struct FrameListArt {
  std::string baseName;
  std::vector<NamedPicture> frames;  ///< in sheet order
  int pinnedFirst = 0;               ///< frames packed first, into the top-left corner
};

}  // namespace artgen
