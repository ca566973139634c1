// Record work and call sequences that the type B character's motion routines share: the one copy in
// guest/common, which the held bodies use too.
#pragma once
#include "guest/common/stage_st043_type_b.h"
