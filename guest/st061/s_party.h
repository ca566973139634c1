// Record work the stage's event scripts and their actor commands share.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The party's sum: the signed halfwords +254 of actor-table entries 1 and 2 (an empty entry adds
// nothing), cut to 16 bits.
inline int16_t st061_party_sum() {
    uint32_t sum = 0;
    for (uint32_t i = 1; i <= 2; ++i) {
        const uint32_t a = rd32(k0::STORY_ACTORS + 4 * i);
        if (a != 0) sum += rds16(a + act::SCORE);
    }
    return (int16_t)sum;
}
