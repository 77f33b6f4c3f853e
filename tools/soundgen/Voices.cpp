#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include "Dsp.h"
#include "Process.h"
#include "WavFile.h"

namespace soundgen {

namespace {

struct StyleRange {
  double pitchLow, pitchHigh;  // the synthesiser's pitch, 0 to 99
  double speedLow, speedHigh;  // words per minute
};

StyleRange rangeOf(VoiceStyle style) {
  switch (style) {
    case VoiceStyle::chat:
      return {35, 50, 135, 160};
    case VoiceStyle::cry:
      return {55, 75, 165, 195};
    case VoiceStyle::sting:
      return {65, 85, 175, 200};
    case VoiceStyle::weak:
      return {20, 32, 105, 125};
    case VoiceStyle::fall:
      return {55, 65, 140, 155};
    case VoiceStyle::cheer:
      return {60, 78, 160, 185};
  }
  return {};
}

// Playback rate over the line: a falling cry slows and sinks, a weak moan trembles.
double rateAt(VoiceStyle style, double progress, double seconds) {
  if (style == VoiceStyle::fall) return 1.12 - 0.37 * progress;
  if (style == VoiceStyle::weak) return 0.97 + 0.015 * std::sin(2.0 * kPi * 5.5 * seconds);
  return 1.0;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Resamples to 44.1 kHz with cubic interpolation while following the style's rate curve.
Audio resample(const Audio& source, int sourceRate, VoiceStyle style) {
  const std::vector<float>& in = source.samples;
  const auto at = [&](long i) {
    return i < 0 || i >= static_cast<long>(in.size()) ? 0.0
                                                      : double(in[static_cast<std::size_t>(i)]);
  };
  const double step = static_cast<double>(sourceRate) / kSampleRate;
  Audio out;
  Biquad antiImage1(Biquad::Kind::lowPass, 9500, 0.7), antiImage2(Biquad::Kind::lowPass, 9500, 0.7);
  for (double position = 0.0; position < static_cast<double>(in.size());) {
    const auto i = static_cast<long>(position);
    const double t = position - static_cast<double>(i);
    const double y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
    const double value =
        y1 +
        0.5 * t *
            (y2 - y0 + t * (2.0 * y0 - 5.0 * y1 + 4.0 * y2 - y3 + t * (3.0 * (y1 - y2) + y3 - y0)));
    out.samples.push_back(antiImage2.process(antiImage1.process(static_cast<float>(value))));
    position += step * rateAt(style, position / static_cast<double>(in.size()),
                              secondsAt(out.samples.size()));
  }
  return out;
}

// Cuts the synthesiser's silence, leaving a short breath of room at each end.
void trimSilence(Audio& audio) {
  constexpr float kThreshold = 0.01f;
  const auto loud = [](float s) { return std::fabs(s) > kThreshold; };
  const auto first = std::find_if(audio.samples.begin(), audio.samples.end(), loud);
  if (first == audio.samples.end()) throw std::runtime_error("the synthesiser produced silence");
  const auto last = std::find_if(audio.samples.rbegin(), audio.samples.rend(), loud).base();
  const auto begin =
      audio.samples.begin() +
      std::max<long>(0, (first - audio.samples.begin()) - static_cast<long>(framesFor(30)));
  const auto end = audio.samples.end() - std::max<long>(0, (audio.samples.end() - last) -
                                                               static_cast<long>(framesFor(80)));
  audio.samples = std::vector<float>(begin, end);
}

}  // namespace

std::vector<VoiceLine> readVoiceLines(const std::filesystem::path& path) {
  static const std::map<std::string, VoiceStyle> styles = {
      {"chat", VoiceStyle::chat}, {"cry", VoiceStyle::cry},   {"sting", VoiceStyle::sting},
      {"weak", VoiceStyle::weak}, {"fall", VoiceStyle::fall}, {"cheer", VoiceStyle::cheer}};
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read voice lines " + path.string());
  std::vector<VoiceLine> lines;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (trim(line).empty() || line[0] == '#') continue;
    const auto bar1 = line.find('|');
    const auto bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    const std::string where = path.string() + ":" + std::to_string(number);
    if (bar2 == std::string::npos)
      throw std::runtime_error(where + ": expected NAME | STYLE | TEXT");
    const auto style = styles.find(trim(line.substr(bar1 + 1, bar2 - bar1 - 1)));
    if (style == styles.end()) throw std::runtime_error(where + ": unknown style");
    const std::string text = trim(line.substr(bar2 + 1));
    if (text.empty()) throw std::runtime_error(where + ": empty text");
    lines.push_back({trim(line.substr(0, bar1)), style->second, text});
  }
  return lines;
}

Audio speak(const VoiceLine& line, const SpeechTools& tools) {
  Rng rng(seedFrom(line.name));
  const StyleRange range = rangeOf(line.style);
  const auto pitch = std::lround(rng.range(range.pitchLow, range.pitchHigh));
  const auto speed = std::lround(rng.range(range.speedLow, range.speedHigh));

  std::string stem = line.name;
  std::replace(stem.begin(), stem.end(), '/', '_');
  const std::filesystem::path textPath = tools.workDir / (stem + ".txt");
  const std::filesystem::path wavPath = tools.workDir / (stem + ".speech.wav");
  std::ofstream(textPath) << line.text << '\n';
  // The text goes through a file so nothing in it can be read as an option.
  runProgram({tools.espeak.string(), "-v", "en-us", "-p", std::to_string(pitch), "-s",
              std::to_string(speed), "-w", wavPath.string(), "-f", textPath.string()});
  const WavContents speech = readWav(wavPath);
  std::filesystem::remove(textPath);
  std::filesystem::remove(wavPath);
  if (speech.audio.channels != 1) throw std::runtime_error("expected mono speech for " + line.name);

  Audio audio = resample(speech.audio, speech.sampleRate, line.style);
  trimSilence(audio);
  return audio;
}

}  // namespace soundgen
