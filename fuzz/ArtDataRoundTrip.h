// ArtDataRoundTrip: the property every art data reader keeps. A text it refuses raises
// ArtDataError and nothing else; a text it takes is written, and the written text reads
// back as the same data and writes again to the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/ArtData.h"

namespace fuzz {

template <typename Data>
void checkArtRoundTrip(std::string_view text, Data (*read)(std::string_view, std::string_view),
                       std::string (*write)(const Data&)) {
  Data data;
  try {
    data = read(text, "fuzz.json");
  } catch (const engine::ArtDataError&) {
    return;
  }
  std::string written;
  try {
    written = write(data);
  } catch (const engine::ArtDataError&) {
    fail("the writer refused data that the reader took");
  }
  const Data back = read(written, "written.json");
  check(back == data, "the written data reads back different");
  check(write(back) == written, "a second write gives other bytes");
}

}  // namespace fuzz
