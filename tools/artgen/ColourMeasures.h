// How far two colours stand apart, as a reader sees them: the contrast ratio of their
// luminances (text on a background) and their distance in CIE L*a*b* (a shape on what lies
// under it). Alpha is not looked at: both colours are as shown.
#pragma once

#include "Palette.h"

namespace artgen {

/// sRGB relative luminance, from 0 (black) to 1 (white).
double luminance(Color color);
/// From 1 (alike) to 21 (black on white).
double contrastRatio(Color a, Color b);
/// Delta E 1976: under 10 reads as one colour, 25 and more as two.
double colourDistance(Color a, Color b);

}  // namespace artgen
