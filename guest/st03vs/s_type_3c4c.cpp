// The flying character type of parameter block 0x06093C4C: its set-up, the same code as other stages'
// copies, held in guest/common. The type's roots, starters and checks are held bodies of guest/common
// (stage_held_type_3c4c*.cpp) under this module's map; its movement check, its motion modes 26 and 28
// and the shared tails stay here.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609BDA4, st03vs_0609BDA4)
