// menuText: the texts of the title menu and its panels, set in one of the
// game's fonts named by its global ("kingCool", "dinMedium", "din").
#pragma once

#include <memory>
#include <optional>

#include "QuarnelLib/QuarnelLib.h"
#include "engine/Color.h"
#include "engine/Text.h"

namespace game {

/// The blue of the panels' labels and captions.
inline constexpr engine::Color kMenuBlue{.r = 68, .g = 121, .b = 131};

/// The options' font names a font global; a text given no colour keeps the default text colour.
std::shared_ptr<engine::Text> menuText(QuarnelLib& lib, TextOptions options,
                                       std::optional<engine::Color> color = std::nullopt);

/// A panel's white title, centred a tenth of the screen down, on a dark ribbon across the
/// screen, so it reads on the light sky.
std::shared_ptr<engine::Text> panelTitle(QuarnelLib& lib,
                                         const std::shared_ptr<engine::Group>& parent,
                                         const std::string& title);

/// The big green title of the pause and results overlays over its black shadow, centred
/// 0.35 of the screen's height above its centre.
void overlayTitle(QuarnelLib& lib, const std::shared_ptr<engine::Group>& parent,
                  const std::string& title);

/// A pale band across the screen, centred at `y`, behind a row of coloured labels.
void labelBand(QuarnelLib& lib, const std::shared_ptr<engine::Group>& parent, double y);

}  // namespace game
