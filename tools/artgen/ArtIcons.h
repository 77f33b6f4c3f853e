// HUD, store and menu pictures: item icons, coins, buttons, arrows, badges, signs and the splash
// pieces. They are drawn bold and simple so that they read at small size.
#pragma once

#include <string>

#include "Picture.h"

namespace artgen {

Picture hintArrow();
/// `clearLeft` units at the left stay empty, where the HUD button's count badge shows.
Picture bugBombIcon(double width, double height, int count, double clearLeft = 0);
Picture medkitIcon(double width, double height, int count);
Picture boostIcon(double width, double height);
Picture buyButton();
Picture coin(double size);
Picture defibrillator();
Picture panelArrow(bool up);
Picture multiplierIcon(const std::string& label);
Picture leaderboardIcon(bool trophy);
/// The health meter's frame: a border with a clear window over the bar.
Picture healthBar();
/// The mask of the health meter's bar: a white rectangle over the frame's window, at two pixels
/// a unit.
Picture healthBarMask();
Picture helpIcon();
Picture pauseButton();
Picture shirtIcon();
Picture numberBadge();
Picture bestSign();
Picture splat(int variant);
Picture dirtArrow();
Picture noCircle();
Picture buttonBack();
Picture labelButton(const std::string& label, double width, double height);
Picture star();
Picture maskImage(double width, double height, double corner);
/// A ribbon across the screen behind a panel's white title: deep teal, so white reads on it.
Picture titleRibbon();
/// A pale band across the screen behind a panel's coloured labels, lighter than the sky.
Picture labelBand();
/// Soft shade on the lawn where the title menu's white words stand; it runs off the screen's
/// left and bottom edges.
Picture lawnShade();

}  // namespace artgen
