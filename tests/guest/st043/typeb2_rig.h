// The set-up of the type B character's flight, burst and ring tests: the one copy in tests/guest/stage,
// which the stages holding the character at a shift use too.
#pragma once
#include "guest/st043/st043.h"
#include "st043_rig.h"
#include "stage/type_b_rig2.h"
