// Fighter kind 060AB744's four input checks, each on the fighter in R4: the movement check (bit 0 of
// +273), the second check (bit 2: the sequences of slots 1, 8 to 11 and 14 to 17), the third (bit 1: the
// dashes of slots 2 to 4 and the attacks by the direction group) and the fourth (bit 3: the guard and the
// air attacks). They do what VS.BIN's type AB36C checks do, at TVS.BIN's own call sites; the movement
// check keeps the action in R14 (the fighter stays in R4) and has a second entry past its depth-line
// test. The second, third and fourth checks call their starter with R4 = the fighter and return R0 = 1
// when they did (the sequence's done flag cleared after the starter returns, even when the gauge refused
// the paid move), else R0 = 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;  // u8 the slot's done flag
}

// ---- Movement check: R5 = the held word H, R14 = the action A, R6 = the facing F (signed), R1 = the
// held direction group d. Every start pops R14 and jumps on with R4 = the fighter and PR as on entry.

const sh2_saves &SM = vs::SAVES_06085EC6;  // R14

void mv_tail(sh2_ctx *c, uint32_t to) {
    pop_saves(c, SM);
    GJUMP(c, to);
}
// A turn towards H's horizontal direction (F = 1 with 0x80 faces 0, F = 0 with 0x40 faces 1), then `to`.
bool mv_turn(sh2_ctx *c, uint32_t to) {
    if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
        wr8(c->r[4] + act::FACING, 0);
    } else if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
        wr8(c->r[4] + act::FACING, 1);
    } else {
        return false;
    }
    mv_tail(c, to);
    return true;
}

void movement(sh2_ctx *c, bool past_depth) {
    if (!past_depth) {
        push_saves(c, SM);
        c->r[0] = act::HELD;
        c->r[5] = rd16(c->r[4] + c->r[0]);
        c->r[3] = 0xA800;
        if (c->r[5] & c->r[3]) return mv_tail(c, tvs::F_0606D72C);
    }
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return mv_tail(c, tvs::F_0606C2F0);
        if (c->r[5] & 0x20u) return mv_tail(c, tvs::F_0606C34C);
        return mv_tail(c, tvs::F_0606C294);
    }
    c->r[0] = act::ACTION;
    c->r[14] = rd8(c->r[4] + c->r[0]);
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) return mv_tail(c, tvs::F_0606C01E);
    c->r[0] = act::FACING;
    c->r[6] = (uint32_t)rds8(c->r[4] + c->r[0]);
    c->r[1] = c->r[5] & 0xF0u;
    const uint32_t flag = (uint32_t)rds8(c->r[4] + act::CROUCH);
    if (c->r[14] != 17) {
        if (flag == 0 && mv_turn(c, tvs::F_0606BF7C)) return;
        if (c->r[14] == 19) goto low;
    }
    if (flag == 1 && mv_turn(c, tvs::F_0606BFC4)) return;
    if (c->r[14] == 20) goto rise;
low:
    if (flag == 0 && (c->r[5] & 0x20u)) return mv_tail(c, tvs::F_0606BF2C);
    if (c->r[14] == 21) goto stop;
rise:
    if (flag == 1 && !(c->r[5] & 0x20u)) return mv_tail(c, tvs::F_0606BF54);
    if ((c->r[14] == 16 || c->r[14] == 1) && flag == 0) {
        if ((c->r[6] == 1 && c->r[1] == 0x40u) || (c->r[6] == 0 && c->r[1] == 0x80u))
            return mv_tail(c, tvs::F_0606BFEC);
    }
stop:
    if (c->r[14] == 22 && c->r[1] == 0) return mv_tail(c, tvs::F_0606BED0);
    pop_saves(c, SM);
    RTS(c);
}

// ---- The checks that call their starters.

const sh2_saves &S2 = vs::SAVES_060ACA3A;  // second check: R14 .. R11, R9, PR; then four longs
const sh2_saves &S3 = vs::SAVES_06086074;  // third check: R14 .. R11, PR; then the direction group

void finish(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}
bool done(const sh2_ctx *c, uint32_t slot) {
    return rds8(c->r[14] + done_of(slot)) == 1;
}
// The starter (R4 = the fighter), then the slot's done flag cleared (`zero` = R13 or 0) and R0 = 1.
void start(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t fn, uint32_t ret, uint32_t slot,
           uint32_t zero) {
    c->r[4] = c->r[14];
    GCALL(c, fn, ret);
    c->r[0] = done_of(slot);
    wr8(c->r[14] + c->r[0], zero);
    finish(c, s, locals, 1);
}
// The starter (R4 = the fighter), then R0 = 1.
void start_plain(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t fn, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, fn, ret);
    finish(c, s, locals, 1);
}

// One row of the second check's sequences: the register holding the slot's done flag, the facing stored
// before the starter, the starter and its return point.
struct seq_row {
    int reg;
    uint32_t slot, facing, starter, ret;
};
constexpr seq_row ONES[] = {{2, 8, 0, tvs::F_060AB8DC, 0x060ACF10u},
                            {9, 9, 1, tvs::F_060AB8DC, 0x060ACF28u},
                            {5, 14, 0, tvs::F_060AB968, 0x060ACF40u},
                            {11, 15, 1, tvs::F_060AB968, 0x060ACF80u}};
constexpr seq_row FOURS[] = {{2, 8, 0, tvs::F_060AB922, 0x060ACF9Cu},
                             {9, 9, 1, tvs::F_060AB922, 0x060ACFB4u},
                             {5, 14, 0, tvs::F_060AB9F8, 0x060ACFCCu},
                             {11, 15, 1, tvs::F_060AB9F8, 0x060ACFE4u}};

}  // namespace

// 060ACA68: the depth-line test, then the rest at 060ACA7C.
SH2_ENTRY void tvs_060ACA68(sh2_ctx *c) {
    movement(c, false);
}
// 060ACA7C: the rest, entered with R14 pushed and R5 = the held word: the guard and crouch actions
// (0x0002), the jump (not from the jump 25), the turn (while +272 is 0, not in the turn 17), the turn of
// action 19 (while +272 is 1), the crouch 20 and its end 21, the walk from 16 or 1 and the stop of the
// walk 22.
SH2_ENTRY void tvs_060ACA7C(sh2_ctx *c) {
    movement(c, true);
}

// 060ACE12: slot 1 (the common move 46), slot 11, slot 10 by the third pad word's 0x0004, 0x0001, 0x0002
// (the relocations), then by 0x0001 and then 0x0004 the first done slot of 8, 9, 14 and 15 with its
// facing, and by 0x1000 slots 16 and 17 (the gauge-paid release). R13 = 0, R12 = 1.
SH2_ENTRY void tvs_060ACE12(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c, 1)) return start(c, S2, 16, tvs::F_0606DA2E, 0x060ACE32u, 1, c->r[13]);
    if (done(c, 11)) return start(c, S2, 16, tvs::F_060ABA40, 0x060ACE6Eu, 11, c->r[13]);
    c->r[0] = act::CHANGED;
    c->r[4] = rd16(c->r[14] + c->r[0]);
    if (done(c, 10)) {
        if (c->r[4] & 0x04u) return start(c, S2, 16, tvs::F_060ABA6E, 0x060ACE98u, 10, c->r[13]);
        if (c->r[4] & 0x01u) return start(c, S2, 16, tvs::F_060ABAB6, 0x060ACEAAu, 10, c->r[13]);
        if (c->r[4] & 0x02u) return start(c, S2, 16, tvs::F_060ABAFA, 0x060ACEBEu, 10, c->r[13]);
    }
    wr32(c->r[15] + 0, c->r[14] + 324);
    wr32(c->r[15] + 4, c->r[14] + 344);
    wr32(c->r[15] + 8, c->r[14] + 348);
    wr32(c->r[15] + 12, c->r[14] + 320);
    c->r[2] = (uint32_t)rds8(c->r[14] + done_of(8));
    c->r[9] = (uint32_t)rds8(c->r[14] + done_of(9));
    c->r[5] = (uint32_t)rds8(c->r[14] + done_of(14));
    c->r[11] = (uint32_t)rds8(c->r[14] + done_of(15));
    {
        const seq_row *rows = nullptr;
        if (c->r[4] & 0x01u)
            rows = ONES;
        else if (c->r[4] & 0x04u)
            rows = FOURS;
        if (rows)
            for (int i = 0; i < 4; ++i) {
                const seq_row &k = rows[i];
                if (c->r[k.reg] != c->r[12]) continue;
                wr8(c->r[14] + act::FACING, k.facing);
                return start(c, S2, 16, k.starter, k.ret, k.slot, c->r[13]);
            }
    }
    if (c->r[4] & 0x1000u) {
        if (done(c, 16)) {
            wr8(c->r[14] + act::FACING, 0);
            return start(c, S2, 16, tvs::F_060ABB78, 0x060AD004u, 16, c->r[13]);
        }
        if (done(c, 17)) {
            wr8(c->r[14] + act::FACING, 1);
            return start(c, S2, 16, tvs::F_060ABB78, 0x060AD01Eu, 17, c->r[13]);
        }
    }
    finish(c, S2, 16, 0);
}

// 060ACBDE: the dashes (slots 2 and 3 with their facing, not in action 23; slot 4 not in action 24), then
// a new 0x0001 before 0x0004 by the direction group d (the stack word): none the common attacks 162 and
// 160, one side the kind's 163 and 161 (161 enters a box), 0x0020 the common 170 and 168; any other group,
// or a group whose buttons are not pressed, the 170 and 168 when the held word (R7) has 0x0020. R13 = 0,
// R11 = 1.
SH2_ENTRY void tvs_060ACBDE(sh2_ctx *c) {
    push_saves(c, S3);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[0] = act::HELD;
    c->r[7] = rd16(c->r[14] + c->r[0]);
    wr16(c->r[15], c->r[7] & 0xF0u);
    c->r[0] = act::ACTION;
    c->r[12] = rd8(c->r[14] + c->r[0]);
    if (c->r[12] != 23) {
        if (done(c, 2)) {
            wr8(c->r[14] + act::FACING, 0);
            return start(c, S3, 4, tvs::F_060AB752, 0x060ACC18u, 2, c->r[13]);
        }
        if (done(c, 3)) {
            wr8(c->r[14] + act::FACING, 1);
            return start(c, S3, 4, tvs::F_060AB752, 0x060ACC52u, 3, c->r[13]);
        }
        if (c->r[12] == 24) goto attacks;
    }
    if (done(c, 4)) return start(c, S3, 4, tvs::F_060AB784, 0x060ACC6Eu, 4, c->r[13]);
attacks:
    c->r[0] = act::PRESSED;
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[2] = rd16(c->r[15]);
    if (c->r[2] == 0) {
        if (c->r[6] & 0x01u) return start_plain(c, S3, 4, tvs::F_0606C440, 0x060ACC96u);
        if (c->r[6] & 0x04u) return start_plain(c, S3, 4, tvs::F_0606C3DC, 0x060ACCA4u);
    } else if (c->r[2] == 0x80u || c->r[2] == 0x40u) {
        if (c->r[6] & 0x01u) return start_plain(c, S3, 4, tvs::F_060AB82C, 0x060ACCC2u);
        if (c->r[6] & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_060AB898, 0x060ACCD0u);
            // The move's attack box: 184/26, the words (0, -48, 0), (32, 16, 8), (32, 0, 0).
            c->r[5] = tvs::BOX_REQUEST;
            const uint32_t B = c->r[5];
            wr8(B + 4, 184);
            wr8(B + 5, 26);
            const int16_t words[9] = {0, -48, 0, 32, 16, 8, 32, 0, 0};
            for (uint32_t i = 0; i < 9; ++i) wr16(B + 6 + 2 * i, (uint16_t)words[i]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606F5B0, 0x060ACD04u);
            return finish(c, S3, 4, 1);
        }
    } else if (c->r[2] == 0x20u) {
        if (c->r[6] & 0x01u) return start_plain(c, S3, 4, tvs::F_0606C528, 0x060ACD18u);
        if (c->r[6] & 0x04u) return start_plain(c, S3, 4, tvs::F_0606C4A4, 0x060ACD56u);
    }
    if (!(c->r[7] & 0x20u)) return finish(c, S3, 4, 0);
    if (c->r[6] & 0x01u) return start_plain(c, S3, 4, tvs::F_0606C528, 0x060ACD6Au);
    if (c->r[6] & 0x04u) return start_plain(c, S3, 4, tvs::F_0606C4A4, 0x060ACD78u);
    finish(c, S3, 4, 0);
}

// 060ACD8C: the held word in the stack word; held 0x0002 the guard 60; else a new 0x0001 before 0x0004:
// with held 0x0020 the kind's 219 and the common 177, without it the common 178 and 176. R0 = 1 when a
// move started.
SH2_ENTRY void tvs_060ACD8C(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_0606E06C;  // PR; then the held word
    uint32_t to, ret;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[4] + c->r[0]);
    wr16(c->r[15], c->r[3]);
    if (c->r[3] & 0x02u) {
        to = tvs::F_0606C3A8;
        ret = 0x060ACDA2u;
    } else {
        c->r[0] = act::PRESSED;
        c->r[2] = rd16(c->r[4] + c->r[0]);
        const bool high = (rd16(c->r[15]) & 0x20u) != 0;
        if (c->r[2] & 0x01u) {
            to = high ? tvs::F_060AB7EA : tvs::F_0606C5D0;
            ret = high ? 0x060ACDCAu : 0x060ACDEEu;
        } else if (c->r[2] & 0x04u) {
            to = high ? tvs::F_0606C5AE : tvs::F_0606C58C;
            ret = high ? 0x060ACDDCu : 0x060ACE00u;
        } else {
            c->r[0] = 0;
            c->r[15] += 4;
            pop_saves(c, S);
            RTS(c);
            return;
        }
    }
    c->r[3] = to;
    GCALL(c, c->r[3], ret);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
