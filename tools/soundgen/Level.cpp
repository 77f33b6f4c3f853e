/*
 * Turns sample buffers into level figures (dB, LUFS or shares of energy) and scales or fades
 * buffers in place. The measures take the audio as const and filter copies of it; only normalise
 * and fadeEnds write to the caller's samples. Every logarithm has a floor, so silence gives a
 * finite figure. No state outlives a call, but the functions lean on each other: normalise takes
 * its gain from the measures, so changing a gate, a filter or a floor also changes how loud the
 * normalised sounds come out.
 */
#include "Level.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Dsp.h"

namespace soundgen {

double toDb(double amplitude) {
  // The floor makes silence read -200 dB instead of minus infinity. An amplitude of 0.5 reads
  // about -6.02 dB.
  return 20.0 * std::log10(std::max(amplitude, 1e-10));
}
double fromDb(double db) {
  return std::pow(10.0, db / 20.0);
}

double peakDb(const Audio& audio) {
  float peak = 0.0f;
  // Looks at the interleaved samples of all channels together, so the louder channel decides.
  for (const float s : audio.samples) peak = std::max(peak, std::fabs(s));
  return toDb(peak);
}

double gatedRmsDb(const Audio& audio) {
  // Counted in samples, not frames, because the channels are interleaved: at 44.1 kHz a stereo
  // window is 2205 frames, or 4410 samples.
  const std::size_t window = framesFor(50.0) * static_cast<std::size_t>(audio.channels);
  std::vector<double> windowPowers;
  for (std::size_t start = 0; start < audio.samples.size(); start += window) {
    const std::size_t end = std::min(start + window, audio.samples.size());
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) sum += double(audio.samples[i]) * audio.samples[i];
    // Divides by the samples really present, so a short last window is not read as quieter than it
    // is.
    windowPowers.push_back(sum / static_cast<double>(end - start));
  }
  // max_element on an empty list would return end(), which must not be dereferenced.
  if (windowPowers.empty()) return toDb(0.0);
  // The values are powers, so a factor of 0.01 is 20 dB. With a loudest window of 0.25, windows
  // under 0.0025 are left out.
  const double gate = *std::max_element(windowPowers.begin(), windowPowers.end()) * 0.01;
  double sum = 0.0;
  int counted = 0;
  for (const double power : windowPowers) {
    // The comparison is strict, so the loudest window passes even in silence, where the gate is 0.
    // That keeps `counted` above zero for the division below.
    if (power < gate) continue;
    sum += power;
    ++counted;
  }
  return toDb(std::sqrt(sum / counted));
}

namespace {

// Averages the channels, so equal channels keep their level while opposite ones cancel: 0.5 and
// -0.5 mix to 0.
std::vector<float> monoMix(const Audio& audio) {
  const auto channels = static_cast<std::size_t>(audio.channels);
  std::vector<float> mono(audio.frames());
  for (std::size_t f = 0; f < mono.size(); ++f) {
    float sum = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) sum += audio.samples[f * channels + c];
    mono[f] = sum / static_cast<float>(channels);
  }
  return mono;
}

// The four sections of a phone speaker's band, 450 Hz to 9 kHz.
std::vector<float> throughPhoneBand(std::vector<float> samples) {
  // The sections run in series, each over the whole sound. Taking `filter` by value gives each
  // pass its own filter state.
  for (Biquad filter :
       {Biquad(Biquad::Kind::highPass, 450, 0.707), Biquad(Biquad::Kind::highPass, 450, 0.707),
        Biquad(Biquad::Kind::lowPass, 9000, 0.707), Biquad(Biquad::Kind::lowPass, 9000, 0.707)}) {
    for (float& s : samples) s = filter.process(s);
  }
  return samples;
}

// The K-weighting of loudness meters at the generator's rate: a high shelf of +4 dB above
// about 1.7 kHz (the head) and a gentle high-pass at 38 Hz.
std::vector<float> kWeighted(std::vector<float> samples) {
  // The tangent is the frequency warping of the bilinear transform, so the coefficients follow
  // kSampleRate and are not tied to one rate.
  const double shelfK = std::tan(kPi * 1681.974450955533 / kSampleRate);
  const double shelfQ = 0.7071752369554196;
  // The shelf's gain as an amplitude, about 1.585; `vb`, for the middle term, is close to its
  // square root, about 1.259.
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double shelfA0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;
  const double highK = std::tan(kPi * 38.13547087602444 / kSampleRate);
  const double highQ = 0.5003270373238773;
  const double highA0 = 1.0 + highK / highQ + highK * highK;
  for (Biquad filter :
       {Biquad::withCoefficients((vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                                 2.0 * (shelfK * shelfK - vh) / shelfA0,
                                 (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                                 2.0 * (shelfK * shelfK - 1.0) / shelfA0,
                                 (1.0 - shelfK / shelfQ + shelfK * shelfK) / shelfA0),
        Biquad::withCoefficients(1.0, -2.0, 1.0, 2.0 * (highK * highK - 1.0) / highA0,
                                 (1.0 - highK / highQ + highK * highK) / highA0)}) {
    for (float& s : samples) s = filter.process(s);
  }
  return samples;
}

std::vector<float> channel(const Audio& audio, std::size_t c) {
  const auto channels = static_cast<std::size_t>(audio.channels);
  std::vector<float> one(audio.frames());
  for (std::size_t f = 0; f < one.size(); ++f) one[f] = audio.samples[f * channels + c];
  return one;
}

// An in-place radix-2 fast Fourier transform; the size is a power of two.
void fourierTransform(std::vector<std::complex<double>>& x) {
  const std::size_t n = x.size();
  // Puts the elements in bit-reversed order. `j` counts with the carry running down from the top
  // bit: for n = 8, i = 1, 2, 3, 4 gives j = 4, 2, 6, 1. Swapping only when i < j keeps a pair
  // from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Each pass joins pairs of finished transforms of half the length, so 8192 points take 13
  // passes.
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2.0 * kPi / static_cast<double>(length));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
        // Both results need the old x[start + k], so the upper one is written before the lower is
        // changed in place.
        const std::complex<double> odd = w * x[start + k + length / 2];
        x[start + k + length / 2] = x[start + k] - odd;
        x[start + k] += odd;
      }
    }
  }
}

}  // namespace

double phoneBandDb(const Audio& audio) {
  // The channels are mixed before filtering, so what cancels between left and right does not count
  // here. momentaryBandLufs differs: it adds the channels' powers.
  return gatedRmsDb({.channels = 1, .samples = throughPhoneBand(monoMix(audio))});
}

std::vector<double> momentaryBandLufs(const Audio& audio) {
  const std::size_t frames = audio.frames();
  const std::size_t window = framesFor(400.0);
  const std::size_t hop = framesFor(100.0);
  // One second at 44.1 kHz gives 1 + (44100 - 17640) / 4410 = 7 windows. In longer sounds, a
  // remainder shorter than one hop falls into no window.
  std::vector<double> windowPower(frames <= window ? 1 : 1 + (frames - window) / hop, 0.0);
  for (std::size_t c = 0; c < static_cast<std::size_t>(audio.channels); ++c) {
    const std::vector<float> weighted = kWeighted(throughPhoneBand(channel(audio, c)));
    for (std::size_t w = 0; w < windowPower.size(); ++w) {
      const std::size_t end = std::min(w * hop + window, frames);
      double sum = 0.0;
      for (std::size_t f = w * hop; f < end; ++f) sum += double(weighted[f]) * weighted[f];
      // Divides by the full window even when the sound is shorter, so 200 ms of steady tone reads
      // 3 dB below 400 ms of it. The same signal in two channels reads 3 dB above one.
      windowPower[w] += sum / static_cast<double>(window);
    }
  }
  std::vector<double> lufs;
  for (const double power : windowPower)
    lufs.push_back(-0.691 + 10.0 * std::log10(std::max(power, 1e-20)));
  return lufs;
}

double loudestMomentaryBandLufs(const Audio& audio) {
  const std::vector<double> lufs = momentaryBandLufs(audio);
  // The list holds at least one window even for an empty sound, so there is a maximum to
  // dereference.
  return *std::max_element(lufs.begin(), lufs.end());
}

double highBandShareDb(const Audio& audio, double cutoffHz) {
  const std::vector<float> mono = monoMix(audio);
  std::vector<float> high = mono;
  for (Biquad filter : {Biquad(Biquad::Kind::highPass, cutoffHz, 0.707),
                        Biquad(Biquad::Kind::highPass, cutoffHz, 0.707)}) {
    for (float& s : high) s = filter.process(s);
  }
  double all = 0.0, above = 0.0;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    all += double(mono[i]) * mono[i];
    above += double(high[i]) * high[i];
  }
  // A ratio of energies, hence 10 and not 20. Silence puts both sums at the floor and reads 0 dB.
  return 10.0 * std::log10(std::max(above, 1e-20) / std::max(all, 1e-20));
}

double lowBandShare(const Audio& audio, double cutoffHz) {
  // Must stay a power of two for fourierTransform.
  constexpr std::size_t kBlock = 8192;
  const std::vector<float> mono = monoMix(audio);
  // Bins are about 5.4 Hz apart and the division is cut down: 150 Hz gives 27.86, so bin 27 is the
  // last one counted as low.
  const auto lastLowBin = static_cast<std::size_t>(cutoffHz * kBlock / kSampleRate);
  double all = 0.0, below = 0.0;
  std::vector<std::complex<double>> block(kBlock);
  // Half-block steps bring samples that the Hann window fades at one block's edge near the middle
  // of the next.
  for (std::size_t start = 0; start < mono.size(); start += kBlock / 2) {
    for (std::size_t i = 0; i < kBlock; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / kBlock);
      block[i] = start + i < mono.size() ? hann * mono[start + i] : 0.0;
    }
    fourierTransform(block);
    // Starts at 1 to leave out the constant offset, and stops at the half because the spectrum of
    // real input mirrors itself.
    for (std::size_t k = 1; k <= kBlock / 2; ++k) {
      const double power = std::norm(block[k]);
      all += power;
      if (k <= lastLowBin) below += power;
    }
  }
  return all > 0.0 ? below / all : 0.0;
}

double seamHighBandDb(const Audio& audio, double cutoffHz, double windowMs) {
  std::vector<float> high = monoMix(audio);
  for (int pass = 0; pass < 2; ++pass)
    filterCircular(high, Biquad(Biquad::Kind::highPass, cutoffHz, 0.707));
  const std::size_t frames = high.size();
  // With a window of zero frames every sum would be 0 and any loop would score 0 dB.
  const std::size_t window = std::max<std::size_t>(1, framesFor(windowMs));
  // The energy of the loudest window that holds frame `at`, reading the loop round its end.
  const auto loudestAround = [&](std::size_t at) {
    double loudest = 0.0;
    for (std::size_t offset = 0; offset < window; ++offset) {
      double sum = 0.0;
      for (std::size_t i = 0; i < window; ++i) {
        // `frames` is added before `offset` is taken away so the unsigned index cannot wrap while
        // the window fits in the loop: at 0 with offset 5, reading starts at frames - 5.
        const float s = high[(at + frames - offset + i) % frames];
        sum += double(s) * s;
      }
      loudest = std::max(loudest, sum);
    }
    return loudest;
  };
  // The probes stand at 1/64 to 63/64 of the loop, so the join itself is not among them.
  constexpr std::size_t kProbes = 63;
  std::vector<double> elsewhere;
  for (std::size_t k = 1; k <= kProbes; ++k)
    elsewhere.push_back(loudestAround(k * frames / (kProbes + 1)));
  // The median, the 32nd of 63 values, is hardly moved by a few loud hits that fall on probes.
  std::nth_element(elsewhere.begin(), elsewhere.begin() + kProbes / 2, elsewhere.end());
  const double typical = elsewhere[kProbes / 2];
  return 10.0 * std::log10(std::max(loudestAround(0), 1e-20) / std::max(typical, 1e-20));
}

void normalise(Audio& audio, LevelTarget target) {
  const double level = target.measure == LevelMeasure::gatedRms ? gatedRmsDb(audio)
                                                                : loudestMomentaryBandLufs(audio);
  // The smaller gain wins. For a target of -16, a level of -20, a peak of -3 and a ceiling of -1,
  // the target asks for +4 dB but the peak allows +2, so +2 is applied.
  const double gainDb = std::min(target.level - level, target.peakCeilingDb - peakDb(audio));
  const auto gain = static_cast<float>(fromDb(gainDb));
  for (float& s : audio.samples) s *= gain;
}

void fadeEnds(Audio& audio, double fadeInMs, double fadeOutMs) {
  const std::size_t frames = audio.frames();
  const auto channels = static_cast<std::size_t>(audio.channels);
  const std::size_t fadeIn = std::min(framesFor(fadeInMs), frames);
  const std::size_t fadeOut = std::min(framesFor(fadeOutMs), frames);
  // A frame inside both fades, as in a very short sound, takes the lower gain. The first and last
  // frames reach exactly 0, and a fade of zero frames never enters its branch, so nothing is
  // divided by zero.
  for (std::size_t f = 0; f < frames; ++f) {
    double gain = 1.0;
    if (f < fadeIn) gain = static_cast<double>(f) / static_cast<double>(fadeIn);
    if (frames - 1 - f < fadeOut) {
      gain = std::min(gain, static_cast<double>(frames - 1 - f) / static_cast<double>(fadeOut));
    }
    for (std::size_t c = 0; c < channels; ++c)
      audio.samples[f * channels + c] *= static_cast<float>(gain);
  }
}

}  // namespace soundgen
