/*
 * A sheet sprite that finds its sequences by name in a factory: preparing one installs its set and
 * art, and playing by name prepares first, then starts playback.
 */
#include "engine/Flipbook.h"

#include "engine/SpriteFactory.h"

namespace engine {

Flipbook::Flipbook(std::shared_ptr<SpriteFactory> factory, const Clock& clock)
    : SheetSprite(clock), factory_(std::move(factory)) {}

void Flipbook::prepare(std::string_view sequence) {
  const SequenceRecord& record = factory_->sequence(sequence);
  setSet(record.set, sequenceArt(record));
}

void Flipbook::play(std::string_view sequence) {
  prepare(sequence);
  play();
}

}  // namespace engine
