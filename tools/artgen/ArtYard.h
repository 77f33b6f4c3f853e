// The back yard: scenery pieces of the tile strips, the props of the scenery conveyor, the three
// houses and the ground textures of the store.
#pragma once

#include "Picture.h"

namespace artgen {

Picture tree();
Picture blurryTree();
Picture fence();
Picture grassStrip();
Picture tuft(double width, double height, int blades);
Picture sodaCan();
Picture oldShoe();
Picture board();
Picture wrench();
Picture hammer();
Picture crumpledPaper();
Picture mower();
Picture tires();
Picture paddlingPool();
Picture cardboardBox();
Picture couch();
Picture car();
Picture hole();
Picture house(const char* wall, double width, double height, int storeys);
Picture lightDirt();
Picture grassDirt();

}  // namespace artgen
