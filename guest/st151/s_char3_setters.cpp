// Character 3's set-up: its parameter block and size, the shared set-up (stage_st151.cpp) that other
// stages hold too. (Its action setters are the shared setters it holds.)
#include "runtime/sh2_unit.h"

// 0609BCDC: character 3's set-up, R4 = the actor: its parameter block and a size of 1.5.
SH2_SAME(0x0609BCDC, st151_0609BCDC)
