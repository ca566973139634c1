// Record work that the moves of the stage's characters share: the one copy in guest/common, which the
// held bodies of its type B character use too.
#pragma once
#include "guest/common/stage_st043_moves.h"
