// The frame-list sheet reader, with a write and read-back of whatever it takes.
#include "ArtDataRoundTrip.h"
#include "engine/FrameListData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::checkArtRoundTrip(fuzz::text(data, size), &engine::readFrameList, &engine::writeFrameList);
  return 0;
}
