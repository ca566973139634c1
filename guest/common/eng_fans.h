// The projectile fans of the character kinds' paid moves: one routine, a row per kind (written once in
// guest/common/eng_fans.cpp). Each module's entry passes its own map and row; the return points are the
// module's own addresses.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct eng_fan_kind {
    uint8_t step, shift;
    bool mirror_sine;  // the sine taken of the angle mirrored by the facing, as the cosine
    uint32_t front, up, accel;
    uint32_t ret[14];  // return points: sine, cosine, records, allocation, five resets, two divisions,
                       // stats, sound, flash
};

void eng_fan(sh2_ctx *c, const sh2_reloc *m, const eng_fan_kind &k);
