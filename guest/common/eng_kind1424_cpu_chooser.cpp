// Kind 1424 (the type set up by 060A1424) played by the computer: the attack chooser its controller
// runs in state 16 when an opponent is near. After a passed chance test it measures the distances to
// the opponent and, by whether each of the two stands on its floor, the gauge and random draws, writes
// pad words or marks one of the button-sequence slots 8 to 14 as entered; most outcomes end with the
// turn toward the opponent (0606FFF6 through R11).
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060A55E2;  // R14 .. R8, PR

// The done flag of button-sequence slot n.
constexpr uint32_t slot_done(uint32_t n) {
    return 290u + 4u * n;
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

void leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// R14 = the fighter, R13 = the opponent, R12 = dx, R8 = 128.0, R9 = 1, R10 = 4, R11 = the turn;
// locals: +0 dy, +4 the step toward the opponent (0x80 or 0x40), +8 that step + 0x20.
#define LEFT ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X))

// 060A55E2 and its inner entries (the steps they lie in, below). Further points of TVS.BIN's copy (each
// with the routine's registers from the set-up on): 060A56A4 the other-lane rule on T (T = dz above
// 16.0, R4 = the fighter's height); 060A56DA the lane slot's store (R0 = its offset); 060A5724 the same
// lane; 060A57AC slot 8's store (R0 = 322); 060A57C6 the slot-14 draw's absolute value (R0 the random
// number, R4 = 15, R3 the routine); 060A57DA the slot-9 rule; 060A5842 the odd table from 128.0 on T (T
// = dx at least 256.0); 060A58AC the even table's turn and end; 060A58C4 the even table's fourth row (R3
// = 0x1000000); 060A58DC and 060A58E0 its fifth row's press (R1 = L8 at R0 = 418); 060A58EE not both on
// their floors (R0 = 120, R3 = the fighter's floor) and 060A58F4 its first test on T (T = the fighter on
// its floor); 060A5904 the opponent above its floor (R3 = 0x400000); 060A5918 that rule's press of 0x04
// from +420 (R0 = 420); 060A5940 the 0x04 toward the opponent (R1 = 0x400000, R2 = dy); 060A5976 the
// fighter higher up (as from 060A5972); 060A5984 that rule's press of 0x01 from +420 (R0 = 420);
// 060A599A its press of 0x04 from +418; 060A59B0 and 060A59B8 the last rule's floor tests on T (R4 =
// the opponent's height, R5 = the fighter's); 060A59D4 its press of 0x04 and 060A59E4 that press's
// stores.
SH2_BODY(eng_060A55E2, vs::F_060A55E2, vs::F_060A55F8, vs::F_060A5664, vs::F_060A56A2, vs::F_060A585A,
         vs::F_060A58A0, vs::F_060A58C8, vs::F_060A5906, vs::F_060A5938, vs::F_060A594E, vs::F_060A5972,
         vs::F_060A5980, vs::F_060A598A, vs::F_060A59A4, vs::F_060A58D2, vs::F_060A56A4, vs::F_060A56DA,
         vs::F_060A5724, vs::F_060A57AC, vs::F_060A57C6, vs::F_060A57DA, vs::F_060A5842, vs::F_060A58AC,
         vs::F_060A58C4, vs::F_060A58DC, vs::F_060A58E0, vs::F_060A58EE, vs::F_060A58F4, vs::F_060A5904,
         vs::F_060A5918, vs::F_060A5940, vs::F_060A5976, vs::F_060A5984, vs::F_060A599A, vs::F_060A59B0,
         vs::F_060A59B8, vs::F_060A59D4, vs::F_060A59E4)
void eng_060A55E2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A55F8) goto e55f8;
    if (entry == vs::F_060A5664) goto e5664;
    if (entry == vs::F_060A56A2) goto e56a2;
    if (entry == vs::F_060A56A4) goto e56a4;
    if (entry == vs::F_060A56DA) goto e56da;
    if (entry == vs::F_060A5724) goto same_lane;
    if (entry == vs::F_060A57AC) goto e57ac;
    if (entry == vs::F_060A57C6) goto e57c6;
    if (entry == vs::F_060A57DA) goto e57da;
    if (entry == vs::F_060A5842) goto e5842;
    if (entry == vs::F_060A585A) goto e585a;
    if (entry == vs::F_060A58A0) goto e58a0;
    if (entry == vs::F_060A58AC) goto e58ac;
    if (entry == vs::F_060A58C4) goto e58c8;  // R3 = 0x1000000, the bound the fourth row compares with
    if (entry == vs::F_060A58C8) goto e58c8;
    if (entry == vs::F_060A58D2) goto e58d2;
    if (entry == vs::F_060A58DC) goto e58dc;
    if (entry == vs::F_060A58E0) goto e58e0;
    if (entry == vs::F_060A58EE) goto e58ee;
    if (entry == vs::F_060A58F4) goto e58f4;
    if (entry == vs::F_060A5904) {
        c->t = c->r[12] >= c->r[3];
        goto e5906;
    }
    if (entry == vs::F_060A5906) goto e5906;
    if (entry == vs::F_060A5918) goto e5918;
    if (entry == vs::F_060A5938) goto e5938;
    if (entry == vs::F_060A5940) goto e5940;
    if (entry == vs::F_060A594E) goto turn;
    if (entry == vs::F_060A5972) goto e5972;
    if (entry == vs::F_060A5976) goto e5972;  // the rule's first test, run again, changes nothing
    if (entry == vs::F_060A5980) goto e5980;
    if (entry == vs::F_060A5984) goto e5984;
    if (entry == vs::F_060A598A) goto e598a;
    if (entry == vs::F_060A599A) goto e599a;  // the press's zero and offset, loaded again
    if (entry == vs::F_060A59A4) goto e59a4;
    if (entry == vs::F_060A59B0) goto e59b0;
    if (entry == vs::F_060A59B8) goto e59b8;
    if (entry == vs::F_060A59D4) goto e59d4;
    if (entry == vs::F_060A59E4) goto e59e4;  // the press's zero and offset, loaded again
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[3] = img(m, vs::F_06070050);
    // 2: the chance test.
e55f8:
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x060A55FEu));
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    // 3-4: the distances, the step toward the opponent.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x060A5614u));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x060A5620u));
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x060A562Cu));
    c->r[6] = c->r[0];
    wr32(c->r[15] + 4, LEFT ? 0x80u : 0x40u);
    wr32(c->r[15] + 8, LEFT ? 0xA0u : 0x60u);
    c->r[10] = 4;
    // 5: far away on its floor with the gauge below its maximum: hold 4.
    if (PAD_DX_R12 > 0xC00000 && grounded(c->r[14])) {
        c->r[0] = act::GAUGE;
        c->r[2] = rds16(c->r[14] + c->r[0]);
    e5664:
        if ((int32_t)c->r[2] < (int32_t)rds16(c->r[14] + act::GAUGE_MAX)) {
            wr16(c->r[14] + act::HELD, c->r[10]);
            return leave(c);
        }
    }
    // 6
    c->r[8] = 0x800000;
    c->r[9] = 1;
    c->r[11] = img(m, vs::F_0606FFF6);
    c->r[3] = 0x100000;
    c->r[4] = rd32(c->r[14] + act::HEIGHT);
e56a2:
    c->t = (int32_t)c->r[6] > (int32_t)c->r[3];
e56a4:
    if (!c->t) goto same_lane;
    // 8: the opponent in another depth lane.
    c->r[5] = rd32(c->r[14] + act::FLOOR);
    if (c->r[4] != c->r[5]) return leave(c);
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x060A56BCu), img(m, 0x060A56C4u));
        if (c->r[0] == 0) {
            c->r[0] = slot_done(LEFT ? 10 : 11);
            goto e56da;
        }
    }
    if (PAD_DX_R12 >= 0x1000000) return leave(c);
    GRANDOM_MASK_ABS(c, 15u, img(m, 0x060A56F6u), img(m, 0x060A56FEu));
    if (c->r[0] != 0) return leave(c);
    c->r[0] = slot_done(LEFT ? 12 : 13);
e56da:  // the lane slot's flag at +R0 and the changed word's 0x1000
    wr8(c->r[14] + c->r[0], c->r[9]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto turn;

    // 9-10: the same lane, both on their floors.
same_lane:
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto apart;
    if (PAD_DX_R12 > (int32_t)c->r[8]) {
        if (PAD_DX_R12 < 0x1000000) {
            GRANDOM(c, img(m, 0x060A574Cu));
            if ((c->r[0] & 15u) == 0) {
                wr16(c->r[14] + act::HELD, LEFT ? 0x90u : 0x50u);
                return leave(c);
            }
        }
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x060A579Eu), img(m, 0x060A57A6u));
        if (c->r[0] == 0) {
            c->r[0] = slot_done(8);
        e57ac:
            wr8(c->r[14] + c->r[0], c->r[9]);
            wr16(c->r[14] + act::CHANGED, c->r[10]);
            goto turn;
        }
    }
    if (PAD_DX_R12 < 0x400000) {
        GRANDOM(c, img(m, 0x060A57C2u));
        c->r[4] = 15;
        c->r[3] = k0::F_0601BBBC;
    e57c6:  // the absolute value of the draw's low bits through R3
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], img(m, 0x060A57CAu));
        if (c->r[0] == 0) {
            wr8(c->r[14] + slot_done(14), c->r[9]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            goto turn;
        }
    }
e57da:
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x060A57E6u), img(m, 0x060A57EEu));
        if (c->r[0] == 0) {
            wr8(c->r[14] + slot_done(9), c->r[9]);
            goto turn;
        }
    }
    GRANDOM(c, img(m, 0x060A5800u));
    if ((c->r[0] & 1u) == 0) goto even;
    // 11, the odd table.
    if (PAD_DX_R12 < 0x200000) {
        c->r[1] = PAD_DIR_SP4;
        goto press4;
    }
    if (c->r[12] < 0x400000u) {
        c->r[1] = 0;
        goto press4;
    }
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        c->r[1] = 0x20;
        goto press4;
    }
    c->t = c->r[12] >= 0x1000000u;
e5842:
    if (!c->t) {
        c->r[1] = 0;
        goto press1;
    }
    if (c->r[12] >= 0x2000000u) goto apart;
    c->r[1] = PAD_DIR_SP4;
e585a:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[10]);
    goto turn;
    // 11, the even table.
even:
    if (PAD_DX_R12 < 0x200000) {
        c->r[1] = PAD_DIR_SP4;
        goto press4;
    }
    c->t = c->r[12] >= 0x400000u;
e58a0:
    if (!c->t) {
        c->r[1] = 0;
        wr16(c->r[14] + act::HELD, c->r[1]);
        wr16(c->r[14] + act::PRESSED, c->r[10]);
    e58ac:  // the table's own turn, then the end
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, c->r[11], img(m, 0x060A58B2u));
        return leave(c);
    }
    if (PAD_DX_R12 < (int32_t)c->r[8]) {
        c->r[1] = 0x20;
        goto press4;
    }
    c->r[3] = 0x1000000;
e58c8:
    if (PAD_DX_R12 < 0x1000000) {
        // the press toward the opponent with 0x0001 has a turn of its own, through R11
        wr16(c->r[14] + act::HELD, PAD_DIR_SP4);
        wr16(c->r[14] + act::PRESSED, c->r[9]);
    e58d2:
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, c->r[11], img(m, 0x060A58D8u));
        return leave(c);
    }
    if (c->r[12] >= 0x2000000u) goto apart;
e58dc:
    c->r[1] = rd32(c->r[15] + 8);
    c->r[0] = act::HELD;
e58e0:
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[10]);
    goto e58ac;

    // 12: not both on their floors.
apart:
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
e58ee:
    c->t = rd32(c->r[14] + act::HEIGHT) == c->r[3];
e58f4:
    if (c->t && (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR)) {
        c->r[3] = 0x400000;
        c->t = c->r[12] >= c->r[3];
        goto e5906;
    }
fighter_higher:
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)c->r[4]) goto e5972;
e59a4:
    c->r[5] = rd32(c->r[14] + act::HEIGHT);
    c->t = (int32_t)c->r[5] >= (int32_t)rd32(c->r[14] + act::FLOOR);
e59b0:
    if (c->t) return leave(c);
    c->t = (int32_t)c->r[4] >= (int32_t)rd32(c->r[13] + act::FLOOR);
e59b8:
    if (c->t) return leave(c);
    if ((int32_t)c->r[5] <= (int32_t)c->r[4]) return leave(c);
    if (PAD_DX_R12 < (int32_t)c->r[8] && PAD_DY_SP0 < (int32_t)c->r[8]) {
        c->r[1] = 0;
        goto press1;
    }
e59d4:
    if (PAD_DX_R12 >= 0x1000000) return leave(c);
    if (PAD_DY_SP0 >= (int32_t)c->r[8]) return leave(c);
e59e4:
    c->r[1] = 0;
    goto press4;

    // 13: the fighter on its floor, the opponent above its own.
e5906:
    if (!c->t && PAD_DY_SP0 < (int32_t)c->r[8]) {
        c->r[1] = 0;
        wr16(c->r[14] + act::HELD, c->r[1]);
        c->r[0] = act::PRESSED;
    e5918:
        wr16(c->r[14] + c->r[0], c->r[10]);
        goto turn;
    }
    if (PAD_DX_R12 < (int32_t)c->r[8] && PAD_DY_SP0 < (int32_t)c->r[8]) {
        c->r[1] = 0;
        goto press1;
    }
    c->r[3] = 0x1000000;
e5938:
    if (PAD_DX_R12 < (int32_t)c->r[3]) {
        c->r[1] = 0x400000;
        c->r[2] = rd32(c->r[15]);
    e5940:
        if ((int32_t)c->r[2] > (int32_t)c->r[1]) {
            wr16(c->r[14] + act::HELD, PAD_DIR_SP4);
            wr16(c->r[14] + act::PRESSED, c->r[10]);
            goto turn;
        }
    }
    goto fighter_higher;

    // 14: the fighter higher up than the opponent.
e5972:
    if (PAD_DX_R12 < (int32_t)c->r[8] && PAD_DY_SP0 < (int32_t)c->r[8]) {
        c->r[0] = act::HELD;
        c->r[1] = 0;
    e5980:
        wr16(c->r[14] + c->r[0], c->r[1]);
        c->r[0] = act::PRESSED;
    e5984:
        wr16(c->r[14] + c->r[0], c->r[9]);
        goto turn;
    }
e598a:
    if (PAD_DX_R12 < 0x1000000 && PAD_DY_SP0 < (int32_t)c->r[8]) {
    e599a:
        c->r[1] = 0;
        goto press4;
    }
    goto e59a4;

press1:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[9]);
    goto turn;
press4:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[10]);
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x060A59F4u));
    return leave(c);
}

#undef LEFT
