// A small stereo room: parallel damped combs into series all-passes, different delay
// lengths per side so the two channels decorrelate.
#pragma once

#include <vector>

namespace soundgen {

class Reverb {
 public:
  Reverb();
  /// Feeds one mono sample and returns the left and right wet output.
  void process(float input, float& left, float& right);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float damped = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  struct Side {
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;
  };
  static float run(Side& side, float input);

  Side left_, right_;
};

}  // namespace soundgen
