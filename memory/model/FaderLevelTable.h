#pragma once
// The console's fader level curves: the level in 0.01 dB of each of the 1024 fader steps,
// step 0 being minus infinity. Fader groups move their members on these curves.

#include "memory/model/LinkRuleHelpers.h"

// Input channels.
LevelTable inputLevelTable();
// Buses, AUX, matrices and stereo.
LevelTable outputLevelTable();
