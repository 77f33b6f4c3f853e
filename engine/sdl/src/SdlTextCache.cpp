#include "SdlTextCache.h"

#include <charconv>
#include <cstdio>

namespace engine::sdl {

namespace {

void appendNumber(std::string& key, int number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  key.append(digits, end);
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, Log log)
    : renderer_(renderer), log_(std::move(log)) {
  if (TTF_Init() != 0) log_.write(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* SdlTextCache::font(std::string_view file, int pixelSize) {
  key_.assign(file);
  key_.push_back('\n');
  appendNumber(key_, pixelSize);
  if (const auto found = fonts_.find(std::string_view(key_)); found != fonts_.end())
    return found->second;
  const std::string path(file);
  TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
  if (opened == nullptr) log_.write("text: cannot open font " + path + ": " + TTF_GetError());
  fonts_.emplace(key_, opened);
  return opened;
}

SDL_Texture* SdlTextCache::texture(const TextRequest& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  TTF_Font* opened = font(request.fontFile, request.pixelSize);
  if (opened == nullptr) return nullptr;
  key_.push_back('\n');
  key_.append(request.text);
  auto found = textures_.find(std::string_view(key_));
  if (found == textures_.end())
    found = textures_.emplace(key_, Entry{rasterise(request, opened)}).first;
  found->second.lastUsed = frame_;
  return found->second.texture;
}

SDL_Texture* SdlTextCache::rasterise(const TextRequest& request, TTF_Font* font) {
  const std::string text(request.text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0);
  if (surface == nullptr) {
    log_.write("text: cannot render \"" + text + "\": " + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void SdlTextCache::endFrame() {
  ++frame_;
  std::erase_if(textures_, [this](const auto& item) {
    const bool stale = frame_ - item.second.lastUsed > kKeepFrames;
    if (stale) SDL_DestroyTexture(item.second.texture);
    return stale;
  });
}

}  // namespace engine::sdl
