// What kind B's motion routines share for the objects they place around the actor: the facing's sign
// s (X - s x d lies d ahead), a signed halfword of the actor, and the five block clears of a new 320-byte
// child (GAME.BIN's clearers on the object, +76, +100, +120 and +196, returning at ret, ret + 8, ...; a
// macro: the calls stay in the routine).
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

inline int32_t kind_b_sign(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
inline int32_t kind_b_s16(uint32_t a, uint32_t o) {
    return (int32_t)rds16(a + o);
}
