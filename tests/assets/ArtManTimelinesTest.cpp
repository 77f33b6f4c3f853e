#include <engine/TimelineEvaluator.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Timelines.h"

namespace artgen {
namespace {

std::map<std::string, engine::TimelineData> manData() {
  std::map<std::string, engine::TimelineData> byName;
  for (NamedTimeline& timeline : manTimelines()) byName.emplace(timeline.name, timeline.data);
  return byName;
}

// Every item the timelines name, as a single-frame sequence.
engine::TimelineLibrary libraryOf(const std::vector<const engine::TimelineData*>& views) {
  engine::TimelineLibrary library;
  for (const engine::TimelineData* data : views) {
    for (const auto& layer : data->layers) {
      for (const auto& [first, keyframe] : layer.frames) {
        for (const auto& element : keyframe.elements)
          library.addSequence(element.libraryItemName, {});
      }
    }
  }
  return library;
}

struct Spot {
  double x = 0, y = 0;
};

Spot turned(Spot p, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

const engine::Keyframe* covering(const engine::TimelineLayer& layer, int frame) {
  for (const auto& [first, keyframe] : layer.frames) {
    if (keyframe.firstFrame() <= frame && frame <= keyframe.lastFrame()) return &keyframe;
  }
  return nullptr;
}

struct Gap {
  double worst = 0;
  std::string where;
};

// Plays the man's three views of a pose together, four updates a frame, and measures, for every
// part, how far the point it turns about drifts on the chest while it stays the same point of
// the part: the joint it hangs from, or the shoulder when he turns as one piece.
std::map<std::string, Gap> jointDrift(const std::string& pose) {
  const auto man = manData();
  const std::vector<const engine::TimelineData*> views{&man.at(pose + "LeftArm"), &man.at(pose),
                                                       &man.at(pose + "RightArm")};
  const engine::TimelineLibrary library = libraryOf(views);
  std::vector<std::unique_ptr<engine::TimelineEvaluator>> players;
  for (const auto* data : views) {
    players.push_back(std::make_unique<engine::TimelineEvaluator>(*data, library));
    players.back()->jump(1, 0);
  }
  const engine::TimelineData& body = *views[1];
  std::size_t chestLayer = 0;
  while (body.layers.at(chestLayer).name != "chest") ++chestLayer;

  std::map<std::string, std::pair<engine::Point, Spot>> anchors;
  std::map<std::string, Gap> gaps;
  const double delta = body.step / 4;
  for (int update = 0; update < body.frameCount * 4; ++update) {
    const double played = update * delta;
    const int frame = static_cast<int>(std::floor(played / body.step + 1e-9)) + 1;
    if (update > 0) {
      for (auto& player : players) player->advance(frame, played, delta);
    }
    const engine::ItemTransform& chest = players[1]->layer(chestLayer).front().transform;
    for (std::size_t view = 0; view < views.size(); ++view) {
      for (std::size_t layer = 0; layer < views[view]->layers.size(); ++layer) {
        const auto& data = views[view]->layers[layer];
        const engine::Keyframe* keyframe = covering(data, frame);
        if ((view == 1 && layer == chestLayer) || data.name == "shadow" || !keyframe ||
            keyframe->blank()) {
          continue;
        }
        const engine::ItemTransform& part = players[view]->layer(layer).front().transform;
        const engine::Point pivot = keyframe->elements.front().transformationPoint;
        const Spot offset = turned({pivot.x * part.xScale, pivot.y * part.yScale}, part.rotation);
        // The arm views are keyed on the body and then shifted for the game's part scale.
        const engine::Point shift = view == 0   ? kManRigShifts.leftArm()
                                    : view == 2 ? kManRigShifts.rightArm()
                                                : engine::Point{};
        const Spot onChest =
            turned({part.x - shift.x + offset.x - chest.x, part.y - shift.y + offset.y - chest.y},
                   -chest.rotation);
        const std::string name = std::to_string(view) + " " + data.name;
        auto [anchor, fresh] = anchors.try_emplace(name, pivot, onChest);
        if (anchor->second.first != pivot) anchor->second = {pivot, onChest};
        const double gap =
            std::hypot(onChest.x - anchor->second.second.x, onChest.y - anchor->second.second.y);
        Gap& worst = gaps[data.name];
        if (gap > worst.worst) worst = {gap, pose + " frame " + std::to_string(frame)};
      }
    }
  }
  return gaps;
}

TEST(ArtManTimelines, ArmsHandsAndHeadStayOnTheShouldersThroughEveryTween) {
  for (const std::string pose : {"timeline_guyWalking", "timeline_guyFalling"}) {
    for (const auto& [part, gap] : jointDrift(pose)) {
      if (part.find("leg") != std::string::npos || part.find("shorts") != std::string::npos) {
        continue;
      }
      EXPECT_LT(gap.worst, 1e-6) << part << " drifts " << gap.worst << " at " << gap.where;
    }
  }
}

// The torso sways a few degrees about the shoulder, so the hip swings on a short arc while the
// legs' pivot runs straight; that stays well under a pixel.
TEST(ArtManTimelines, LegsStayOnTheHipThroughEveryTween) {
  for (const std::string pose : {"timeline_guyWalking", "timeline_guyFalling"}) {
    for (const auto& [part, gap] : jointDrift(pose)) {
      if (part.find("leg") == std::string::npos && part.find("shorts") == std::string::npos) {
        continue;
      }
      EXPECT_LT(gap.worst, 0.25) << part << " drifts " << gap.worst << " at " << gap.where;
    }
  }
}

// From the last frame back to frame 1 every part moves on by about one frame's step, neither
// holding still for a frame nor jumping.
TEST(ArtManTimelines, TheWalkLoopsWithoutAJumpOrAHeldFrame) {
  const auto man = manData();
  for (const std::string name :
       {"timeline_guyWalking", "timeline_guyWalkingLeftArm", "timeline_guyWalkingRightArm"}) {
    const engine::TimelineData& walk = man.at(name);
    const engine::TimelineLibrary library = libraryOf({&walk});
    engine::TimelineEvaluator player(walk, library);
    std::vector<std::vector<engine::ItemTransform>> frames;
    for (int frame = 1; frame <= walk.frameCount; ++frame) {
      player.jump(frame, (frame - 1) * walk.step);
      frames.emplace_back();
      for (std::size_t layer = 0; layer < player.layerCount(); ++layer) {
        frames.back().push_back(player.layer(layer).front().transform);
      }
    }
    for (std::size_t layer = 0; layer < walk.layers.size(); ++layer) {
      if (walk.layers[layer].name == "shadow") continue;
      auto stepBetween = [&](int from, int to) {
        const engine::ItemTransform& a = frames[from][layer];
        const engine::ItemTransform& b = frames[to][layer];
        return std::hypot(b.x - a.x, b.y - a.y) + std::abs(b.rotation - a.rotation);
      };
      double smallest = 1e9, largest = 0;
      for (int frame = 0; frame + 1 < walk.frameCount; ++frame) {
        smallest = std::min(smallest, stepBetween(frame, frame + 1));
        largest = std::max(largest, stepBetween(frame, frame + 1));
      }
      const double loop = stepBetween(walk.frameCount - 1, 0);
      EXPECT_LE(loop, largest) << name << " " << walk.layers[layer].name;
      EXPECT_GE(loop, std::min(smallest, 0.5 * largest)) << name << " " << walk.layers[layer].name;
    }
  }
}

}  // namespace
}  // namespace artgen
