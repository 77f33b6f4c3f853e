/*
 * Turns sheet data into a sprite sheet and a record for each sequence that is not skipped. Loading
 * pools the frames of all sequences, in data order, into one sheet, and each record points to its
 * run by start frame and count. The results are also kept here until destroy, so setInfo returns
 * null before loading and after destroying.
 */
#include "engine/SequenceSheet.h"

namespace engine {

// 10 frames at a rate of 20 give 10 / 20 * 500 = 250. The rate must not be zero.
double sequencePlayTime(int frameCount, double frameRate) {
  return frameCount / frameRate * 500;
}

std::optional<SequenceRecord> buildSequence(const std::shared_ptr<SpriteSheet>& sheet,
                                            const SequenceData& s) {
  // load still pools a skipped sequence's frames, so the positions of those after it do not shift.
  if (s.skip) return std::nullopt;
  // The set's startFrame is a position in the whole sheet, while its inner sequence counts from 1
  // within that run.
  return SequenceRecord{
      .set = {.sheet = sheet,
              .startFrame = s.startFrame,
              .frameCount = s.frameCount,
              .sequence = {.name = s.name,
                           .startFrame = 1,
                           .frameCount = s.frameCount,
                           .playTime = sequencePlayTime(s.frameCount, s.frameRate),
                           .loopCount = s.loopCount}},
      .xReference = s.xReference,
      .yReference = s.yReference,
      .spriteSourceSize = s.spriteSourceSize,
      .unscaledSpriteRect = s.unscaledSpriteRect,
      .frames = s.frames,
      .frameRate = s.frameRate,
      .frameCount = s.frameCount,
      .fpss = s.frameRate / 1000,
      .startFrame = s.startFrame};
}

SequenceSheet::SequenceSheet(SequenceSheetData data, SpriteSheetFactory& factory)
    : data_(std::move(data)), factory_(factory) {}

SheetLoadResult SequenceSheet::load() {
  std::vector<SequenceFrame> frames;
  for (const auto& s : data_.sequences)
    frames.insert(frames.end(), s.frames.begin(), s.frames.end());
  SheetLoadResult result{
      .sheet = factory_.build(data_.texture, frames), .setInfo = {}, .shapes = {}};
  for (const auto& s : data_.sequences) {
    // For repeated names the first sequence wins, since emplace leaves an existing entry alone.
    if (auto record = buildSequence(result.sheet, s)) result.setInfo.emplace(s.name, *record);
    result.shapes.emplace(s.name, NoShapes{});
  }
  sheet_ = result.sheet;
  setInfo_ = result.setInfo;
  return result;
}

void SequenceSheet::destroy() {
  // Without a loaded sheet, or on a second call, there is nothing to dispose.
  if (sheet_) sheet_->dispose();
  sheet_.reset();
  setInfo_.reset();
}

const std::map<std::string, SequenceRecord>* SequenceSheet::setInfo() const {
  return setInfo_ ? &*setInfo_ : nullptr;
}

}  // namespace engine
