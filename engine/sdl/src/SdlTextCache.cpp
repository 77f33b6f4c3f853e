#include "SdlTextCache.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace engine::sdl {

namespace {

void appendNumber(std::string& key, int number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  key.append(digits, end);
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, Log log, std::size_t maxBytes)
    : renderer_(renderer), log_(std::move(log)), maxBytes_(maxBytes) {
  if (TTF_Init() != 0) log_.write(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  clear();
  TTF_Quit();
}

void SdlTextCache::clear() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
  textures_.clear();
  fonts_.clear();
  bytes_ = 0;
}

void SdlTextCache::beginFrame(double pixelsPerUnit) {
  if (pixelsPerUnit_ && *pixelsPerUnit_ != pixelsPerUnit) clear();
  pixelsPerUnit_ = pixelsPerUnit;
}

TTF_Font* SdlTextCache::font(std::string_view file, int pixelSize) {
  key_.assign(file);
  key_.push_back('\n');
  appendNumber(key_, pixelSize);
  if (const auto found = fonts_.find(std::string_view(key_)); found != fonts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.font;
  }
  if (unopenable_.contains(file)) return nullptr;
  const std::string path(file);
  TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
  if (opened == nullptr) {
    log_.write("text: cannot open font " + path + ": " + TTF_GetError());
    unopenable_.insert(path);
    return nullptr;
  }
  fonts_.emplace(key_, OpenFont{opened, frame_});
  return opened;
}

SDL_Texture* SdlTextCache::texture(const TextRequest& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  TTF_Font* opened = font(request.fontFile, request.pixelSize);
  if (opened == nullptr) return nullptr;
  key_.push_back('\n');
  key_.append(request.text);
  auto found = textures_.find(std::string_view(key_));
  if (found == textures_.end()) {
    found = textures_.emplace(key_, rasterise(request, opened)).first;
    bytes_ += found->second.bytes;
  }
  found->second.lastUsed = frame_;
  return found->second.texture;
}

SdlTextCache::Entry SdlTextCache::rasterise(const TextRequest& request, TTF_Font* font) {
  const std::string text(request.text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0);
  if (surface == nullptr) {
    log_.write("text: cannot render \"" + text + "\": " + TTF_GetError());
    return {};
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return {.texture = texture,
          .lastUsed = frame_,
          .bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4};
}

void SdlTextCache::dropLeastRecentlyUsed() {
  std::vector<Map<Entry>::iterator> older;
  for (auto it = textures_.begin(); it != textures_.end(); ++it)
    if (it->second.lastUsed < frame_) older.push_back(it);
  std::ranges::sort(older, {}, [](const auto& it) { return it->second.lastUsed; });
  for (const auto& it : older) {
    if (bytes_ <= maxBytes_) return;
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
}

void SdlTextCache::endFrame() {
  if (bytes_ > maxBytes_) dropLeastRecentlyUsed();
  ++frame_;
  std::erase_if(textures_, [this](const auto& item) {
    const bool stale = frame_ - item.second.lastUsed > kKeepFrames;
    if (!stale) return false;
    bytes_ -= item.second.bytes;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
  std::erase_if(fonts_, [this](const auto& item) {
    const bool stale = frame_ - item.second.lastUsed > kKeepFrames;
    if (stale) TTF_CloseFont(item.second.font);
    return stale;
  });
}

}  // namespace engine::sdl
