// The timeline reader, with a write and read-back of whatever it takes.
#include "ArtDataRoundTrip.h"
#include "engine/TimelineData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::checkArtRoundTrip(fuzz::text(data, size), &engine::readTimeline, &engine::writeTimeline);
  return 0;
}
