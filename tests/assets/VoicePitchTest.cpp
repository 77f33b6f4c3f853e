// The man's cries as the game plays them: their pitch tracks and vowels, read from the decoded
// files with a small autocorrelation pitch tracker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "DecodedSound.h"
#include "Dsp.h"
#include "PitchTrack.h"

namespace {

using soundgen::Audio;

double semitones(double fromHz, double toHz) {
  return 12.0 * std::log2(toHz / fromHz);
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

class VoicePitchTest : public DecodedSoundTest {
 protected:
  static std::vector<double> track(const std::string& name) {
    const std::vector<double> hz = pitchTrack(decode(name), 60.0, 500.0);
    std::printf("%-20s", name.c_str());
    for (std::size_t i = 0; i < hz.size(); i += 4) std::printf(" %.0f", hz[i]);
    std::printf(" Hz\n");
    return hz;
  }

  // How far the second half of the voiced frames sits above the first, in semitones.
  static double riseOf(const std::string& name) {
    const std::vector<double> hz = track(name);
    const auto half = static_cast<long>(hz.size() / 2);
    const double rise =
        semitones(median({hz.begin(), hz.begin() + half}), median({hz.begin() + half, hz.end()}));
    std::printf("%-20s rises %+.1f semitones\n", name.c_str(), rise);
    return rise;
  }
};

// A cry of pain goes high in his voice: its top (the 95th percentile of the track, so one
// misread frame cannot decide it) between 220 and 300 Hz.
TEST_F(VoicePitchTest, CriesPeakHighInHisVoice) {
  for (const char* cry : {"sfx/ouch1.mp3", "sfx/ouch26.mp3", "sfx/ouch18.mp3", "sfx/ouch3.mp3",
                          "sfx/ouch9.mp3", "sfx/ouchBee1.mp3", "sfx/ouchBee2.mp3"}) {
    std::vector<double> hz = track(cry);
    ASSERT_GE(hz.size(), 10u) << cry;
    std::sort(hz.begin(), hz.end());
    const double top = hz[hz.size() * 95 / 100];
    std::printf("%-20s peaks at %.0f Hz\n", cry, top);
    EXPECT_GE(top, 220.0) << cry;
    EXPECT_LE(top, 300.0) << cry;
  }
}

TEST_F(VoicePitchTest, OofFallsAndWooHooRises) {
  EXPECT_LE(riseOf("sfx/ouch18.mp3"), -3.0);
  EXPECT_GE(riseOf("sfx/powerup2.mp3"), 5.0);
}

// The loudness of each third-octave band from 250 Hz to 4 kHz in the first or the last third of
// the sound's loud part, in dB against their sum: the vowel a cry opens or ends on.
enum class Third { opening, closing };

std::vector<double> vowelIn(const Audio& audio, Third third) {
  std::vector<float> mono(audio.frames());
  for (std::size_t f = 0; f < mono.size(); ++f) mono[f] = audio.samples[2 * f];
  const float loud = 0.1f * *std::max_element(mono.begin(), mono.end());
  const auto isLoud = [&](float s) { return s > loud; };
  const auto begin =
      static_cast<std::size_t>(std::find_if(mono.begin(), mono.end(), isLoud) - mono.begin());
  const auto end =
      static_cast<std::size_t>(mono.rend() - std::find_if(mono.rbegin(), mono.rend(), isLoud));
  const std::size_t from = third == Third::opening ? begin : end - (end - begin) / 3;
  const std::size_t to = third == Third::opening ? begin + (end - begin) / 3 : end;
  std::vector<double> bands;
  double total = 0.0;
  for (double hz = 250.0; hz < 4200.0; hz *= std::cbrt(2.0)) {
    soundgen::Biquad band(soundgen::Biquad::Kind::bandPass, hz, 4.3);
    double energy = 0.0;
    for (std::size_t f = 0; f < to; ++f) {
      const double y = band.process(mono[f]);
      if (f >= from) energy += y * y;
    }
    bands.push_back(energy);
    total += energy;
  }
  for (double& b : bands) b = 10.0 * std::log10(b / total);
  return bands;
}

// The root mean square of the differences between two band profiles, in dB.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / static_cast<double>(a.size()));
}

// "Ow!" is the vowel of "out": it opens on the "ah" that "Ahh!" holds and glides away to "oo".
TEST_F(VoicePitchTest, OwGlidesAwayFromTheAhOfAhh) {
  const Audio ow = decode("sfx/ouch1.mp3");
  const Audio ahh = decode("sfx/ouch26.mp3");
  const double opening = distance(vowelIn(ow, Third::opening), vowelIn(ahh, Third::opening));
  const double closing = distance(vowelIn(ow, Third::closing), vowelIn(ahh, Third::closing));
  std::printf("Ow against Ahh: %.1f dB apart as they open, %.1f dB as they close\n", opening,
              closing);
  EXPECT_LT(opening, 2.0);
  EXPECT_GE(closing, 4.0);
}

}  // namespace
