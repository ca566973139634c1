// The per-frame routines of ST043.BIN's type B character (its sequence-move kind), written once against
// ST043.BIN's addresses for the stages that hold the character at a shift (ST103.BIN's type B, 0x42C
// higher): the command recogniser (GAME.BIN's standard sequences, then the character's own seven), the
// movement check (lane change, attacks, jump, turns, crouch, rise, walk, stand, each by a tail jump into
// its setter), the command check (the completed dashes and the buttons by the held direction), the
// button and sequence checks, the check dispatcher, the motion step (motion modes 26 to 47 through the
// image's case table, the checks again on request) and the action step (the recovery from actions 96
// to 98, then the pending reaction).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_type_b_frame.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S2 = st043::SAVES_060A3A08;  // R14 and PR
const sh2_saves &SQ = st043::SAVES_060A3A7A;  // R14, R13, R12 and PR

// The character's own sequences: slot, then GAME.BIN's command table for it.
constexpr uint32_t SEQUENCES[7][2] = {{8, 0x06092C50u},  {9, 0x06092CFEu},  {10, 0x06092CBCu},
                                      {11, 0x06092CD4u}, {12, 0x06092FC2u}, {13, 0x06092FE0u},
                                      {14, 0x06092CECu}};

constexpr uint32_t SLOT_DONE = 2;      // the completed byte of a sequence slot
constexpr uint32_t REACT_FLOOR = 184;  // the character's own reaction

void movement_stand(sh2_ctx *c);

// The movement check with R14 pushed, R4 the actor, R5 the held pad word and R3 the lane bits.
void movement(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[4], p = c->r[5] & 0xFFFFu;
    if ((p & c->r[3]) != 0) GPOP_JUMP(c, st043::SAVES_060A368C, img(m, st043::F_0609FF40));
    if ((p & 0x0002u) != 0) {
        if ((p & 0x0010u) != 0) GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AE20);
        if ((p & 0x0020u) != 0) GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AE7C);
        GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606ADC4);
    }
    const uint32_t act = rd8(a + act::ACTION), f = rd8(a + act::FACING), low = rd8(a + act::CROUCH);
    if (act != 25 && (p & 0x0010u) != 0) GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AB4E);
    if (act != 17 && low == 0) {
        if (f == 0 && (p & 0x0040u) != 0) {
            wr8(a + act::FACING, 1);
            GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AAAC);
        }
        if (f == 1 && (p & 0x0080u) != 0) {
            wr8(a + act::FACING, 0);
            GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AAAC);
        }
    }
    if (act != 19 && low == 1) {
        if (f == 0 && (p & 0x0040u) != 0) {
            wr8(a + act::FACING, 1);
            GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AAF4);
        }
        if (f == 1 && (p & 0x0080u) != 0) {
            wr8(a + act::FACING, 0);
            GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AAF4);
        }
    }
    if (act != 20 && low == 0 && (p & 0x0020u) != 0) GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AA5C);
    if (act != 21 && low == 1 && (p & 0x0020u) == 0) GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AA84);
    const uint32_t dir = p & 0x00F0u;
    if ((act == 16 || act == 1) && low == 0 && ((f == 0 && dir == 0x0080u) || (f == 1 && dir == 0x0040u)))
        GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AB1C);
    c->r[2] = 0x00F0u;
    movement_stand(c);
}

// The movement check's last test (R14 pushed, R4 the actor, R5 the held pad word, R2 = 0xF0): a walking
// actor with no direction held stands.
void movement_stand(sh2_ctx *c) {
    if (rd8(c->r[4] + act::ACTION) == 22 && (c->r[5] & c->r[2]) == 0)
        GPOP_JUMP(c, st043::SAVES_060A368C, game::F_0606AA00);
    pop_saves(c, st043::SAVES_060A368C);
    RTS(c);
}

// The command check's end: the local and the frame popped, R0 = the result, return.
#define CHECK_END(c, result)                                                                                 \
    do {                                                                                                     \
        (c)->r[15] += 4;                                                                                     \
        pop_saves((c), st043::SAVES_060A383A);                                                               \
        (c)->r[0] = (result);                                                                                \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)

// The command check's call of setter `to` (R4 the actor), then its result 1.
#define CHECK_START(c, to, ret)                                                                              \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        CHECK_END((c), 1u);                                                                                  \
    } while (0)

// A completed sequence slot: the facing (when `face` >= 0), setter `to`, then the slot's completed
// byte cleared; result 1.
#define CHECK_SLOT(c, slot, face, to, ret)                                                                   \
    do {                                                                                                     \
        if ((face) >= 0) wr8((c)->r[14] + act::FACING, (uint8_t)(face));                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        wr8((c)->r[14] + act::COMMANDS + 4u * (slot) + SLOT_DONE, 0);                                        \
        CHECK_END((c), 1u);                                                                                  \
    } while (0)

// ---- The sequence check. Frame R14, R13, R12, PR; R14 = the actor.

void seq_end(sh2_ctx *c) {
    pop_saves(c, SQ);
    RTS(c);
}

// A taken slot: the facing (when `face` >= 0), its setter, then the slot's completed byte cleared.
#define SEQ_TAKE(c, slot, face, to, ret)                                                                     \
    do {                                                                                                     \
        if ((face) >= 0) wr8((c)->r[14] + act::FACING, (uint8_t)(face));                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (to), (ret));                                                                             \
        wr8((c)->r[14] + act::COMMANDS + 4u * (slot) + SLOT_DONE, 0);                                        \
    } while (0)

bool seq_done(uint32_t a, uint32_t slot) {
    return rd8(a + act::COMMANDS + 4u * slot + SLOT_DONE) == 1;
}

// The rows of slots 12, 13, 10, 11 and 14 (on a change of 0x1000): the facing (-1: kept), the setter and
// the return point of its call, in the model's addresses.
struct seq_row {
    uint32_t slot;
    int face;
    uint32_t to, ret;
};
constexpr seq_row SEQ_ROWS[] = {
    {12, 0, st043::F_060A0344, 0x060A3AD8u},  {13, 1, st043::F_060A0344, 0x060A3AEAu},
    {10, 0, st043::F_060A030E, 0x060A3AFCu},  {11, 1, st043::F_060A030E, 0x060A3B0Eu},
    {14, -1, st043::F_060A02D8, 0x060A3B1Eu},
};

// ---- The motion step. Frame R14, PR; R14 = the actor.

// The cases of the mode table by offset from SEQ_CASES, in the model's addresses: each calls its routine
// and returns behind its call (case 156 hands its routine on in R3 to the shared call at 060A3CDC).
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

// After the mode's routine: the checks once more when the re-run flag is 1, then the return.
void motion_end(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A3BB8), img(m, 0x060A3D62u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S2);
    RTS(c);
}

// The check dispatcher's last test (R0 = the flags): the button check on bit 0x08, then the return.
void dispatch_button(sh2_ctx *c, const sh2_reloc *m) {
    if ((c->r[0] & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A3A08), img(m, 0x060A3C0Eu));
    }
    pop_saves(c, S2);
    RTS(c);
}

}  // namespace

// 060A363E (canonical): the command recogniser: GAME.BIN's standard sequences, then the character's
// slots 8 to 14. 060A3642 continues past the pushes of R14 and R13.
SH2_BODY(stg_060A363E, st043::F_060A363E, st043::F_060A3642)
void stg_060A363E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_060A363E)
        push_saves(c, st043::SAVES_060A363E);
    else
        push_saves(c, st043::SAVES_060A363E, 2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x060A364Au));
    c->r[13] = 0;
    while (c->r[13] < 7) {
        c->r[4] = c->r[14];
        c->r[5] = SEQUENCES[c->r[13]][1];
        c->r[6] = SEQUENCES[c->r[13]][0];
        GCALL(c, game::F_0606925C, img(m, 0x060A3656u) + 8u * c->r[13]);
        c->r[13] += 1;
    }
    pop_saves(c, st043::SAVES_060A363E);
    RTS(c);
}

// 060A368C (canonical): the movement check of actor R4. 060A3696 is the check with R14 pushed, the held
// pad word in R5 and the lane bits in R3.
SH2_BODY(stg_060A368C, st043::F_060A368C, st043::F_060A3696)
void stg_060A368C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_060A368C) {
        push_saves(c, st043::SAVES_060A368C);
        c->r[5] = rd16(c->r[4] + act::HELD);
        c->r[3] = 0xA800u;
    }
    movement(c, m);
}

// 060A382C (canonical): the movement check's stand test (R14 pushed, R4 the actor, R5 the held pad word,
// R2 = 0xF0).
SH2_BODY(stg_060A382C, st043::F_060A382C)
void stg_060A382C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    movement_stand(c);
}

// 060A383A (canonical): the command check of actor R4; R0 = 1 when it called a setter.
SH2_BODY(stg_060A383A, st043::F_060A383A)
void stg_060A383A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    stg_type_b_command_check(c, m, false, 8);
}

void stg_type_b_command_check(sh2_ctx *c, const sh2_reloc *m, bool pushed, uint16_t box22) {
    if (!pushed) {
        push_saves(c, st043::SAVES_060A383A);
        c->r[14] = c->r[4];
        c->r[13] = 0;
        c->r[10] = 1;
        c->r[0] = act::HELD;
    } else {
        push_saves(c, st043::SAVES_060A383A, 5);
    }
    c->r[15] -= 4;
    uint32_t a = c->r[14];
    wr16(c->r[15], rd16(a + c->r[0]) & 0x00F0u);
    uint32_t action = rd8(a + act::ACTION);
    const uint32_t slots = a + act::COMMANDS + SLOT_DONE;
    if (action != 23) {
        if (rds8(slots + 8) == 1) CHECK_SLOT(c, 2, 0, img(m, st043::F_0609FE02), img(m, 0x060A3860u));
        if (rds8(slots + 12) == 1) CHECK_SLOT(c, 3, 1, img(m, st043::F_0609FE02), img(m, 0x060A3878u));
        if (action == 24) goto buttons;
    }
    if (rds8(slots + 16) == 1) CHECK_SLOT(c, 4, -1, img(m, st043::F_0609FE34), img(m, 0x060A3890u));
buttons : {
    const uint32_t d = rd16(c->r[15]), n = rd16(a + act::PRESSED);
    if (d == 0) {
        if ((n & 0x0001u) != 0) CHECK_START(c, img(m, st043::F_060A006C), img(m, 0x060A38AAu));
        if ((n & 0x0004u) != 0) CHECK_START(c, img(m, st043::F_0609FFE6), img(m, 0x060A38B6u));
    } else if (d == 0x0080u || d == 0x0040u) {
        if ((n & 0x0001u) != 0) CHECK_START(c, img(m, st043::F_060A009C), img(m, 0x060A38C6u));
        if ((n & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st043::F_060A0016), img(m, 0x060A38D2u));
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFC4u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 4);
            wr16(b + 16, 8);
            wr16(b + 18, 32);
            wr16(b + 20, 0);
            wr16(b + 22, box22);
            c->r[4] = c->r[14];
            c->r[5] = b;
            GCALL(c, game::F_0606E0E0, img(m, 0x060A3912u));
            CHECK_END(c, 1u);
        }
    } else if (d == 0x0020u) {
        if ((n & 0x0001u) != 0) CHECK_START(c, img(m, st043::F_060A006C), img(m, 0x060A3922u));
        if ((n & 0x0004u) != 0) CHECK_START(c, img(m, st043::F_060A00CC), img(m, 0x060A392Eu));
    }
    const uint32_t h = rd16(a + act::HELD);
    if ((h & 0x0020u) != 0) {
        if ((n & 0x0001u) != 0) CHECK_START(c, img(m, st043::F_060A009C), img(m, 0x060A393Eu));
        if ((n & 0x0004u) != 0) CHECK_START(c, img(m, st043::F_060A00FC), img(m, 0x060A394Au));
    }
    if ((int32_t)rds16(a + act::GAUGE) < (int32_t)rds16(a + act::GAUGE_MAX) && (h & 0x0004u) != 0)
        CHECK_START(c, img(m, st043::F_0609FEC6), img(m, 0x060A395Au));
}
    CHECK_END(c, 0u);
}

// 060A3A08 (canonical): the button check of actor R4 (flag bit 3): R0 = 1 when it called a setter.
SH2_BODY(stg_060A3A08, st043::F_060A3A08)
void stg_060A3A08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    const uint32_t n = rd16(c->r[14] + act::PRESSED);
    if ((n & 0x0001u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A0200), img(m, 0x060A3A2Cu));
        c->r[0] = 1;
    } else if ((n & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A01BC), img(m, 0x060A3A4Cu));
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S2);
    RTS(c);
}

// 060A3A7A (canonical): the sequence check of actor R4 (flag bit 2): R0 = 1 when it took a completed
// sequence. 060A3B30 is its result exit: R0 = R12, the frame popped.
SH2_BODY(stg_060A3A7A, st043::F_060A3A7A, st043::F_060A3B30)
void stg_060A3A7A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_060A3B30) {
        c->r[0] = c->r[12];
        return seq_end(c);
    }
    push_saves(c, SQ);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (seq_done(a, 1)) {
        SEQ_TAKE(c, 1, -1, game::F_0606C55E, img(m, 0x060A3A92u));
        c->r[0] = 1;
        return seq_end(c);
    }
    if (seq_done(a, 8) && (rd16(a + act::CHANGED) & 0x0004u) != 0) {
        SEQ_TAKE(c, 8, -1, img(m, st043::F_060A0270), img(m, 0x060A3AAAu));
        c->r[0] = 1;
        return seq_end(c);
    }
    if (seq_done(a, 9)) {
        SEQ_TAKE(c, 9, -1, img(m, st043::F_060A0298), img(m, 0x060A3ABAu));
        c->r[0] = 1;
        return seq_end(c);
    }
    c->r[0] = 0;
    if ((rd16(a + act::CHANGED) & 0x1000u) == 0) return seq_end(c);
    for (const seq_row &r : SEQ_ROWS) {
        if (!seq_done(c->r[14], r.slot)) continue;
        SEQ_TAKE(c, r.slot, r.face, img(m, r.to), img(m, r.ret));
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

// 060A3BB8 (canonical): the check dispatcher of actor R4: movement, sequences, command moves, the
// button check, each while the one before started nothing; none while a reaction is pending.
SH2_BODY(stg_060A3BB8, st043::F_060A3BB8)
void stg_060A3BB8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, S2);
        RTS(c);
        return;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A368C), img(m, 0x060A3BD2u));
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A3A7A), img(m, 0x060A3BE0u));
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S2);
            RTS(c);
            return;
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A383A), img(m, 0x060A3BF2u));
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S2);
            RTS(c);
            return;
        }
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    dispatch_button(c, m);
}

// 060A3C04 (canonical): the check dispatcher's bit-0x08 test (R0 = the flags, R14 the actor, the frame
// pushed): the button check, then the return.
SH2_BODY(stg_060A3C04, st043::F_060A3C04)
void stg_060A3C04(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dispatch_button(c, m);
}

// 060A3C1A (canonical): the motion step of actor R4: modes 26 to 47 by the image's case table (each case
// calls its routine and returns behind its call; case 156 hands its routine on in R3 to the shared call
// at 060A3CDC), GAME.BIN's step for the others, then the checks again on request. 060A3CDC is that call
// of the routine in R3 (R14 = the actor, the frame pushed).
SH2_BODY(stg_060A3C1A, st043::F_060A3C1A, st043::F_060A3CDC)
void stg_060A3C1A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st043::F_060A3CDC) goto call_r3;
    push_saves(c, S2);
    c->r[14] = c->r[4];
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        if (mode - 26u >= 22u) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606943C, img(m, 0x060A3D52u));
            return motion_end(c, m);
        }
        const int16_t off = rds16(img(m, st043::SEQ_MODES) + 2u * (mode - 26u));
        const uint32_t at = img(m, st043::SEQ_CASES) + (uint32_t)(int32_t)off;
        uint32_t fn = 0;
        for (const seq_case &k : CASES)
            if (k.off == off) fn = img(m, k.fn);
        if (fn == 0) {
            GJUMP(c, at);
            return;
        }
        if (off == CASE_R3) {
            c->r[3] = fn;
            goto call_r3;
        }
        c->r[4] = c->r[14];
        GCALL(c, fn, at + 6);
        return motion_end(c, m);
    }
call_r3:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, st043::F_060A3CDC) + 4);
    motion_end(c, m);
}

// 060A3CF2 (canonical): the slot of case 176's call (R4 = R14 = the actor, the frame pushed), then the
// motion step's tail without a routine.
SH2_BODY(stg_060A3CF2, st043::F_060A3CF2)
void stg_060A3CF2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[4] = c->r[14];
    motion_end(c, m);
}

// 060A3D32 (canonical): the slot of case 236's branch to the tail, running on into case 246: its routine
// called from R3, then the tail.
SH2_BODY(stg_060A3D32, st043::F_060A3D32)
void stg_060A3D32(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, st043::F_060A22D4);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A3D3Au));
    motion_end(c, m);
}

// 060A3DBE (canonical): the action step of actor R4: the recovery from actions 96 to 98, then a pending
// reaction (the character's own, or the knock-down when beaten on the floor), else GAME.BIN's reaction
// dispatcher, by a tail jump.
SH2_BODY(stg_060A3DBE, st043::F_060A3DBE)
void stg_060A3DBE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) - 96u < 3u && (int32_t)rd32(a + act::AX) < 0 &&
        (rd16(a + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_0609FE9A), img(m, 0x060A3DE2u));
    }
    a = c->r[14];
    uint32_t to = game::F_06069540;
    const uint32_t r = rd8(a + act::REACTION);
    if (r != 0) {
        if ((int32_t)rds16(a + act::POINTS) < 0 && rd32(a + act::HEIGHT) == rd32(a + act::FLOOR))
            to = img(m, st043::F_0609FEF2);
        else if (r == REACT_FLOOR)
            to = img(m, st043::F_0609FE66);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S2);
    GJUMP(c, to);
}

#undef CHECK_END
#undef CHECK_START
#undef CHECK_SLOT
#undef SEQ_TAKE
