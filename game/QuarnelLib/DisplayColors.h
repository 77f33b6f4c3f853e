// DisplayColors: fill and text colours given as numbers or hexadecimal text.
//
// Fills read six or more hexadecimal characters (with alpha from the seventh
// and eighth) or exactly three; texts read exactly six or three and take no
// alpha. Text of any other form is not read as a colour and changes nothing.
#pragma once

#include <string_view>

#include "QuarnelLib/HexColor.h"
#include "engine/Shapes.h"
#include "engine/Text.h"

namespace game {

/// False, changing nothing, when the text is no colour.
bool setFillColor(engine::FilledShape& shape, std::string_view hex);
void setFillColor(engine::FilledShape& shape, const Rgba& color);

bool setTextColor(engine::Text& text, std::string_view hex);
/// The colour's alpha is ignored: texts are opaque.
void setTextColor(engine::Text& text, const Rgba& color);

}  // namespace game
