/*
 * Checks a folder of timeline art files against a catalogue of expected facts and appends a
 * readable message to the caller's problem list for each mismatch, so one run reports many
 * problems instead of stopping at the first. The checker first reads and parses the files into a
 * map by name. It then compares each loaded timeline with its own facts, and after that applies
 * pinned values, pinned curves and likenesses between pairs of timelines. The later steps look
 * timelines up by name and pass over those that did not load, so loading has to come before
 * checking.
 */
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "Checks.h"
#include "engine/TimelineData.h"
#include "engine/TimelineValidation.h"

namespace artcheck {
namespace {

using engine::Keyframe;
using engine::TimelineData;
using engine::TimelineElement;
using engine::TimelineLayer;

// The raw bytes stay beside the parsed data because checkSame can demand a byte copy, which is
// stricter than two files that merely parse alike.
struct Loaded {
  std::string bytes;
  TimelineData data;
};

double fieldOf(const TimelineElement& e, Field field) {
  switch (field) {
    case Field::x:
      return e.x;
    case Field::y:
      return e.y;
    case Field::alpha:
      return e.alpha;
    case Field::xScale:
      return e.xScale;
    case Field::yScale:
      return e.yScale;
    case Field::rotation:
      return e.rotation;
    case Field::diffRotation:
      return e.diffRotation;
    case Field::diffTransformX:
      return e.diffTransformX;
    case Field::diffTransformY:
      return e.diffTransformY;
  }
  return 0;
}

// checkPin indexes this array with the integer value of a Field, so the entries have to stay in
// the order of the enumerators. A field added to fieldOf needs its name here in the matching
// place.
constexpr const char* kFieldNames[] = {"x",
                                       "y",
                                       "alpha",
                                       "xScale",
                                       "yScale",
                                       "rotation",
                                       "diffRotation",
                                       "diffTransformX",
                                       "diffTransformY"};

std::string layerName(std::string_view timeline, std::size_t layer) {
  return std::string(timeline) + " layer " + std::to_string(layer);
}

std::string keyframeName(std::string_view timeline, std::size_t layer, int key) {
  return layerName(timeline, layer) + " keyframe " + std::to_string(key);
}

class TimelineChecker {
 public:
  TimelineChecker(const Catalogue& catalogue, Problems& problems)
      : catalogue_(catalogue), problems_(problems) {}

  void load(const std::filesystem::path& folder) {
    for (const auto& facts : catalogue_.timelines) {
      // The try sits inside the loop so that one unreadable file costs only its own timeline. An
      // exception other than ArtDataError passes through to the caller.
      try {
        auto bytes = engine::readArtFile(folder, facts.name);
        auto data = engine::readTimeline(bytes, engine::artFileName(facts.name));
        // The bytes are moved only after readTimeline has used them. If the catalogue lists a name
        // twice, emplace keeps the first entry.
        loaded_.emplace(facts.name, Loaded{std::move(bytes), std::move(data)});
      } catch (const engine::ArtDataError& error) {
        problems_.push_back(error.what());
      }
    }
  }

  void checkAll() {
    for (const auto& facts : catalogue_.timelines) {
      // A timeline missing here was already reported by load, so it is skipped without a second
      // message.
      if (const auto* t = find(facts.name)) check(facts, t->data);
    }
    for (const auto& pin : catalogue_.pinnedValues) checkPin(pin);
    for (const auto& pin : catalogue_.pinnedCurves) checkCurve(pin);
    for (const auto& same : catalogue_.sameData) checkSame(same);
  }

 private:
  // The pointer stays valid throughout checkAll, because loaded_ changes only in load and a
  // std::map does not move its nodes.
  const Loaded* find(std::string_view name) const {
    auto found = loaded_.find(std::string(name));
    return found == loaded_.end() ? nullptr : &found->second;
  }

  const TimelineFacts* factsOf(std::string_view name) const {
    for (const auto& facts : catalogue_.timelines) {
      if (facts.name == name) return &facts;
    }
    return nullptr;
  }

  // The set holds views of the names, not copies. A sheet the catalogue does not list gives an
  // empty set, which makes checkForm report each element it looks at as no sequence of that sheet.
  std::set<std::string_view> sheetSequences(std::string_view sheet) const {
    for (const auto& facts : catalogue_.sequenceSheets) {
      if (facts.name == sheet) return {facts.sequences.begin(), facts.sequences.end()};
    }
    return {};
  }

  void problem(std::string text) { problems_.push_back(std::move(text)); }

  void check(const TimelineFacts& facts, const TimelineData& data) {
    for (auto& p : engine::validateTimeline(data, facts.name)) problem(std::move(p));
    std::string name(facts.name);
    // The step is compared without a tolerance: it has to be the very double that the division
    // gives, so a step rounded to a few decimals is reported.
    if (data.frameRate != kTimelineFrameRate || data.step != 1000.0 / kTimelineFrameRate) {
      problem(name + " does not run at 30 frames per second with step 1000 / 30");
    }
    if (data.frameCount != facts.frameCount) {
      problem(name + " has " + std::to_string(data.frameCount) + " frames, not " +
              std::to_string(facts.frameCount));
    }
    // With allLayers the catalogue describes the whole timeline and the counts must match.
    // Otherwise it describes only the leading layers and the file must have at least one more:
    // with 3 listed, 3 layers are a problem and 4 pass.
    bool layersRight = facts.allLayers ? data.layers.size() == facts.layers.size()
                                       : data.layers.size() > facts.layers.size();
    if (!layersRight) {
      problem(name + " has " + std::to_string(data.layers.size()) + " layers, not " +
              (facts.allLayers ? "" : "more than ") + std::to_string(facts.layers.size()));
    }
    // Both bounds are needed, because a wrong layer count is reported above but does not stop the
    // comparison of the layers that both sides have.
    for (std::size_t i = 0; i < facts.layers.size() && i < data.layers.size(); ++i) {
      checkListedLayer(facts, i, data.layers[i]);
    }
    auto sequences = sheetSequences(facts.sheet);
    // The form rules apply to all layers of the file, including those past the end of the
    // catalogue's list.
    for (std::size_t i = 0; i < data.layers.size(); ++i) {
      for (const auto& [key, k] : data.layers[i].frames) {
        checkForm(keyframeName(name, i, key), k, sequences, facts.sheet);
      }
    }
  }

  void checkListedLayer(const TimelineFacts& facts, std::size_t index, const TimelineLayer& layer) {
    const ListedLayer& listed = facts.layers[index];
    std::string where = layerName(facts.name, index);
    std::size_t count = listed.keyframes.size();
    bool countRight =
        listed.moreKeyframes ? layer.frames.size() > count : layer.frames.size() == count;
    if (!countRight) {
      problem(where + " has " + std::to_string(layer.frames.size()) + " keyframes, not " +
              (listed.moreKeyframes ? "more than " : "") + std::to_string(count));
    }
    // Listed and actual keyframes are paired by position, not by key, so one missing in the middle
    // shifts the rest and can bring a message for each that follows. The number in the message is
    // that position counted from 1, whereas keyframeName prints the key.
    auto k = layer.frames.begin();
    for (std::size_t j = 0; j < count && k != layer.frames.end(); ++j, ++k) {
      const ListedKeyframe& span = listed.keyframes[j];
      const Keyframe& data = k->second;
      // Blank is tested first, so the tween type of a blank keyframe plays no part. A type other
      // than motion counts as none.
      Tween tween = data.blank()                                  ? Tween::blank
                    : data.tweenType == engine::TweenType::motion ? Tween::motion
                                                                  : Tween::none;
      if (data.firstFrame() != span.first || data.lastFrame() != span.last || tween != span.tween) {
        problem(where + " keyframe " + std::to_string(j + 1) + " must span frames " +
                std::to_string(span.first) + " to " + std::to_string(span.last) + " as " +
                (span.tween == Tween::motion ? "motion"
                 : span.tween == Tween::none ? "none"
                                             : "blank"));
      }
    }
    // This covers the whole layer, also keyframes beyond the listed ones: a listed layer may show
    // only its one sequence.
    for (const auto& [key, data] : layer.frames) {
      for (const auto& e : data.elements) {
        if (e.libraryItemName != listed.sequence) {
          problem(keyframeName(facts.name, index, key) + " shows " + e.libraryItemName + ", not " +
                  std::string(listed.sequence));
        }
      }
    }
  }

  void checkForm(const std::string& where, const Keyframe& k,
                 const std::set<std::string_view>& sequences, std::string_view sheet) {
    if (!k.name.empty()) problem(where + " has a frame label");
    // The label rule above holds for blank keyframes too; the rules below are about elements and
    // easing and do not apply to them.
    if (k.blank()) return;
    if (k.elements.size() != 1) problem(where + " shows more than one element");
    if (k.tweenEasing != 0) problem(where + " has a built-in ease strength other than 0");
    if (k.hasCustomEase) {
      const auto& ease = k.customEase;
      // Only the length of position is tested, because equality with it gives the other three
      // curves the same length. The rule also lets checkCurve look at position alone.
      bool fourEqual = ease.position.size() == 4 && ease.rotation == ease.position &&
                       ease.scale == ease.position && ease.color == ease.position;
      if (!fourEqual) problem(where + " must have four equal ease curves of four points");
    }
    for (const auto& e : k.elements) {
      bool plain = e.name.empty() && e.symbolType == engine::SymbolType::movieClip &&
                   e.firstFrame == 1 && e.loop == engine::PlayType::loop;
      if (!plain) problem(where + " has an element that is not a plain movie clip from frame 1");
      if (!sequences.contains(e.libraryItemName)) {
        problem(where + " shows " + e.libraryItemName + ", which is no sequence of " +
                std::string(sheet));
      }
    }
  }

  void checkPin(const PinnedValue& pin) {
    const auto* t = find(pin.timeline);
    if (!t || pin.layer >= static_cast<int>(t->data.layers.size())) return;
    const auto& frames = t->data.layers[pin.layer].frames;
    for (const auto& [key, k] : frames) {
      // A pin with keyframe 0 applies to the whole layer; another value picks out the one keyframe
      // with that key.
      if (pin.keyframe != 0 && key != pin.keyframe) continue;
      // This test has to come before elements[0], which needs at least one element. Only the first
      // element is compared, and checkForm reports keyframes that hold more.
      if (k.blank()) continue;
      double value = fieldOf(k.elements[0], pin.field);
      // A pin of 0.5 accepts 0.5000005 and reports 0.50001.
      if (std::abs(value - pin.value) > 1e-6) {
        std::ostringstream text;
        text << keyframeName(pin.timeline, pin.layer, key) << " has "
             << kFieldNames[static_cast<int>(pin.field)] << " " << value << ", not " << pin.value;
        problem(text.str());
      }
    }
    // The loop stays silent when the named keyframe does not exist, so its absence needs a message
    // of its own.
    if (pin.keyframe != 0 && !frames.contains(pin.keyframe)) {
      problem(keyframeName(pin.timeline, pin.layer, pin.keyframe) + " is missing");
    }
  }

  void checkCurve(const PinnedCurve& pin) {
    const auto* t = find(pin.timeline);
    if (!t || pin.layer >= static_cast<int>(t->data.layers.size())) return;
    const auto& frames = t->data.layers[pin.layer].frames;
    auto k = frames.find(pin.keyframe);
    std::string where = keyframeName(pin.timeline, pin.layer, pin.keyframe);
    engine::EaseCurve expected(pin.points.begin(), pin.points.end());
    // The end test comes first because the two after it dereference k. The points are compared
    // exactly, unlike the values in checkPin.
    if (k == frames.end() || !k->second.hasCustomEase ||
        k->second.customEase.position != expected) {
      problem(where + " must be custom-eased with its catalogue curve");
    }
  }

  // Takes the data by value and returns the changed copy, so the loaded reference stays as it was
  // read for later comparisons. An empty `from` turns the renaming off and gives back a plain
  // copy.
  static TimelineData swapped(TimelineData data, std::string_view from, std::string_view to) {
    for (auto& layer : data.layers) {
      for (auto& [key, k] : layer.frames) {
        for (auto& e : k.elements) {
          if (!from.empty() && e.libraryItemName == from) e.libraryItemName = to;
        }
      }
    }
    return data;
  }

  // The likeness sets how strict the comparison is: the same bytes, the same parsed data after
  // renaming one item, or only the listed keyframes of the first same.layers layers. The facts are
  // those of the copy, so its catalogue entry decides which keyframes are compared.
  void checkSame(const SameData& same) {
    const auto* copy = find(same.timeline);
    const auto* reference = find(same.reference);
    const auto* facts = factsOf(same.timeline);
    if (!copy || !reference || !facts) return;
    std::string text = std::string(same.timeline) + " must ";
    switch (same.likeness) {
      case Likeness::bytes:
        if (copy->bytes != reference->bytes) {
          problem(text + "be a byte copy of " + std::string(same.reference));
        }
        return;
      case Likeness::wholeModule:
        // The renaming is applied to the reference, not the copy. With `from` "run" and `to`
        // "jump", an element showing run in the reference must show jump in the copy, and the rest
        // of the data must already agree.
        if (swapped(reference->data, same.itemFrom, same.itemTo) != copy->data) {
          problem(text + "repeat " + std::string(same.reference) + " with " +
                  std::string(same.itemTo) + " in place of " + std::string(same.itemFrom));
        }
        return;
      case Likeness::listedKeyframes:
        break;
    }
    auto expected = swapped(reference->data, same.itemFrom, same.itemTo);
    for (int i = 0; i < same.layers; ++i) {
      // Ends at the first layer that the facts, the copy or the reference lacks, before any of the
      // three is indexed with i.
      if (i >= static_cast<int>(facts->layers.size()) ||
          i >= static_cast<int>(copy->data.layers.size()) ||
          i >= static_cast<int>(expected.layers.size())) {
        return;
      }
      for (const auto& span : facts->layers[i].keyframes) {
        const auto& mine = copy->data.layers[i].frames;
        const auto& theirs = expected.layers[i].frames;
        // Keyframes are looked up by the first frame of the listed span and compared whole. One
        // that is missing on either side gets the same message as one that differs, and the end
        // tests keep it from being dereferenced.
        auto a = mine.find(span.first);
        auto b = theirs.find(span.first);
        if (a == mine.end() || b == theirs.end() || a->second != b->second) {
          problem(text + "repeat keyframe " + std::to_string(span.first) + " of layer " +
                  std::to_string(i) + " of " + std::string(same.reference));
        }
      }
    }
  }

  // Both are borrowed from the caller and must outlive the checker; messages go straight into the
  // caller's list.
  const Catalogue& catalogue_;
  Problems& problems_;
  std::map<std::string, Loaded> loaded_;
};

}  // namespace

// Adds to the list without clearing it, so a caller can gather the results of several checks in
// one.
void checkTimelines(const std::filesystem::path& folder, const Catalogue& catalogue,
                    Problems& problems) {
  TimelineChecker checker(catalogue, problems);
  checker.load(folder);
  checker.checkAll();
}

}  // namespace artcheck
