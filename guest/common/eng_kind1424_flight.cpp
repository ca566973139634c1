// Fighter kind of 060A1424: free flight steered by the pad (motion mode 41). The held pad steers the
// three speeds in steps of 0.375 while they are inside 6.0 (the limit tested before the step), a released
// axis drags back to rest, the fighter moves by the speeds (x in world terms) inside the height ceiling
// and the depth bounds, lands at its ground line, switches between actions 53 (no x speed) and 54, and
// from the air starts the gauge attack on a changed 0x1000 with slot 12 or 13 done, else an attack on
// a newly pressed 0x0001 or 0x0004.
//
// Kind 9FAB8's flight control (060A0440) has the same plan but is other code: steps of 0.25 up to 4.0,
// a local word, the action by four speeds and the slot 2/3 swoops; nothing of it is the same to the byte.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606FE9C;  // R14, R13, R12, PR
constexpr uint32_t STEP_UP = 0x00006000u, STEP_DOWN = 0xFFFFA000u;
constexpr uint32_t LIMIT = 0x00060000u, LIMIT_NEG = 0xFFFA0000u;
constexpr uint32_t DONE12 = act::COMMANDS + 4 * 12 + 2, DONE13 = act::COMMANDS + 4 * 13 + 2;

// A released axis: the speed at `off` one step toward 0 (R4 down, R5 up), cleared when the result has
// no whole part (R6 the rest mask); a negative remainder stays.
void k14_drag(sh2_ctx *c, uint32_t off) {
    c->r[2] = rd32(c->r[14] + off);
    c->r[2] += (int32_t)c->r[2] > 0 ? c->r[4] : c->r[5];
    if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
    wr32(c->r[14] + off, c->r[2]);
}

}  // namespace

// 060A2F40: R4 = the fighter. Inner entries, in the order of the steps: 060A2F48 the second pushes (R14
// the fighter, R3 = the event byte's address as found, R14 and R13 pushed); 060A2F5E the x steering on R0
// = the held word (R4 = -0.375 as found), 060A2F6C its limit test (R2 the speed, R3 the limit), 060A2F76
// the step (R2 + R4), 060A2F7A facing 1 (R12); 060A2F7C the up key (R4 as found); 060A2FAC the y limit
// test (R3 the limit, R4, R5 as found); 060A2FDE the z steering on R2 = the held word and R3 = 0x8000;
// 060A2FC4 the down key on T = (not held) (R4..R6 as found); 060A3010 the z step up (R5); 060A3024
// the x drag on R3 = the x speed (R4..R6 as found); 060A3056 the x drag's step up (R5, R6 the mask); 060A309C
// the z drag and the move; 060A310C the upper depth bound on R4; 060A3158 |x speed|; 060A3164 the test of
// action 54; 060A316A the return to action 53 (the test of 54 passed); 060A3190 the gauge attack's test;
// 060A31A8 its call for slot 12; 060A31B4 slot 13's test; 060A31D6 the pops before the attack on 0x0001 (PR
// popped); 060A31F0 the last pops (R13, R14) and the jump through R3; 060A31FC the last pop (R14) and the
// return.
SH2_BODY(eng_060A2F40, vs::F_060A2F40, vs::F_060A2F48, vs::F_060A2F5E, vs::F_060A2F6C, vs::F_060A2F76,
         vs::F_060A2F7A, vs::F_060A2F7C, vs::F_060A2FAC, vs::F_060A2FDE, vs::F_060A3010, vs::F_060A3056,
         vs::F_060A309C, vs::F_060A310C, vs::F_060A3158, vs::F_060A3164, vs::F_060A3190, vs::F_060A31A8,
         vs::F_060A31B4, vs::F_060A31D6, vs::F_060A31F0, vs::F_060A31FC, vs::F_060A316A, vs::F_060A2FC4,
         vs::F_060A3024)
void eng_060A2F40(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A2F48) {
        push_saves(c, S, 2);
        goto e4C;
    }
    if (entry == vs::F_060A2F5E) goto e5E;
    if (entry == vs::F_060A2F6C) goto e6C;
    if (entry == vs::F_060A2F76) goto e76;
    if (entry == vs::F_060A2F7A) goto e7A;
    if (entry == vs::F_060A2F7C) goto e7C;
    if (entry == vs::F_060A2FAC) goto eAC;
    if (entry == vs::F_060A2FC4) goto eFC4;
    if (entry == vs::F_060A2FDE) goto eDE;
    if (entry == vs::F_060A3010) goto e010;
    if (entry == vs::F_060A3024) goto e024;
    if (entry == vs::F_060A3056) goto e056;
    if (entry == vs::F_060A309C) goto e09C;
    if (entry == vs::F_060A310C) goto e10C;
    if (entry == vs::F_060A3158) goto e158;
    if (entry == vs::F_060A3164) goto e164;
    if (entry == vs::F_060A316A) goto e16A;
    if (entry == vs::F_060A3190) goto e190;
    if (entry == vs::F_060A31A8) goto e1A8;
    if (entry == vs::F_060A31B4) goto e1B4;
    if (entry == vs::F_060A31D6) goto e1D6;
    if (entry == vs::F_060A31F0) goto e1F0;
    if (entry == vs::F_060A31FC) goto e1FC;
    push_saves(c, S, 0);
    c->r[14] = c->r[4];
    c->r[3] = k0::STORY_EVENT;
e4C:
    c->r[6] = 0x20;
    if (rds8(c->r[3]) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    c->r[4] = STEP_DOWN;
    c->r[0] = rd16(c->r[14] + act::HELD);
e5E:  // x steering
    c->r[12] = 1;
    if (!(c->r[0] & 0x0040u)) goto e7C;
    c->r[3] = LIMIT_NEG;
    c->r[2] = rd32(c->r[14] + act::VX);
e6C:
    if ((int32_t)c->r[2] <= (int32_t)c->r[3]) goto e7C;
e76:
    wr32(c->r[14] + act::VX, c->r[2] + c->r[4]);
e7A:
    wr8(c->r[14] + act::FACING, c->r[12]);
e7C:
    c->r[5] = STEP_UP;
    c->r[13] = 0;
    if ((rd16(c->r[14] + act::HELD) & 0x0080u) && (int32_t)rd32(c->r[14] + act::VX) < (int32_t)LIMIT) {
        wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + c->r[5]);
        wr8(c->r[14] + act::FACING, c->r[13]);
    }
    // y steering
    if (!(rd16(c->r[14] + act::HELD) & 0x0010u)) goto yup;
    c->r[3] = LIMIT_NEG;
eAC:
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > (int32_t)c->r[3])
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[4]);
yup:
    c->t = (rd16(c->r[14] + act::HELD) & c->r[6]) == 0;
eFC4:
    if (!c->t && (int32_t)rd32(c->r[14] + act::VHEIGHT) < (int32_t)LIMIT)
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[5]);
    c->r[2] = rd16(c->r[14] + act::HELD);
    c->r[3] = 0x8000;
eDE:  // z steering
    if ((c->r[2] & 0xFFFFu & c->r[3]) && (int32_t)rd32(c->r[14] + act::VDEPTH) > (int32_t)LIMIT_NEG)
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + c->r[4]);
    if (!(rd16(c->r[14] + act::HELD) & 0x0800u) || (int32_t)rd32(c->r[14] + act::VDEPTH) >= (int32_t)LIMIT)
        goto e01E;
e010:
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + c->r[5]);
e01E:
    c->r[6] = 0xFFFF0000u;
    // the drag of each released axis
    if (rd16(c->r[14] + act::HELD) & 0x00C0u) goto ydrag;
    c->r[3] = rd32(c->r[14] + act::VX);
e024:
    if ((int32_t)c->r[3] > 0) {
        k14_drag(c, act::VX);
        goto ydrag;
    }
e056:
    c->r[2] = rd32(c->r[14] + act::VX) + c->r[5];
    if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
    wr32(c->r[14] + act::VX, c->r[2]);
ydrag:
    if (!(rd16(c->r[14] + act::HELD) & 0x0030u)) k14_drag(c, act::VHEIGHT);
e09C:
    if (!(rd16(c->r[14] + act::HELD) & 0x8800u)) k14_drag(c, act::VDEPTH);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + rd32(c->r[14] + act::VDEPTH));
    // the height ceiling, then the depth bounds (low first)
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)0xFE800000u)
        wr32(c->r[14] + act::HEIGHT, 0xFE800000u);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < (int32_t)0xFF000000u) wr32(c->r[14] + act::DEPTH, 0xFF000000u);
    c->r[4] = 0x04000000u;
e10C:
    if ((int32_t)rd32(c->r[14] + act::DEPTH) > (int32_t)c->r[4]) wr32(c->r[14] + act::DEPTH, c->r[4]);
    // the landing
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BDB8));
        return;
    }
e158:  // the action: 54 while the x speed is not 0, else 53
    GABS(c, rd32(c->r[14] + act::VX), img(m, 0x060A315Eu));
    if (c->r[0] == 0) goto e164;
    if (rd8(c->r[14] + act::ACTION) != 53) goto e190;
    GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060A3184u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 54);
    goto e190;
e164:
    if (rd8(c->r[14] + act::ACTION) != 54) goto e190;
e16A:
    GCALL_ARGS(c, img(m, vs::F_0606D6E8), img(m, 0x060A3170u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 53);
e190:  // the gauge attack on a changed 0x1000 with slot 12 (facing 0) or slot 13 (facing 1) done
    if (!(rd16(c->r[14] + act::CHANGED) & 0x1000u)) goto presses;
    if (rds8(c->r[14] + DONE12) != 1) goto e1B4;
    wr8(c->r[14] + act::FACING, c->r[13]);
e1A8:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A19AA), img(m, 0x060A31AEu));
    wr8(c->r[14] + DONE12, c->r[13]);
    pop_saves(c, S);
    RTS(c);
    return;
e1B4:
    if (rds8(c->r[14] + DONE13) != 1) goto presses;
    wr8(c->r[14] + act::FACING, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A19AA), img(m, 0x060A31C0u));
    wr8(c->r[14] + DONE13, c->r[13]);
    pop_saves(c, S);
    RTS(c);
    return;
presses:  // the attacks on a newly pressed button
    if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
        c->pr = pop(c);
    e1D6:
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606D78A);
        GJUMP(c, img(m, vs::F_060A1796));
        return;
    }
    if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
        c->pr = pop(c);
        c->r[12] = pop(c);
        c->r[4] = c->r[14];
        c->r[3] = img(m, vs::F_060A175C);
    e1F0:
        pop_saves(c, vs::SAVES_0609C27E);
        GJUMP(c, c->r[3]);
        return;
    }
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
e1FC:
    c->r[14] = pop(c);
    RTS(c);
}
