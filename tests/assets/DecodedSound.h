// Sound files of the build's resource folder decoded the way the game decodes them: through
// SDL_mixer, at the generator's rate, as 32-bit float stereo.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Audio.h"

inline const std::filesystem::path kResourceDir = ZUMBREL_RES_DIR;

/// Opens SDL_mixer for the suite and closes it after.
class DecodedSoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(soundgen::kSampleRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, soundgen::kSampleRate);
    ASSERT_EQ(format, AUDIO_F32SYS);
    ASSERT_EQ(channels, 2);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
  }

  static soundgen::Audio decode(const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV((kResourceDir / name).string().c_str());
    if (chunk == nullptr) throw std::runtime_error(name + " does not decode: " + Mix_GetError());
    soundgen::Audio audio{.channels = 2};
    audio.samples.resize(chunk->alen / sizeof(float));
    std::memcpy(audio.samples.data(), chunk->abuf, audio.samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return audio;
  }
};
