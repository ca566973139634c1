// The computer player's pad: what its decision routines read and write, written once.
//
// A decision routine measures the distances to its opponent into registers and the pad directions
// toward it into words of its stack frame, then presses. The views below name those registers and
// words where a routine reads them: each is the routine's own register or frame word (of the `c` in
// scope), signed where the routine compares signed; the name says what it holds and where (PAD_DX_R12:
// the distance across, in R12; PAD_DIR_SP4: the direction word at R15 + 4). A routine that keeps a
// distance elsewhere uses the view of that place; a view reads the register or word at every use, as
// the guest does.
#pragma once
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// ---- Distances across (x), in height (y), in depth (z) and in height for the standing checks (h)

#define PAD_DX_R11  ((int32_t)c->r[11])
#define PAD_DX_R12  ((int32_t)c->r[12])
#define PAD_DX_R13  ((int32_t)c->r[13])
#define PAD_UDX_R11 (c->r[11])
#define PAD_UDX_R12 (c->r[12])
#define PAD_UDX_R13 (c->r[13])
#define PAD_DY_R8   ((int32_t)c->r[8])
#define PAD_DY_R9   ((int32_t)c->r[9])
#define PAD_DY_R11  ((int32_t)c->r[11])
#define PAD_UDY_R11 (c->r[11])
#define PAD_DY_SP0  ((int32_t)rd32(c->r[15]))
#define PAD_DZ_R9   ((int32_t)c->r[9])
#define PAD_DZ_R10  ((int32_t)c->r[10])
#define PAD_DZ_SP4  ((int32_t)rd32(c->r[15] + 4u))
#define PAD_DH_R8   ((int32_t)c->r[8])
#define PAD_DH_R10  ((int32_t)c->r[10])

// ---- Directions toward the opponent (0x80 or 0x40, + 0x20 for the way down)

#define PAD_DIR_R9    (c->r[9])
#define PAD_DIR_SP0   (rd32(c->r[15]))
#define PAD_DIR_SP4   (rd32(c->r[15] + 4))
#define PAD_DIR_SP8   (rd32(c->r[15] + 8))
#define PAD_DIR16_SP0 (rd16(c->r[15]))

// ---- Pressing

// The fighter in R14 holds `held` and newly presses `pressed`: its pad words, held first.
#define GPAD_PRESS(c, held, pressed)                                                                         \
    do {                                                                                                     \
        wr16((c)->r[14] + act::HELD, (held));                                                                \
        wr16((c)->r[14] + act::PRESSED, (pressed));                                                          \
    } while (0)
// The same, then on to `label`, where the routine goes on after its press.
#define GPAD_PRESS_THEN(c, held, pressed, label)                                                             \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (pressed));                                                                  \
        goto label;                                                                                          \
    } while (0)
// R1 = held, R2 = pressed, then on to `label`: the routine's own press, which writes them.
#define GPAD_PRESS_R1R2(c, held, pressed, label)                                                             \
    do {                                                                                                     \
        (c)->r[1] = (held);                                                                                  \
        (c)->r[2] = (pressed);                                                                               \
        goto label;                                                                                          \
    } while (0)
// R5 = held, R6 = pressed, then on to `label`: the routine's own move, which writes them.
#define GPAD_PRESS_R5R6(c, held, pressed, label)                                                             \
    do {                                                                                                     \
        (c)->r[5] = (held);                                                                                  \
        (c)->r[6] = (pressed);                                                                               \
        goto label;                                                                                          \
    } while (0)
