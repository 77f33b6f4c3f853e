// The one-shot effects: splats, whoosh, bomb, defibrillator, splash chime and coughs.
#pragma once

#include "Audio.h"

namespace soundgen {

/// variant 1 to 3; each is a different squash, about 350 ms.
Audio splat(int variant);
/// Air rushing past, about 900 ms.
Audio whoosh();
/// A muffled boom followed by the hiss of the gas, about 2600 ms.
Audio bomb();
/// The defibrillator's rising charge whine ending in a ready beep, about 3000 ms.
Audio defibCharge();
/// The defibrillator's discharge: a zap and a thump, about 800 ms.
Audio defibPulse();
/// A bright bell strike, about 2600 ms.
Audio chime();
/// variant 1 to 3: two, three or four coughs, the last ending in a wheeze.
Audio cough(int variant);

}  // namespace soundgen
