/*
 * Turns the sound list into levelled MP3 files. Planning pairs the listed names with their makers
 * and throws on a mismatch before any sound is rendered. Worker threads then draw jobs from a
 * shared counter, and each renders, levels and encodes its file on its own. A failed job is noted
 * under a mutex while the others go on, and the failures are thrown together once the workers have
 * been joined.
 */
#include "Generation.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "Level.h"
#include "Process.h"
#include "SoundList.h"
#include "Voices.h"
#include "WavFile.h"

namespace soundgen {

namespace {

struct Job {
  SoundEntry entry;
  Synthesiser make;
};

// Loops are aimed 10 dB below effects and voices, -28 against -18 on the same measure. Music uses
// a different measure, so its -23.6 cannot be compared with those two directly.
LevelTarget levelFor(SoundKind kind) {
  switch (kind) {
    // What a phone's speaker makes of the music decides its level: there it sits beside one
    // mosquito's buzz and well under a swat. The MP3 encoding takes off about 0.4 dB.
    case SoundKind::music:
      return {.measure = LevelMeasure::loudestBandMomentary, .level = -23.6, .peakCeilingDb = -2.0};
    case SoundKind::loop:  // the swarm sits under the swats
      return {.measure = LevelMeasure::gatedRms, .level = -28.0, .peakCeilingDb = -2.0};
    case SoundKind::effect:
    case SoundKind::voice:
      return {.measure = LevelMeasure::gatedRms, .level = -18.0, .peakCeilingDb = -2.0};
  }
  return {};
}

// Gathers the mismatches in both directions before throwing, so one run shows them together. A
// name claimed by two makers throws at once instead.
std::vector<Job> planJobs(const GenerationOptions& options) {
  std::map<std::string, Synthesiser> makers = synthesisedSounds();
  const SpeechTools speech = prepareSpeech(options.espeak, options.espeakData, options.workDir);
  for (const VoiceLine& line : readVoiceLines(options.voiceLines)) {
    // On a clash emplace keeps the first maker and returns false in second. The lambda captures
    // copies because line and speech are gone by the time a worker calls it.
    if (!makers.emplace(line.name, [line, speech] { return speak(line, speech); }).second) {
      throw std::runtime_error(line.name + " is both synthesised and spoken");
    }
  }
  std::vector<Job> jobs;
  std::vector<std::string> problems;
  std::set<std::string> listed;
  for (const SoundEntry& entry : readSoundList(options.soundList)) {
    listed.insert(entry.name);
    const auto maker = makers.find(entry.name);
    if (maker == makers.end())
      problems.push_back("nothing makes " + entry.name);
    else
      jobs.push_back({entry, maker->second});
  }
  for (const auto& [name, make] : makers) {
    if (!listed.contains(name)) problems.push_back(name + " is made but not in the sound list");
  }
  if (!problems.empty()) {
    std::string message = "soundgen:";
    for (const std::string& p : problems) message += "\n  " + p;
    throw std::runtime_error(message);
  }
  // The long music tracks start first so they do not hold up the end.
  std::stable_partition(jobs.begin(), jobs.end(),
                        [](const Job& j) { return j.entry.kind == SoundKind::music; });
  return jobs;
}

// MP3 encoding can raise peaks above the ceiling (most with sharp noisy attacks), so each
// file is decoded again and, when its peak came out too high, encoded again a little lower.
void makeFile(const Job& job, const GenerationOptions& options) {
  // Lies 0.8 dB above the -2.0 dB ceiling from levelFor, which leaves the encoder that much room
  // before a file is encoded again.
  constexpr double kDecodedPeakLimitDb = -1.2;
  Audio audio = job.make();
  if (job.entry.kind == SoundKind::effect || job.entry.kind == SoundKind::voice)
    fadeEnds(audio, 1.0, 20.0);
  // Comes after the fades so that the level is set on the faded audio. Loops and music are not
  // faded here; a fade would put a dip where a loop joins itself.
  normalise(audio, levelFor(job.entry.kind));
  std::string stem = job.entry.name;
  // Flattens a name with folders into one file name, as no subfolders are created under workDir.
  // The MP3 path below keeps its slashes.
  std::replace(stem.begin(), stem.end(), '/', '_');
  const std::filesystem::path wav = options.workDir / (stem + ".wav");
  const std::filesystem::path decoded = options.workDir / (stem + ".decoded.wav");
  const std::filesystem::path mp3 = options.outDir / job.entry.name;
  const bool music = job.entry.kind == SoundKind::music;
  for (int attempt = 0; attempt < 4; ++attempt) {
    writeWav(wav, audio);
    runProgram({options.lame.string(), "--quiet", "--noreplaygain", "-q", "2", "-b",
                music ? "160" : "96", "-m", music ? "j" : "m", wav.string(), mp3.string()});
    runProgram({options.lame.string(), "--quiet", "--decode", mp3.string(), decoded.string()});
    const double overshootDb = peakDb(readWav(decoded).audio) - kDecodedPeakLimitDb;
    if (overshootDb <= 0.0) break;
    // The extra 0.3 dB is a margin for the next encoding. A decoded peak of -0.7 dB overshoots by
    // 0.5, so the samples drop by 0.8 dB. Reductions add up over the attempts because audio itself
    // is scaled.
    const auto gain = static_cast<float>(fromDb(-overshootDb - 0.3));
    for (float& s : audio.samples) s *= gain;
  }
  std::filesystem::remove(wav);
  std::filesystem::remove(decoded);
}

}  // namespace

void generateSounds(const GenerationOptions& options) {
  const std::vector<Job> jobs = planJobs(options);
  std::filesystem::create_directories(options.workDir);
  for (const Job& job : jobs)
    std::filesystem::create_directories((options.outDir / job.entry.name).parent_path());

  std::atomic<std::size_t> next = 0;
  std::mutex failuresMutex;
  std::vector<std::string> failures;
  const auto work = [&] {
    // The atomic increment gives each index to one worker, so no job is made twice; an index past
    // the end stops that worker.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        makeFile(jobs[i], options);
      } catch (const std::exception& e) {
        // An exception that left the thread function would end the whole program, so it is turned
        // into a message here.
        const std::lock_guard lock(failuresMutex);
        failures.push_back(jobs[i].entry.name + ": " + e.what());
      }
    }
  };
  std::vector<std::jthread> workers;
  // At least one worker is started, since with none the jobs would be skipped and no failure
  // reported.
  for (unsigned w = 0; w < std::max(1u, options.jobs); ++w) workers.emplace_back(work);
  // Destroying a jthread joins it, so from here on failures can be read without the lock.
  workers.clear();

  if (!failures.empty()) {
    // Workers finish in varying order; sorting keeps the message the same from run to run.
    std::sort(failures.begin(), failures.end());
    std::string message = "soundgen: " + std::to_string(failures.size()) + " files failed";
    for (const std::string& f : failures) message += "\n  " + f;
    throw std::runtime_error(message);
  }
}

}  // namespace soundgen
