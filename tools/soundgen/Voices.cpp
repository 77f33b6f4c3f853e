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

// One voice for the man in every line: the same synthesiser voice, a little brighter than its
// default, at a pitch that each style moves only a few steps; the styles differ in their speed
// and in the pitch contour over the line.
constexpr const char* kManVoice = "en-us+m3";

struct StyleVoice {
  double pitch;                // the synthesiser's base pitch, 0 to 99
  double speedLow, speedHigh;  // words per minute
};

StyleVoice voiceOf(VoiceStyle style) {
  switch (style) {
    case VoiceStyle::chat:
      return {44, 135, 160};
    case VoiceStyle::cry:
      return {50, 165, 190};
    case VoiceStyle::sting:
      return {54, 175, 200};
    case VoiceStyle::weak:
      return {38, 105, 125};
    case VoiceStyle::fall:
      return {48, 140, 155};
    case VoiceStyle::cheer:
      return {50, 160, 185};
  }
  return {};
}

// A cry of one short word ("Ow!", "Ahh!", "Oof!") is drawn out and shaped, not said.
bool isShapedCry(const VoiceLine& line) {
  return (line.style == VoiceStyle::cry || line.style == VoiceStyle::sting) &&
         line.text.size() <= 5 && line.text.find(' ') == std::string::npos;
}

// A rise from `from` to `peak` by `at` of the line, then a fall to `to`.
double riseAndFall(double progress, double from, double peak, double at, double to) {
  return progress < at ? from + (peak - from) * progress / at
                       : peak + (to - peak) * (progress - at) / (1.0 - at);
}

// Playback rate over the line, which moves the pitch with it: chat settles at the end of a
// remark, cries jump up and fall away, cheers climb, a moan sinks low and trembles, and a
// falling cry slows and sinks.
double rateAt(VoiceStyle style, bool shaped, double progress, double seconds) {
  switch (style) {
    case VoiceStyle::chat:
      return 1.03 - 0.06 * progress;
    case VoiceStyle::cry:
      return shaped ? riseAndFall(progress, 0.95, 1.45, 0.3, 0.8)
                    : riseAndFall(progress, 1.0, 1.25, 0.3, 0.9);
    case VoiceStyle::sting:
      return shaped ? riseAndFall(progress, 1.05, 1.55, 0.25, 0.85)
                    : riseAndFall(progress, 1.05, 1.35, 0.25, 0.95);
    case VoiceStyle::weak:
      return (0.96 - 0.14 * progress) * (1.0 + 0.015 * std::sin(2.0 * kPi * 5.5 * seconds));
    case VoiceStyle::fall:
      return 1.12 - 0.37 * progress;
    case VoiceStyle::cheer:
      return 0.95 + 0.3 * progress;
  }
  return 1.0;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Resamples to 44.1 kHz with cubic interpolation while following the style's rate curve.
Audio resample(const Audio& source, int sourceRate, VoiceStyle style, bool shaped) {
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
    position += step * rateAt(style, shaped, position / static_cast<double>(in.size()),
                              secondsAt(out.samples.size()));
  }
  return out;
}

// Lifts the presence band, so the voice carries on a small speaker and over the music.
void brighten(Audio& audio) {
  Biquad presence(Biquad::Kind::highPass, 2000, 0.7);
  for (float& s : audio.samples) s += 0.8f * presence.process(s);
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
  const StyleVoice voice = voiceOf(line.style);
  const bool shaped = isShapedCry(line);
  const auto pitch = std::lround(voice.pitch + rng.range(-2, 2));
  const auto speed = shaped ? 80L : std::lround(rng.range(voice.speedLow, voice.speedHigh));

  std::string stem = line.name;
  std::replace(stem.begin(), stem.end(), '/', '_');
  const std::filesystem::path textPath = tools.workDir / (stem + ".txt");
  const std::filesystem::path wavPath = tools.workDir / (stem + ".speech.wav");
  std::ofstream(textPath) << line.text << '\n';
  // The text goes through a file so nothing in it can be read as an option.
  runProgram({tools.espeak.string(), "-v", kManVoice, "-p", std::to_string(pitch), "-s",
              std::to_string(speed), "-w", wavPath.string(), "-f", textPath.string()});
  const WavContents speech = readWav(wavPath);
  std::filesystem::remove(textPath);
  std::filesystem::remove(wavPath);
  if (speech.audio.channels != 1) throw std::runtime_error("expected mono speech for " + line.name);

  // The contour runs over the spoken part, so the synthesiser's silence goes first.
  Audio spoken = speech.audio;
  trimSilence(spoken);
  Audio audio = resample(spoken, speech.sampleRate, line.style, shaped);
  brighten(audio);
  trimSilence(audio);
  return audio;
}

}  // namespace soundgen
