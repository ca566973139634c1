// A module that holds a stage body at a shift, as the shared case tables of held bodies take it: the
// module and the distance from the model's addresses to its own.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct stage_held_at {
    const sh2_module *m;
    uint32_t shift;  // the module's address of a model address a is a + shift
    uint32_t at(uint32_t a) const { return a + shift; }
};
