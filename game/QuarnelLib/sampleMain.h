// sampleMain: the library's sample entry module, which shows its paragraph,
// help, delayed calls, fades, list tweens and connectivity call at work. The
// game itself never makes it.
//
// Making it runs the sample at once; its delayed calls and tweens then play
// out on the engine clock: "Timer 1 activated!" after 500 ms, "Timer 2
// activated!" after 1000 ms, and from 1500 ms a square and a dot that fade in
// and fall for 5000 ms, each printing its own line as it arrives. The library
// must outlive it.
#pragma once

#include <memory>

#include "QuarnelLib/QuarnelLib.h"

namespace game {

class SampleEntryModule {
 public:
  explicit SampleEntryModule(QuarnelLib& lib);

  [[nodiscard]] const std::shared_ptr<Paragraph>& paragraph() const { return paragraph_; }

 private:
  void dropShapes();

  QuarnelLib& lib_;
  std::shared_ptr<Paragraph> paragraph_;
};

}  // namespace game
