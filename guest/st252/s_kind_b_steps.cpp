// Fighter kind B's per-frame steps: the reaction step (the action-192 input check in front, reaction 184
// the kind's own setter, any other GAME.BIN's dispatcher), the command recognisers (the standard ones,
// then slots 8 to 11 and 14 to 17), the check-flag step (the movement, command, ground and air checks by
// the flag byte, read afresh before each test) and the motion step (the life-point refill and the pose
// copy by the tick counter, the motion mode by a chain of tests, the checks again when asked for), and
// the charged beam's shared return tail. Return points the code does not give are chosen inside each
// routine, one per call site.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

void st03vs_0609C19C(sh2_ctx *c);
void st183_0609C78A(sh2_ctx *c);

// 0609C7EC: motion mode 27 (the straight dive), 0609C846: motion mode 29 (the arc from frame 5): the
// plain bodies other stages have.
SH2_SAME(0x0609C7EC, st03vs_0609C19C)
SH2_SAME(0x0609C846, st183_0609C78A)

namespace {

// The kind's recognisers past the standard ones: slot, sequence table (GAME.BIN data), return point.
struct recogniser {
    uint32_t slot, table, ret;
};
constexpr recogniser RECOGNISERS[] = {
    {8, 0x06092CBCu, 0x0609D0C6u},  {9, 0x06092CD4u, 0x0609D0CEu},  {10, 0x06092CECu, 0x0609D0D6u},
    {11, 0x06092CFEu, 0x0609D0DEu}, {14, 0x06092E96u, 0x0609D0E6u}, {15, 0x06092EAEu, 0x0609D0EEu},
    {16, 0x06092F4Au, 0x0609D0F6u}, {17, 0x06092F68u, 0x0609D0FEu},
};

// The motion routines by mode, tested in this order.
struct motion {
    uint8_t mode;
    uint32_t routine, ret;
};
constexpr motion MOTIONS[] = {
    {17, st252::F_0609C27E, 0x0609D7E8u}, {26, st252::F_0609C618, 0x0609D7F2u},
    {27, st252::F_0609C7EC, 0x0609D7FCu}, {28, st252::F_0609C57C, 0x0609D806u},
    {29, st252::F_0609C846, 0x0609D810u}, {30, st252::F_0609C93C, 0x0609D81Au},
    {31, st252::F_0609C9D4, 0x0609D824u}, {32, st252::F_0609CA78, 0x0609D82Eu},
};

}  // namespace

// 0609D088: the charged beam's shared tail: byte R14 + R0 = R2, the frame timer = R3, its local word
// dropped, MACL, PR and R8 to R14 popped, return.
SH2_ENTRY void st252_0609D088(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::FRAME_TIMER;
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[15] += 4;
    pop_saves(c, st252::SAVES_0609CA78);
    RTS(c);
}

// 0609D0A4: the recognisers of actor R4: the standard slots, then the kind's eight (R13 = the
// recogniser for those calls).
SH2_ENTRY void st252_0609D0A4(sh2_ctx *c) {
    push_saves(c, st252::SAVES_0609D0A4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D0B0u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (const recogniser &k : RECOGNISERS) GCALL_ARGS(c, c->r[13], k.ret, c->r[14], k.table, k.slot);
    pop_saves(c, st252::SAVES_0609D0A4);
    RTS(c);
}

// 0609D72C: the checks of actor R4 by its check flags: none while a reaction is pending (R0 = the
// reaction byte); the movement check (bit 0, its result not tested), the command check (bit 2), the
// ground button check (bit 1) and the air button check (bit 3), stopping at the first that started an
// action (the low byte of R0). Bit 4 selects nothing.
SH2_ENTRY void st252_0609D72C(sh2_ctx *c) {
    push_saves(c, st252::SAVES_0609D72C);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st252::F_0609D138, 0x0609D744u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st252::F_0609D4E2, 0x0609D752u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st252::F_0609D2AE, 0x0609D76Cu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st252::F_0609D45C, 0x0609D780u, c->r[14]);
out:
    pop_saves(c, st252::SAVES_0609D72C);
    RTS(c);
}

// 0609D78E: the motion step of actor R4. While its life points are not negative: one point back on every
// 64th tick up to the maximum, and a pose copy of its sprite on every second tick. Then the motion
// routine of its mode, and the checks once more when the re-run flag is 1 (the flag cleared).
SH2_ENTRY void st252_0609D78E(sh2_ctx *c) {
    push_saves(c, st252::SAVES_0609D72C);
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + act::POINTS) >= 0) {
        c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::TICKS);
        c->r[0] = 64;
        GCALL(c, k0::F_0601B7A4, 0x0609D7A2u);
        if (c->r[0] == 0 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX))
            wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS) + 1u);
        c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::TICKS);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x0609D7BEu);
        if (c->r[0] == 0) {
            const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
            wr32(q + 0, a);
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            for (uint32_t off = 16; off <= 36; off += 4) wr32(q + off, 0);
            wr16(q + 42, rd16(a + act::SCALE));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
            wr16(q + 48, 4);
            wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
            wr8(q + 52, rd8(a + act::ACTION));
            wr8(q + 53, rd8(a + act::FRAME));
            wr8(q + 54, 59);
            wr8(q + 55, rd8(a + act::FACING));
            GCALL_ARGS(c, game::F_060782CC, 0x0609D7DEu, game::SPAWN_REQUEST);
        }
    }
    {
        const uint8_t mode = rd8(c->r[14] + act::MOTION);
        uint32_t routine = game::F_0606943C, ret = 0x0609D838u;
        for (const motion &k : MOTIONS)
            if (k.mode == mode) {
                routine = k.routine, ret = k.ret;
                break;
            }
        GCALL_ARGS(c, routine, ret, c->r[14]);
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st252::F_0609D72C, 0x0609D84Cu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st252::SAVES_0609D72C);
    RTS(c);
}

// 0609D8EC: the reaction of actor R4: from actions 96 to 98 while the X acceleration is negative, newly
// pressed 0x0004 starts action 192; then reaction 184 by the kind's setter, any other by GAME.BIN's
// dispatcher (tail jumps).
SH2_ENTRY void st252_0609D8EC(sh2_ctx *c) {
    push_saves(c, st252::SAVES_0609D72C);
    c->r[14] = c->r[4];
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u))
            GCALL_ARGS(c, game::F_0606B144, 0x0609D91Au, c->r[14]);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st252::SAVES_0609D72C);
    if (c->r[0] == 184) GJUMP(c, st252::F_0609BE86);
    GJUMP(c, game::F_06069540);
}
