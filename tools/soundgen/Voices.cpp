#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Dsp.h"
#include "Process.h"
#include "WavFile.h"

namespace soundgen {

namespace {

// The man's voice: the synthesiser's American English with a male variant of our own for each
// style, which sets the pitch the intonation starts from and the range it moves through. Pitch is
// moved only by the synthesiser, so his formants stay where they are at every pitch.
constexpr const char* kLanguage = "en-us";
constexpr const char* kVoiceFolder = "espeak-ng-data/voices/!v";

struct StyleVoice {
  double basePitch, pitchRange;  // the variant's pitch setting
  double speedLow, speedHigh;    // words per minute
  int flutter;                   // the synthesiser's pitch tremble
  // The pitch contour across the line, word by word, as changes in percent of the base from
  // the first word to the last, and the change in percent of each word's own pitch range.
  double firstWord, lastWord, wordRange;
};

// Chat is relaxed and low, cries and stings jump high and fall away, a moan sits low and trembles,
// a falling cry sinks word by word and a cheer climbs.
StyleVoice voiceOf(VoiceStyle style) {
  switch (style) {
    case VoiceStyle::chat:
      return {105, 130, 135, 160, 0, 0, 0, 0};
    case VoiceStyle::cry:
      return {145, 250, 165, 190, 0, 0, 0, 0};
    case VoiceStyle::sting:
      return {155, 270, 175, 200, 0, 0, 0, 0};
    case VoiceStyle::weak:
      return {100, 90, 105, 125, 12, 0, -20, -40};
    case VoiceStyle::fall:
      return {140, 200, 140, 155, 0, 30, -45, -40};
    case VoiceStyle::cheer:
      return {125, 190, 160, 185, 0, -40, 60, -50};
  }
  return {};
}

// A cry of one short word ("Ow!", "Ahh!", "Oof!") is drawn out, not said.
bool isShapedCry(const VoiceLine& line) {
  return (line.style == VoiceStyle::cry || line.style == VoiceStyle::sting) &&
         line.text.size() <= 5 && line.text.find(' ') == std::string::npos;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Resamples to 44.1 kHz with cubic interpolation.
Audio resample(const Audio& source, int sourceRate) {
  const std::vector<float>& in = source.samples;
  const auto at = [&](long i) {
    return i < 0 || i >= static_cast<long>(in.size()) ? 0.0
                                                      : double(in[static_cast<std::size_t>(i)]);
  };
  const double step = static_cast<double>(sourceRate) / kSampleRate;
  Audio out;
  Biquad antiImage1(Biquad::Kind::lowPass, 9500, 0.7), antiImage2(Biquad::Kind::lowPass, 9500, 0.7);
  for (double position = 0.0; position < static_cast<double>(in.size()); position += step) {
    const auto i = static_cast<long>(position);
    const double t = position - static_cast<double>(i);
    const double y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
    const double value =
        y1 +
        0.5 * t *
            (y2 - y0 + t * (2.0 * y0 - 5.0 * y1 + 4.0 * y2 - y3 + t * (3.0 * (y1 - y2) + y3 - y0)));
    out.samples.push_back(antiImage2.process(antiImage1.process(static_cast<float>(value))));
  }
  return out;
}

std::string escapeForMarkup(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else
      escaped += c;
  }
  return escaped;
}

// The synthesiser reads "Ow" as "owe"; the cry is the vowel of "out", gliding all the way home.
std::string pronounced(const std::string& word) {
  const std::size_t letters = word.find_first_of(",.!?");
  const std::string bare = word.substr(0, letters);
  if (bare != "Ow" && bare != "ow") return escapeForMarkup(word);
  return "[['aUw]]" + (letters == std::string::npos ? "" : word.substr(letters));
}

// The line as speech markup: word by word, each with its step of the style's contour.
std::string markup(const std::string& text, const StyleVoice& voice) {
  std::vector<std::string> words;
  std::istringstream split(text);
  for (std::string word; split >> word;) words.push_back(word);
  std::ostringstream out;
  out << "<speak>";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const double along =
        words.size() == 1 ? 1.0 : static_cast<double>(i) / static_cast<double>(words.size() - 1);
    const double pitch = voice.firstWord + (voice.lastWord - voice.firstWord) * along;
    out << (i == 0 ? "" : " ") << std::showpos << "<prosody pitch=\"" << std::lround(pitch)
        << "%\" range=\"" << std::lround(voice.wordRange) << "%\">" << std::noshowpos
        << pronounced(words[i]) << "</prosody>";
  }
  out << "</speak>\n";
  return out.str();
}

// Lifts the presence band, so the voice carries on a small speaker and over the music.
void brighten(Audio& audio) {
  Biquad presence(Biquad::Kind::highPass, 2000, 0.7);
  for (float& s : audio.samples) s += 1.0f * presence.process(s);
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

SpeechTools prepareSpeech(const std::filesystem::path& espeak,
                          const std::filesystem::path& installedData,
                          const std::filesystem::path& workDir) {
  const SpeechTools tools{.espeak = espeak, .dataRoot = workDir / "speech", .workDir = workDir};
  const std::filesystem::path data = tools.dataRoot / "espeak-ng-data";
  std::filesystem::remove_all(tools.dataRoot);
  std::filesystem::create_directories(tools.dataRoot / kVoiceFolder);
  for (const auto& entry : std::filesystem::directory_iterator(installedData)) {
    if (entry.path().filename() != "voices")
      std::filesystem::create_directory_symlink(entry.path(), data / entry.path().filename());
  }
  if (!std::filesystem::exists(data / "phontab"))
    throw std::runtime_error("no speech synthesiser data in " + installedData.string());
  return tools;
}

Audio speak(const VoiceLine& line, const SpeechTools& tools) {
  Rng rng(seedFrom(line.name));
  const StyleVoice voice = voiceOf(line.style);
  const double pitchScale = std::pow(2.0, rng.range(-1.0, 1.0) / 12.0);  // a semitone either way
  const auto speed =
      isShapedCry(line) ? 80L : std::lround(rng.range(voice.speedLow, voice.speedHigh));

  std::string stem = line.name;
  std::replace(stem.begin(), stem.end(), '/', '_');
  std::replace(stem.begin(), stem.end(), '.', '_');
  const std::string variant = "man_" + stem;
  std::ofstream(tools.dataRoot / kVoiceFolder / variant)
      << "language variant\nname " << variant << "\ngender male\npitch "
      << std::lround(voice.basePitch * pitchScale) << ' '
      << std::lround(voice.pitchRange * pitchScale) << "\nflutter " << voice.flutter
      << "\nformant 1 96 97 100\nformant 2 96 97 100\nformant 3 96 103 100"
      << "\nformant 4 95 103 100\nformant 5 95 103 100\n";
  const std::filesystem::path textPath = tools.workDir / (stem + ".ssml");
  const std::filesystem::path wavPath = tools.workDir / (stem + ".speech.wav");
  std::ofstream(textPath) << markup(line.text, voice);
  // The text goes through a file so nothing in it can be read as an option.
  runProgram({tools.espeak.string(), "--path=" + tools.dataRoot.string(), "-v",
              std::string(kLanguage) + "+" + variant, "-m", "-s", std::to_string(speed), "-w",
              wavPath.string(), "-f", textPath.string()});
  const WavContents speech = readWav(wavPath);
  std::filesystem::remove(textPath);
  std::filesystem::remove(wavPath);
  if (speech.audio.channels != 1) throw std::runtime_error("expected mono speech for " + line.name);

  Audio audio = resample(speech.audio, speech.sampleRate);
  brighten(audio);
  trimSilence(audio);
  return audio;
}

}  // namespace soundgen
