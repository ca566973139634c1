// What fighter kind 8C20's motion-mode routines share: the multiplier's product of two halfwords and
// the facing sign of a fighter.
#pragma once
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The product of two signed halfwords, as the multiplier forms it.
static inline uint32_t k8c20_mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// 2 x facing - 1 of the fighter a: -1 for facing 0, +1 for facing 1.
static inline uint32_t k8c20_side(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
