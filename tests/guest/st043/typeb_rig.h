// The type B character's motion tests' set-up: the one copy in tests/guest/stage, which the stages
// holding the character at a shift use too.
#pragma once
#include "guest/st043/st043.h"
#include "st043_rig.h"
#include "stage/type_b_rig.h"
