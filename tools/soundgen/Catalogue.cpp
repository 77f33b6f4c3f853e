/*
 * Pairs each output path with a small closure that renders that sound, so building the map
 * synthesises nothing and the audio is computed when an entry is called.
 */
#include "Catalogue.h"

#include "Buzz.h"
#include "Effects.h"
#include "Music.h"
#include "Songs.h"

namespace soundgen {

// Keys must match the sound list exactly: planJobs reports a key that is not listed and rejects a
// voice line that reuses one. The closures capture nothing, so copies of them can run on different
// threads.
std::map<std::string, Synthesiser> synthesisedSounds() {
  return {
      {"mp3_titleMusic.mp3", [] { return renderLoop(titleSong()); }},
      {"mp3_gameMusic.mp3", [] { return renderLoop(gameSong()); }},
      {"sfx_mosquito.mp3", [] { return buzzLoop(BuzzKind::mosquito); }},
      {"sfx_mosquito_tough.mp3", [] { return buzzLoop(BuzzKind::toughMosquito); }},
      {"sfx_mosquito_malaria.mp3", [] { return buzzLoop(BuzzKind::malaria); }},
      {"sfx_bee.mp3", [] { return buzzLoop(BuzzKind::bee); }},
      {"sfx_splat1.mp3", [] { return splat(1); }},
      {"sfx_splat2.mp3", [] { return splat(2); }},
      {"sfx_splat3.mp3", [] { return splat(3); }},
      {"sfx_whoosh.mp3", [] { return whoosh(); }},
      {"sfx_bomb.mp3", [] { return bomb(); }},
      {"sfx_defibcharge.mp3", [] { return defibCharge(); }},
      {"sfx_defibpulse.mp3", [] { return defibPulse(); }},
      {"splash/mp3_tavorinDing.mp3", [] { return chime(); }},
      {"sfx/coughing1.mp3", [] { return cough(1); }},
      {"sfx/coughing2.mp3", [] { return cough(2); }},
      {"sfx/coughing3.mp3", [] { return cough(3); }},
  };
}

}  // namespace soundgen
