#include "SdlTextCache.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace engine::sdl {

namespace {

void appendNumber(std::string& key, int number) {
  // A 32-bit int needs at most 11 characters, sign included, so the conversion cannot run out of
  // room.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  key.append(digits, end);
}

/// Adds the value under the key, in a spare node when there is one. A new node's key gets the
/// capacity of the given one, the longest key so far, so that it takes any key once spare.
template <typename Map>
typename Map::iterator addReusing(Map& map, std::vector<typename Map::node_type>& spares,
                                  const std::string& key, const typename Map::mapped_type& value) {
  if (spares.empty()) {
    std::string room;
    room.reserve(key.capacity());
    room.assign(key);
    return map.emplace(std::move(room), value).first;
  }
  auto node = std::move(spares.back());
  spares.pop_back();
  node.key().assign(key);
  node.mapped() = value;
  return map.insert(std::move(node)).position;
}

/// Makes spare nodes up front, with keys that have room for a font file's path, a size and a
/// short text.
template <typename Map>
void stockSpares(Map& map, std::vector<typename Map::node_type>& spares, std::size_t count) {
  constexpr std::size_t kKeyRoom = 160;
  map.reserve(count);
  spares.reserve(count);
  for (std::size_t made = 0; made < count; ++made) {
    std::string room;
    room.reserve(kKeyRoom);
    spares.push_back(map.extract(map.emplace(std::move(room), typename Map::mapped_type{}).first));
  }
}

/// A counter that changes every few frames leaves a texture for kKeepFrames each: with a few of
/// them, a run's first seconds take this many nodes.
constexpr std::size_t kTextureNodesAtStart = 128;
/// The sizes the texts of a screen come in.
constexpr std::size_t kFontNodesAtStart = 16;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, Log log, std::size_t maxBytes)
    : renderer_(renderer), log_(std::move(log)), maxBytes_(maxBytes) {
  if (TTF_Init() != 0) log_.write(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
  stockSpares(textures_, spareTextureNodes_, kTextureNodesAtStart);
  stockSpares(fonts_, spareFontNodes_, kFontNodesAtStart);
}

SdlTextCache::~SdlTextCache() {
  clear();
  TTF_Quit();
}

void SdlTextCache::clear() {
  while (!textures_.empty()) drop(textures_.begin());
  while (!fonts_.empty()) close(fonts_.begin());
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
  path_.assign(file);
  TTF_Font* opened = TTF_OpenFont(path_.c_str(), pixelSize);
  if (opened == nullptr) {
    log_.write("text: cannot open font " + path_ + ": " + TTF_GetError());
    unopenable_.insert(path_);
    return nullptr;
  }
  addReusing(fonts_, spareFontNodes_, key_, OpenFont{opened, frame_});
  return opened;
}

SDL_Texture* SdlTextCache::texture(const TextRequest& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  TTF_Font* opened = font(request.fontFile, request.pixelSize);
  if (opened == nullptr) return nullptr;
  key_.push_back('\n');
  const std::size_t textStart = key_.size();
  key_.append(request.text);
  auto found = textures_.find(std::string_view(key_));
  // The key ends with the text and its buffer with a null: the rasteriser reads it from there.
  if (found == textures_.end()) found = add(rasterise(key_.c_str() + textStart, opened));
  found->second.lastUsed = frame_;
  return found->second.texture;
}

SdlTextCache::Map<SdlTextCache::Entry>::iterator SdlTextCache::add(const Entry& entry) {
  bytes_ += entry.bytes;
  return addReusing(textures_, spareTextureNodes_, key_, entry);
}

SdlTextCache::Entry SdlTextCache::rasterise(const char* text, TTF_Font* font) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text, {255, 255, 255, 255}, 0);
  if (surface == nullptr) {
    log_.write("text: cannot render \"" + std::string(text) + "\": " + TTF_GetError());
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

void SdlTextCache::drop(Map<Entry>::iterator entry) {
  bytes_ -= entry->second.bytes;
  SDL_DestroyTexture(entry->second.texture);
  spareTextureNodes_.push_back(textures_.extract(entry));
}

void SdlTextCache::close(Map<OpenFont>::iterator font) {
  TTF_CloseFont(font->second.font);
  spareFontNodes_.push_back(fonts_.extract(font));
}

void SdlTextCache::dropLeastRecentlyUsed() {
  for (auto it = textures_.begin(); it != textures_.end(); ++it)
    if (it->second.lastUsed < frame_) byAge_.push_back(it);
  std::ranges::sort(byAge_, {}, [](const auto& it) { return it->second.lastUsed; });
  for (const auto& it : byAge_) {
    if (bytes_ <= maxBytes_) break;
    drop(it);
  }
  byAge_.clear();
}

void SdlTextCache::endFrame() {
  if (bytes_ > maxBytes_) dropLeastRecentlyUsed();
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kKeepFrames) drop(it);
    it = next;
  }
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    const auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kKeepFrames) close(it);
    it = next;
  }
}

}  // namespace engine::sdl
