// The perspective members run in one of their two register forms (eng_perspective.cpp): a module whose
// copy keeps R1 runs them from rows of its own with `listed` set.
#pragma once
#include "runtime/sh2_unit.h"

// The members by their canonical entries: 060D2008, 060D2054, 060D2092, 060D20D0, 060D20F8, 060D2040.
enum class eng_persp { integer, pixels, same_units, to_1616, divide_1616, inverse };

void eng_perspective(sh2_ctx *c, const sh2_reloc *m, eng_persp entry, bool listed);
