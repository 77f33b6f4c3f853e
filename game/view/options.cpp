/*
 * Builds the panel once and ties each toggle to a member function. State flows from the registry
 * to the toggles only during construction; after that a flip runs switchMusic() or switchSound(),
 * which writes the registry, acts on the audio channels and saves.
 */
#include "view/options.h"

#include "view/menuText.h"

namespace game {

OptionsPanel::OptionsPanel(const Options& options)
    : lib_(options.lib), loop_(options.loop), group_(lib_.display.newGroup()) {
  const ScreenMetrics& screen = lib_.screen;
  const double row = screen.centerY + 20;
  panelTitle(lib_, group_, "Options");
  labelBand(lib_, group_, row);
  menuText(lib_,
           {.parent = group_,
            .text = "Music",
            .x = screen.centerX + 80,
            .y = row,
            .font = "kingCool",
            .size = 40,
            .key = "cr"},
           kMenuBlue);
  menuText(lib_,
           {.parent = group_,
            .text = "Sfx",
            .x = screen.centerX - 120,
            .y = row,
            .font = "kingCool",
            .size = 40,
            .key = "cr"},
           kMenuBlue);
  // Made before the toggles, so each plate lies behind its toggle. A null image just leaves that
  // plate out.
  auto buttonBack = [&](double x) {
    auto back = lib_.display.newImageRect(
        {.parent = group_, .file = "png_buttonBg.png", .width = 61, .height = 40, .key = "c"});
    if (back) {
      back->x = x;
      back->y = row;
    }
  };
  buttonBack(screen.centerX - 80);
  buttonBack(screen.centerX + 120);

  // One maker serves both toggles: onFlip is a pointer to the member function that gets the
  // toggle's state after a flip.
  auto toggle = [&](const char* variable, double x, auto onFlip) {
    auto made = Toggle::make(
        {.onText = "ON",
         .offText = "OFF",
         .font = lib_.fonts.font("dinMedium").value_or(""),
         .textSize = 20,
         .textColorOn = engine::Color{.r = 0, .g = 0, .b = 0},
         .textColorOff = engine::Color{.r = 0, .g = 0, .b = 0},
         .referencePoint = "c",
         .callback = [this, onFlip](Toggle& flipped) { (this->*onFlip)(flipped.state()); }},
        lib_.display, lib_.engine.stage());
    made->setState(lib_.registry.getVar(variable), false);
    made->x = x;
    // The toggle's text sits on the row on Android and 4 units lower elsewhere, for example at 264
    // for a row of 260.
    made->y = lib_.platform.android ? row : row + 4;
    return made;
  };
  music_ = toggle("music", screen.centerX + 120, &OptionsPanel::switchMusic);
  sound_ = toggle("sfx", screen.centerX - 80, &OptionsPanel::switchSound);
  // The toggles are made without a parent; until they are inserted here they would not move with
  // the panel.
  group_->insert(music_);
  group_->insert(sound_);
  group_->y = screen.screenTop - screen.screenHeight - 40;
}

void OptionsPanel::switchMusic(bool on) {
  engine::Audio& audio = lib_.engine.audio();
  const int channel = lib_.music.currentBackgroundChannel();
  if (on) {
    lib_.registry.setVar({.key = "music", .value = true});
    // While play is paused "volume" keeps its value, and the channel below is set to that, or to 1
    // when it is not a number.
    if (!loop_.getState().isPaused)
      lib_.registry.setVar({.key = "volume", .value = 1.0, .replace = true});
    const auto volume = lib_.registry.getVar("volume").toNumber();
    // This comes before the cross-fade and only for a channel still playing; a stopped one is left
    // to crossFadeBackground().
    if (audio.isPlaying(channel)) audio.setVolume(channel, volume.value_or(1));
    lib_.music.crossFadeBackground();
  } else {
    lib_.registry.setVar({.key = "music", .value = false});
    audio.fadeOut(channel, musicFadeTime);
  }
  lib_.registry.Save();
}

// Switching on only sets the variable and saves; sounds that were stopped do not come back.
void OptionsPanel::switchSound(bool on) {
  lib_.registry.setVar({.key = "sfx", .value = on});
  // What sounds goes quiet at once, the buzzes of the bugs in flight too; music is not touched.
  if (!on)
    for (int channel = engine::kFirstEffectChannel; channel <= engine::kChannelCount; ++channel)
      lib_.engine.audio().stop(channel);
  lib_.registry.Save();
}

}  // namespace game
