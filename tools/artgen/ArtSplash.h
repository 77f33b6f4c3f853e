// The splash pieces of the makers' cards and the launch images.
#pragma once

#include "Picture.h"

namespace artgen {

Picture makerButton();
Picture makerType(double height, bool blurred);
Picture makerLogoBlur();
Picture coMakerCard();
Picture publisherBackground(double width, double height);
Picture publisherLogo();
Picture tumbleKid();
Picture launchImage(double width, double height);

}  // namespace artgen
