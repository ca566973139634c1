// The sequence-move kind's per-frame routines: the action step (the air dash from the jumps, the pending
// reactions), the flag-bit checks with the kind's button check and sequence check, and the motion step
// that dispatches motion modes 26 to 47 through the overlay's case table and runs the checks again on
// request.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S2 = st043::SAVES_060A3A08;  // R14 and PR
const sh2_saves &SQ = st043::SAVES_060A3A7A;  // R14, R13, R12 and PR

constexpr uint32_t REACT_FLOOR = 184;  // the kind's own reaction: onto the floor
constexpr uint32_t SEQ_DONE = 2;       // the completed byte of a sequence slot

// ---- The sequence check. Frame R14, R13, R12, PR; R14 = the actor.

void seq_end(sh2_ctx *c) {
    pop_saves(c, SQ);
    RTS(c);
}

// A taken slot: the facing (when `face` >= 0), its starter, then the slot's completed byte cleared.
#define SEQ_TAKE(c, slot, face, to, ret)                                                                     \
    do {                                                                                                     \
        if ((face) >= 0) wr8((c)->r[14] + act::FACING, (uint8_t)(face));                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        wr8((c)->r[14] + act::COMMANDS + 4u * (slot) + SEQ_DONE, 0);                                         \
    } while (0)

bool seq_done(uint32_t a, uint32_t slot) {
    return rd8(a + act::COMMANDS + 4u * slot + SEQ_DONE) == 1;
}

void sequence(sh2_ctx *c) {
    push_saves(c, SQ);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (seq_done(a, 1)) {
        SEQ_TAKE(c, 1, -1, game::F_0606C55E, 0x060A3A92u);
        c->r[0] = 1;
        return seq_end(c);
    }
    if (seq_done(a, 8) && (rd16(a + act::CHANGED) & 0x0004u) != 0) {
        SEQ_TAKE(c, 8, -1, st043::F_060A0270, 0x060A3AAAu);
        c->r[0] = 1;
        return seq_end(c);
    }
    if (seq_done(a, 9)) {
        SEQ_TAKE(c, 9, -1, st043::F_060A0298, 0x060A3ABAu);
        c->r[0] = 1;
        return seq_end(c);
    }
    c->r[0] = 0;
    if ((rd16(a + act::CHANGED) & 0x1000u) == 0) return seq_end(c);
    struct row {
        uint32_t slot;
        int face;
        uint32_t to, ret;
    };
    static constexpr row ROWS[] = {
        {12, 0, st043::F_060A0344, 0x060A3AD8u},  {13, 1, st043::F_060A0344, 0x060A3AEAu},
        {10, 0, st043::F_060A030E, 0x060A3AFCu},  {11, 1, st043::F_060A030E, 0x060A3B0Eu},
        {14, -1, st043::F_060A02D8, 0x060A3B1Eu},
    };
    for (const row &r : ROWS) {
        if (!seq_done(c->r[14], r.slot)) continue;
        SEQ_TAKE(c, r.slot, r.face, r.to, r.ret);
        if (r.slot == 13) {
            // The slot-13 row ends through the common result exit.
            c->r[12] = 1;
            c->r[0] = c->r[12];
            return seq_end(c);
        }
        c->r[0] = 1;
        return seq_end(c);
    }
    c->r[0] = 0;
    seq_end(c);
}

// ---- The motion step. Frame R14, PR; R14 = the actor.

// The cases of the mode table by offset from SEQ_CASES; each calls its routine and returns behind its
// call (case 156 hands its routine on in R3 to the shared call at 060A3CDC).
struct seq_case {
    int16_t off;
    uint32_t fn;
};
constexpr seq_case CASES[] = {
    {46, st043::F_060A03B6},  {56, st043::F_060A0432},  {66, st043::F_060A0568},  {76, st043::F_060A0400},
    {86, st043::F_060A0774},  {96, st043::F_060A084A},  {106, st043::F_060A0958}, {116, st043::F_060A0BAE},
    {126, st043::F_060A0D90}, {136, st043::F_060A0ED6}, {146, st043::F_060A102E}, {156, st043::F_060A1180},
    {166, st043::F_060A135E}, {176, st043::F_060A15B2}, {186, st043::F_060A16C0}, {196, st043::F_060A1910},
    {206, st043::F_060A1BF4}, {216, st043::F_060A1CA4}, {226, st043::F_060A1D9E}, {236, st043::F_060A2066},
    {246, st043::F_060A22D4}, {256, st043::F_060A2500},
};
constexpr int16_t CASE_R3 = 156;
constexpr uint32_t RET_COMMON = 0x060A3D52u, RET_RERUN = 0x060A3D62u;

// After the mode's routine: the checks once more when the re-run flag is 1, then the return.
void motion_end(sh2_ctx *c) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A3BB8, RET_RERUN);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S2);
    RTS(c);
}

// The call of the routine in R3 (the case of 060A1180).
void motion_r3(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], st043::F_060A3CDC + 4);
    motion_end(c);
}

void motion(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    const uint32_t m = rd8(c->r[14] + act::MOTION);
    if (m - 26u >= 22u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, RET_COMMON);
        return motion_end(c);
    }
    const int16_t off = rds16(st043::SEQ_MODES + 2u * (m - 26u));
    const uint32_t at = st043::SEQ_CASES + (uint32_t)(int32_t)off;
    uint32_t fn = 0;
    for (const seq_case &k : CASES)
        if (k.off == off) fn = k.fn;
    if (fn == 0) {
        GJUMP(c, at);
        return;
    }
    if (off == CASE_R3) {
        c->r[3] = fn;
        return motion_r3(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, at + 6);
    motion_end(c);
}

}  // namespace

// 060A3A08: the button check of actor R4 (flag bit 3): R0 = 1 when it called a starter.
SH2_ENTRY void st043_060A3A08(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if ((n & 0x0001u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A0200, 0x060A3A2Cu);
        c->r[0] = 1;
    } else if ((n & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A01BC, 0x060A3A4Cu);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S2);
    RTS(c);
}
// 060A3A7A: the sequence check of actor R4 (flag bit 2): R0 = 1 when it took a completed sequence.
SH2_ENTRY void st043_060A3A7A(sh2_ctx *c) {
    sequence(c);
}
// 060A3B30: the sequence check's result exit: R0 = R12, the frame popped.
SH2_ENTRY void st043_060A3B30(sh2_ctx *c) {
    c->r[0] = c->r[12];
    seq_end(c);
}
// 060A3BB8: the flag-bit checks of actor R4: movement, sequences, attack buttons, the button check,
// each while the one before started nothing; none while a reaction is pending.
SH2_ENTRY void st043_060A3BB8(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, S2);
        RTS(c);
        return;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A368C, 0x060A3BD2u);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A3A7A, 0x060A3BE0u);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S2);
            RTS(c);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A383A, 0x060A3BF2u);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S2);
            RTS(c);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_060A3A08, 0x060A3C04u);
    }
    pop_saves(c, S2);
    RTS(c);
}
// 060A3C1A: the motion step of actor R4.
SH2_ENTRY void st043_060A3C1A(sh2_ctx *c) {
    motion(c);
}
// 060A3CDC: the motion step's call of the routine in R3 (R14 = the actor, the frame pushed), then the
// re-run and the return.
SH2_ENTRY void st043_060A3CDC(sh2_ctx *c) {
    motion_r3(c);
}
// 060A3DBE: the action step of actor R4: the air dash from actions 96-98, then a pending reaction
// (the kind's own or the knock-down when beaten on the floor), else GAME.BIN's reaction dispatcher.
SH2_ENTRY void st043_060A3DBE(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) - 96u < 3u && (int32_t)rd32(a + act::AX) < 0 &&
        (rd16(a + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st043::F_0609FE9A, 0x060A3DE2u);
    }
    a = c->r[14];
    uint32_t to = game::F_06069540;
    const uint32_t r = rd8(a + act::REACTION);
    if (r != 0) {
        if ((int32_t)rds16(a + act::POINTS) < 0 && rd32(a + act::HEIGHT) == rd32(a + act::FLOOR))
            to = st043::F_0609FEF2;
        else if (r == REACT_FLOOR)
            to = st043::F_0609FE66;
    }
    c->r[4] = c->r[14];
    pop_saves(c, S2);
    GJUMP(c, to);
}
