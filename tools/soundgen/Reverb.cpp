/*
 * Runs each mono sample through two independent sides, where four parallel combs are summed and
 * then passed through two all-passes in series. The delay lines carry state between calls, so
 * samples must arrive in order.
 */
#include "Reverb.h"

#include <initializer_list>

namespace soundgen {

namespace {

constexpr float kFeedback = 0.78f;
constexpr float kDamping = 0.3f;
constexpr float kAllPassGain = 0.5f;
constexpr std::size_t kStereoSpread = 23;

}  // namespace

Reverb::Reverb() {
  for (Side* side : {&left_, &right_}) {
    // The right side's lines are 23 samples longer, such as 1139 against 1116.
    const std::size_t spread = side == &right_ ? kStereoSpread : 0;
    for (const std::size_t length : {1116, 1188, 1277, 1356})
      side->combs.push_back({.line = std::vector<float>(length + spread)});
    for (const std::size_t length : {556, 441})
      side->allPasses.push_back({.line = std::vector<float>(length + spread)});
  }
}

float Reverb::run(Side& side, float input) {
  float sum = 0.0f;
  for (Comb& c : side.combs) {
    const float out = c.line[c.at];
    // Low-passing the fed-back signal makes high frequencies die away sooner; feedback below 1
    // lets the tail decay.
    c.damped = out * (1.0f - kDamping) + c.damped * kDamping;
    c.line[c.at] = input + c.damped * kFeedback;
    c.at = (c.at + 1) % c.line.size();
    sum += out;
  }
  for (AllPass& a : side.allPasses) {
    const float delayed = a.line[a.at];
    a.line[a.at] = sum + delayed * kAllPassGain;
    a.at = (a.at + 1) % a.line.size();
    sum = delayed - sum;
  }
  return 0.25f * sum;
}

void Reverb::process(float input, float& left, float& right) {
  left = run(left_, input);
  right = run(right_, input);
}

}  // namespace soundgen
