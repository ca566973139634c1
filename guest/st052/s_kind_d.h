// Kind D's motion modes: the set-up of a new 320-byte object's blocks, shared by the units of the modes.
#pragma once

#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// The five block clearers of the new object in R`reg`, the return points 8 apart from ret.
#define KD_CLEAR_BLOCKS(c, reg, ret)                                                                         \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[reg]);                                               \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[reg] + 76u);                                    \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[reg] + 100u);                                  \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[reg] + 120u);                                  \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[reg] + 196u);                                  \
    } while (0)
