/*
 * Runs a tour of the library from the constructor: text first, then delayed calls, a fade and the
 * connectivity call. The moving shapes come later, when the third delayed call runs dropShapes.
 */
#include "QuarnelLib/sampleMain.h"

#include <array>

namespace game {

namespace {

constexpr const char* kSampleText =
    "The utility library lays out paragraphs like this one, word by word.";

}  // namespace

SampleEntryModule::SampleEntryModule(QuarnelLib& lib) : lib_(lib) {
  // The font has to be registered under "flyer" before the paragraph below looks it up, because
  // value() throws when the lookup is empty.
  lib_.fonts.initFont("FlyerLT-BlackCondensed", "flyer");
  paragraph_ = lib_.display.newParagraph(kSampleText, 15,
                                         ParagraphOptions{.size = 20,
                                                          .font = lib_.fonts.font("flyer").value(),
                                                          .lineHeight = 1.4,
                                                          .align = "center",
                                                          .textColor = std::string("ffffff")});
  paragraph_->x = lib_.screen.centerX;
  paragraph_->y = 0.2 * lib_.screen.screenHeight;

  lib_.help("newParagraph");
  lib_.help();

  // The callbacks refer to the library's own printer, not to this local name, so they stay valid
  // after the constructor returns.
  const Printer& printer = lib_.printer;
  lib_.delayedCalls.performWithDelay({.delay = 500}, [&printer](const engine::TimerEvent&) {
    printer.print("Timer 1 activated!");
  });
  lib_.delayedCalls.performWithDelay({.delay = 1000}, [&printer](const engine::TimerEvent&) {
    printer.print("Timer 2 activated!");
  });
  // Placed before the 1500 ms call is made, so it cannot affect that one.
  lib_.delayedCalls.cancelAll();
  DelayedCalls::cancel(nullptr);

  // The callback captures this, so the module must still exist when the call comes.
  lib_.delayedCalls.performWithDelay({.delay = 1500},
                                     [this](const engine::TimerEvent&) { dropShapes(); });

  lib_.methods.fadeIn(lib_.display.newGroup({paragraph_}));

  lib_.executeIfInternet(
      [&printer] { printer.print("Congrats! You have a connection to the internet!"); },
      [&printer] { printer.print("Sorry, you are not connected to the internet."); });
}

void SampleEntryModule::dropShapes() {
  const ScreenMetrics& screen = lib_.screen;
  const Printer& printer = lib_.printer;
  const auto square = lib_.display.newRect({.x = 10, .y = 20, .width = 10, .height = 10});
  // The dot sits 10 inside the right edge: with screenX 0 and a width of 320, x is 310.
  const auto dot = lib_.display.newCircle(
      {.x = screen.screenX + screen.screenWidth - 10, .y = 20, .radius = 5, .key = "tr"});
  lib_.methods.fadeIn(square);
  lib_.methods.fadeIn(dot);
  const std::array<TweenTarget, 2> targets{
      TweenTarget{.object = square, .onComplete = [&printer] { printer.print("transition 1"); }},
      TweenTarget{.object = dot, .onComplete = [&printer] { printer.print("transition 2"); }}};
  // Both shapes share one target height and time. On a screen 480 high they go from 20 to 460.
  lib_.tweens.to(targets,
                 {.tween = {.y = screen.screenHeight - 20, .time = 5000}, .targetSelf = true});
}

}  // namespace game
