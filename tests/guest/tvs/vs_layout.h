// Where TVS.BIN has what VS.BIN has at an address: the code from the character loaders on 0x3D8 higher,
// the variables 0x3D8 higher and, from the display-effect pointer on, 0x3F8 higher; the match services
// below and everything outside both images (the kernel, the tests' records at GT_SCRATCH) where it is.
#pragma once

#include <stdint.h>

#include "harness/guest_fixture.h"

inline uint32_t tvs_from_vs(uint32_t v) {
    if (v >= GT_SCRATCH && v < GT_SCRATCH + 0x4000) return v;
    if (v >= 0x0606367C && v < 0x060E01F8) return v + 0x3D8;
    if (v >= 0x060E01F8 && v < 0x060E265C) return v + 0x3F8;
    return v;
}
