// A temporary resource folder with solid-colour PNG files written at test time.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace engine {

class TextureFolder {
 public:
  // The folder name joins process id and test name, so different tests running side by side do not
  // collide. It needs a running test, as current_test_info() is null outside one, and two folders
  // made in one test would be the same folder.
  TextureFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("zumbrel-textures-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(path_);
  }
  ~TextureFolder() { std::filesystem::remove_all(path_); }

  // Returns void because ASSERT_EQ leaves the enclosing function without a value on failure.
  void writePng(const std::string& name, int width, int height, Uint8 red = 255) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (path_ / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
  }

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
