// A small pitch tracker for the voice tests: the normalised autocorrelation of short frames of
// the mono mix, its first strong peak taken as the period, and a running median of five frames
// that removes the odd frame read an octave high.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Audio.h"

/// The pitch in Hz of each voiced 40 ms frame, every 10 ms, in order; unvoiced and quiet frames
/// are left out.
inline std::vector<double> pitchTrack(const soundgen::Audio& audio, double lowHz = 70.0,
                                      double highHz = 500.0) {
  const auto channels = static_cast<std::size_t>(audio.channels);
  std::vector<double> mono(audio.frames());
  for (std::size_t f = 0; f < mono.size(); ++f) {
    for (std::size_t c = 0; c < channels; ++c) mono[f] += audio.samples[f * channels + c];
  }
  const std::size_t frame = soundgen::framesFor(40.0);
  const std::size_t hop = soundgen::framesFor(10.0);
  const auto shortestLag = static_cast<std::size_t>(soundgen::kSampleRate / highHz);
  const auto longestLag = static_cast<std::size_t>(soundgen::kSampleRate / lowHz);
  if (mono.size() < frame + longestLag + 1) return {};

  std::vector<double> energies;
  for (std::size_t start = 0; start + frame + longestLag < mono.size(); start += hop) {
    double energy = 0.0;
    for (std::size_t i = 0; i < frame; ++i) energy += mono[start + i] * mono[start + i];
    energies.push_back(energy);
  }
  const double gate = *std::max_element(energies.begin(), energies.end()) * 1e-3;

  std::vector<double> track;
  std::vector<double> r(longestLag + 2, 0.0);
  for (std::size_t n = 0; n < energies.size(); ++n) {
    if (energies[n] < gate) continue;
    const double* x = mono.data() + n * hop;
    double best = 0.0;
    for (std::size_t lag = shortestLag - 1; lag <= longestLag + 1; ++lag) {
      double cross = 0.0, power = 0.0;
      for (std::size_t i = 0; i < frame; ++i) {
        cross += x[i] * x[i + lag];
        power += x[i] * x[i] + x[i + lag] * x[i + lag];
      }
      r[lag] = power > 0.0 ? 2.0 * cross / power : 0.0;
      if (lag >= shortestLag && lag <= longestLag) best = std::max(best, r[lag]);
    }
    if (best < 0.6) continue;
    for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
      if (r[lag] < 0.93 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
      const double bend = r[lag - 1] - 2.0 * r[lag] + r[lag + 1];
      const double shift = bend < 0.0 ? 0.5 * (r[lag - 1] - r[lag + 1]) / bend : 0.0;
      track.push_back(soundgen::kSampleRate / (static_cast<double>(lag) + shift));
      break;
    }
  }
  std::vector<double> smoothed = track;
  for (std::size_t i = 2; i + 2 < track.size(); ++i) {
    std::array<double, 5> around;
    std::copy(track.begin() + static_cast<long>(i) - 2, track.begin() + static_cast<long>(i) + 3,
              around.begin());
    std::nth_element(around.begin(), around.begin() + 2, around.end());
    smoothed[i] = around[2];
  }
  return smoothed;
}
