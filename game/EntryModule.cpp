#include "EntryModule.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Text.h"
#include "events/EventNames.h"

namespace game {

// The platform decides first, so the store flags count only on Android, and Amazon goes before
// Nook if both are set. Off Android, only the exact model "iPad" gets the tablet key.
const engine::Secret& chooseAnalyticsKey(const engine::AnalyticsKeys& keys,
                                         const Platform& platform, const BuildFlags& flags,
                                         std::string_view model) {
  if (!platform.android) return model == "iPad" ? keys.iosTablet : keys.iosPhone;
  if (flags.amazon) return keys.amazon;
  if (flags.nook) return keys.nook;
  return keys.android;
}

engine::Table EntryModule::persistedDefaults() {
  return {
      {"music", true},        {"musicPath", std::string(titleMusic)},
      {"sfx", true},          {"bugBomb", 0},
      {"medkit", 0},          {"boost", 0},
      {"bestScore", 0},       {"defibrillators", 0},
      {"bugsSquashed", 0},    {"coins", 0},
      {"shirt", false},       {"rarudu", 0},
      {"clothing", ""},       {"duplicator", false},
      {"quadralator", false}, {"multiplier", 1},
  };
}

EntryModule::EntryModule(Options options)
    : lib_(options.lib), ledger_(options.ledger), startSteps_(std::move(options.startSteps)) {
  lib_.registry.Defaults(persistedDefaults());
  lib_.fonts.initFont("PFDinTextCompPro-Regular", "din");
  lib_.fonts.initFont("PFDinTextCompPro-Medium", "dinMedium");
  lib_.fonts.initFont("KingCoolKCPro", "kingCool");
  const engine::Settings& settings = lib_.engine.settings();
  lib_.services.Enable("analytics", chooseAnalyticsKey(settings.analyticsKeys, lib_.platform,
                                                       lib_.buildFlags, settings.model));
  // The listener captures this object, so the subscription is kept in a member.
  systemListener_ = lib_.engine.systemEvents().listeners().add(
      [this](const engine::SystemEvent& event) { onSystemEvent(event); });
}

void EntryModule::onSystemEvent(const engine::SystemEvent& event) {
  if (event.type == "applicationStart") start();
  if (event.type == "applicationSuspend") saveOnLeave(true);
  if (event.type == "applicationExit") saveOnLeave(false);
  if (event.type == "applicationResume") resume();
}

void EntryModule::start() {
  lib_.registry.Load();
  // Every save in play names the run's track; one that was the last before a crash must not
  // make the title play it, since the application always opens on the title.
  lib_.registry.setVar({.key = "musicPath", .value = titleMusic, .replace = true});
  keepFileOfUnusableCounts();
  lib_.registry.Save();
  ledger_.init();
  seedInventory();
  countListener_ = ledger_.addEventListener(ledger::inventory, [this](const Event& event) {
    // Coins are saved by the coin multiplier, once it has applied itself to a gain.
    const engine::Value& target = event.get("target");
    if (target.isText() && target.text() != "coins" &&
        std::ranges::find(countedItems, target.text()) != countedItems.end())
      saveCounts();
  });
  for (const auto& step : {startSteps_.loadCoinMultiplier, startSteps_.loadSplash})
    if (step) step();
}

namespace {

/// What is wrong with a stored count; empty when play could have reached it.
std::string countFault(const engine::Value& stored) {
  if (!stored.isNumber()) return "is not a number";
  const double count = stored.number();
  if (!(count >= 0 && count <= EntryModule::mostReachableCount)) return "cannot be right";
  return {};
}

}  // namespace

// A count that is not a number would put text into the ledger and break its arithmetic, and a
// negative or unreachable one can only come from a damaged or edited file, so either starts from
// 0; the file that held it is kept before the start's save writes 0 over it.
void EntryModule::keepFileOfUnusableCounts() {
  for (std::string_view item : countedItems) {
    const std::string key(item);
    const engine::Value stored = lib_.registry.getVar(key);
    const std::string fault = countFault(stored);
    if (fault.empty()) continue;
    lib_.printer.print("The stored count of " + key + " " + fault + " (" + stored.toText() +
                       "); starting from 0.");
    lib_.registry.keepLoadedFileAsDamaged();
    lib_.registry.setVar({.key = key, .value = 0, .replace = true});
  }
}

void EntryModule::seedInventory() {
  for (std::string_view item : countedItems) {
    const std::string key(item);
    const engine::Value stored = lib_.registry.getVar(key);
    // The stored value itself is left as it was; the 0 goes into the ledger, and the registry
    // receives it with the next persistItemCounts().
    ledger_.addToInventory(key, stored.isNumber() ? stored.number() : 0, true);
  }
}

// The reverse of seedInventory(): the ledger's counts replace those in the registry. Nothing is
// written to the file until the registry is saved.
void persistItemCounts(Registry& registry, const GameLedger& ledger) {
  for (std::string_view item : EntryModule::countedItems) {
    const std::string key(item);
    registry.setVar({.key = key, .value = ledger.getInventory(key), .replace = true});
  }
}

void EntryModule::saveCounts() {
  persistItemCounts(lib_.registry, ledger_);
  lib_.registry.Save();
}

void EntryModule::saveOnLeave(bool suspending) {
  if (suspending) {
    rememberedMusicPath_ = lib_.registry.getVar("musicPath");
    lib_.engine.audio().pauseAll();
  }
  lib_.registry.setVar({.key = "musicPath", .value = titleMusic, .replace = true});
  saveCounts();
}

void EntryModule::resume() {
  // Nothing is remembered if no suspend came before. The path is restored in the registry only;
  // the file keeps the title's track until the next save.
  if (rememberedMusicPath_.isSet())
    lib_.registry.setVar({.key = "musicPath", .value = rememberedMusicPath_, .replace = true});
  // The audio paused by saveOnLeave() starts again 100 ms later, not within the event itself.
  lib_.delayedCalls.performWithDelay(
      {.delay = 100}, [this](const engine::TimerEvent&) { lib_.engine.audio().resumeAll(); });
  if (!lib_.platform.android) return;
  // On Android, a text placed far off the screen at (-1000, -1000) is also shown for a moment: it
  // is added after 250 ms, fades over 500 ms and then removes itself.
  lib_.delayedCalls.performWithDelay({.delay = 250}, [this](const engine::TimerEvent&) {
    auto text = std::make_shared<engine::Text>(
        engine::Text::Options{.text = "string", .font = lib_.engine.fonts().get("", 12)});
    text->x = -1000;
    text->y = -1000;
    lib_.engine.stage().insert(text);
    // The callback holds the text weakly, so the tween's callback does not keep it alive, and does
    // nothing if the text has gone by then.
    std::weak_ptr<engine::Text> weak = text;
    lib_.tweens.to(text, {.alpha = 0, .time = 500, .onComplete = [weak] {
                            if (auto shown = weak.lock()) shown->removeSelf();
                          }});
  });
}

}  // namespace game
