// Fighter kind of 0609FAB8: ground control. The held pad word picks at most one ground action, first
// match wins: a depth-line button, button 2 with up or down (42, 44) or alone (40), the jump, the turns
// of posture 0 and 1 (the facing flips as the turn starts), lowering the posture, raising it, walking,
// the low walk, stopping and standing up. Every start is a tail jump with R14 popped in its slot.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0608562A;  // R14

}  // namespace

// 060A0792: R4 = the fighter; R5 = the held word; R6 = held & 0x10, then the facing; R7 = held & 0x20;
// R14 = the action from the jump test on. Inner entries take the registers as the steps before them
// leave them: 060A079E and 060A07B6 branch on T; 060A07A6, 060A07A8 the button tests; 060A07B4 tests
// R6; 060A07B8 starts action 42; 060A07C0 branches on T to action 40 or 44 (R3 loaded at 060A07C4,
// which pops and jumps to R3 as found); 060A07CE the jump test; 060A07E2, the jump's slot, pops R14 and
// goes on to the turns (a second pop at the exit); 060A07E6 the facing's load at R0; 060A07E8 the
// turns of posture 0; 060A07FE branches on T (T set: the 0x80 turn tested again with R6 and R5);
// 060A0800, 060A0804 the turn to facing 1 (R3 as found at 060A0804); 060A0864 branches on T (the
// compare with 19); 060A0866 the turns of posture 1; 060A0874 tests R5 & R3; 060A0880 R0 = R6;
// 060A0884 the turn to facing 0 on R0; 060A088C branches on T; 060A0892 the turn's facing store (R2);
// 060A08A4 lowering on R3 (the posture); 060A08B0, the lowering's slot, pops R14, then R0 = R14 and
// the action-21 return (popping again) or raising; 060A08B8, 060A08BE raising (T as found at
// 060A08BE); 060A08FE the walk on T; 060A0920 the tail from the low walk on (R5, R6, R14 as kept); 060A092C,
// 060A0930, 060A0938, 060A093A the low walk on T; 060A0958 stopping on T; 060A095C pops and jumps to R3 as
// found.
SH2_BODY(eng_060A0792, vs::F_060A0792, vs::F_060A079E, vs::F_060A07A6, vs::F_060A07A8, vs::F_060A07B4,
         vs::F_060A07B6, vs::F_060A07B8, vs::F_060A07C0, vs::F_060A07C4, vs::F_060A07CE, vs::F_060A07E2,
         vs::F_060A07E6, vs::F_060A07E8, vs::F_060A07FE, vs::F_060A0800, vs::F_060A0804, vs::F_060A0864,
         vs::F_060A0866, vs::F_060A0874, vs::F_060A0880, vs::F_060A0884, vs::F_060A088C, vs::F_060A0892,
         vs::F_060A08A4, vs::F_060A08B0, vs::F_060A08B8, vs::F_060A08BE, vs::F_060A08FE, vs::F_060A0920,
         vs::F_060A092C, vs::F_060A0930, vs::F_060A0938, vs::F_060A093A, vs::F_060A0958, vs::F_060A095C)
void eng_060A0792(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A079E) goto e79E;
    if (entry == vs::F_060A07A6) goto e7A6;
    if (entry == vs::F_060A07A8) goto e7A8;
    if (entry == vs::F_060A07B4) goto e7B4;
    if (entry == vs::F_060A07B6) goto e7B6;
    if (entry == vs::F_060A07B8) goto e7B8;
    if (entry == vs::F_060A07C0) goto e7C0;
    if (entry == vs::F_060A07C4) goto e7C4;
    if (entry == vs::F_060A07CE) goto e7CE;
    if (entry == vs::F_060A07E2) {
        c->r[14] = pop(c);
        goto e7E4;
    }
    if (entry == vs::F_060A07E6) goto e7E6;
    if (entry == vs::F_060A07E8) goto e7E8;
    if (entry == vs::F_060A07FE) goto e7FE;
    if (entry == vs::F_060A0800) goto e800;
    if (entry == vs::F_060A0804) goto e804;
    if (entry == vs::F_060A0864) goto e864;
    if (entry == vs::F_060A0866) goto e866;
    if (entry == vs::F_060A0874) goto e874;
    if (entry == vs::F_060A0880) goto e880;
    if (entry == vs::F_060A0884) goto e884;
    if (entry == vs::F_060A088C) goto e88C;
    if (entry == vs::F_060A0892) goto e892;
    if (entry == vs::F_060A08A4) goto e8A4;
    if (entry == vs::F_060A08B0) {
        c->r[14] = pop(c);
        c->r[0] = c->r[14];
        goto e8B2;
    }
    if (entry == vs::F_060A08B8) goto e8B8;
    if (entry == vs::F_060A08BE) goto e8BE;
    if (entry == vs::F_060A08FE) goto e8FE;
    if (entry == vs::F_060A0920) goto e920;
    if (entry == vs::F_060A092C) goto e92C;
    if (entry == vs::F_060A0930) goto e930;
    if (entry == vs::F_060A0938) goto e938;
    if (entry == vs::F_060A093A) goto e93A;
    if (entry == vs::F_060A0958) goto e958;
    if (entry == vs::F_060A095C) goto e95C;
    push_saves(c, S);
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[3] = 0xA800;
    c->t = (c->r[5] & c->r[3]) == 0;
e79E:  // rule 1: a depth-line button
    if (!c->t) {
        c->r[3] = img(m, vs::F_0606D354);
        goto jump3;
    }
e7A6:
    c->r[6] = 16;
e7A8:  // rules 2 to 4: button 2
    c->r[6] &= c->r[5];
    c->r[2] = 2;
    c->t = (c->r[5] & c->r[2]) == 0;
    c->r[7] = c->r[5] & 0x20u;
    if (c->t) goto e7CE;
e7B4:
    c->t = c->r[6] == 0;
e7B6:
    if (!c->t) {
    e7B8:
        c->r[3] = img(m, vs::F_0606BF18);
        goto jump3;
    }
    c->t = c->r[7] == 0;
e7C0:
    if (c->t) {
        c->r[2] = img(m, vs::F_0606BEBC);
        goto jump2;
    }
    c->r[3] = img(m, vs::F_0606BF74);
e7C4:
    goto jump3;
e7CE:  // rule 5: the jump
    c->r[0] = act::ACTION;
    c->r[0] = rd8(c->r[4] + c->r[0]);
    c->t = c->r[0] == 25;
    c->r[14] = c->r[0];
    if (!c->t && c->r[6] != 0) {
        c->r[3] = img(m, vs::F_0606BC46);
        goto jump3;
    }
e7E4:
    c->r[0] = act::FACING;
e7E6:
    c->r[6] = (uint32_t)rds8(c->r[4] + c->r[0]);
e7E8:  // rules 6 and 7: the turns of posture 0
    if (c->r[14] == 17) goto step8;
    c->r[2] = (uint32_t)rds8(c->r[4] + act::CROUCH);
    if (c->r[2] != 0) goto step8;
    if (c->r[6] != 1) {
        if (c->r[6] != 0) goto step8;
        c->r[1] = 0x40;
        c->t = (c->r[5] & c->r[1]) == 0;
        goto e7FE;
    }
turn6:
    c->r[3] = 0x80;
    if (!(c->r[5] & c->r[3])) goto step8;
    c->r[2] = 0;
    wr8(c->r[4] + act::FACING, c->r[2]);
    c->r[3] = img(m, vs::F_0606BBA4);
    goto jump3;
e7FE:
    if (c->t) {
        if (c->r[6] == 1) goto turn6;
        goto step8;
    }
e800:
    c->r[0] = act::FACING;
    c->r[3] = 1;
e804:
    wr8(c->r[4] + c->r[0], c->r[3]);
    c->r[3] = img(m, vs::F_0606BBA4);
    goto jump3;
step8:  // rules 8 and 9: the turns of posture 1
    c->r[0] = c->r[14];
    c->t = c->r[0] == 19;
e864:
    if (c->t) goto not19;
e866:
    c->r[0] = (uint32_t)rds8(c->r[4] + act::CROUCH);
    if (c->r[0] != 1) goto not19;
    if (c->r[6] != 0) {
        c->r[0] = c->r[6];
        goto e884;
    }
    c->r[3] = 0x40;
e874:
    if (c->r[5] & c->r[3]) {
        c->r[0] = act::FACING;
        c->r[2] = 1;
        wr8(c->r[4] + c->r[0], c->r[2]);
        c->r[3] = img(m, vs::F_0606BBEC);
        goto jump3;
    }
e880:
    c->r[0] = c->r[6];
e884:
    if (c->r[0] != 1) goto not19;
    c->r[3] = 0x80;
    c->t = (c->r[5] & c->r[3]) == 0;
e88C:
    if (c->t) goto not19;
    c->r[2] = 0;
    c->r[0] = act::FACING;
e892:
    wr8(c->r[4] + act::FACING, c->r[2]);
    c->r[3] = img(m, vs::F_0606BBEC);
    goto jump3;
not19:
    if (c->r[14] == 20) {
        c->r[0] = 20;
        c->t = false;
        goto e8B8;
    }
    c->r[0] = act::CROUCH;
    c->r[3] = (uint32_t)rds8(c->r[4] + c->r[0]);
e8A4:  // rule 10: lowering; rule 11: action 21 stops here
    if (c->r[3] == 0 && c->r[7] != 0) {
        c->r[3] = img(m, vs::F_0606BB54);
        goto jump3;
    }
    c->r[0] = c->r[14];
e8B2:
    if (c->r[0] == 21) {
        c->r[0] = 21;
        c->t = false;
        c->r[14] = pop(c);
        RTS(c);
    }
e8B8:  // rule 12: raising
    c->r[0] = act::CROUCH;
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
    c->t = c->r[0] == 1;
e8BE:
    if (c->t && c->r[7] == 0) {
        c->r[3] = img(m, vs::F_0606BB7C);
        goto jump3;
    }
    // rules 13 and 14: walking
    if (c->r[14] == 16 || c->r[14] == 1) {
        c->r[2] = (uint32_t)rds8(c->r[4] + act::CROUCH);
        if (c->r[2] == 0) {
            if (c->r[6] == 1) {
                c->r[0] = c->r[5] & 0xF0u;
                c->t = c->r[0] == 0x40;
            e8FE:
                if (c->t) {
                    c->r[2] = img(m, vs::F_0606BC14);
                    goto jump2;
                }
            } else if (c->r[6] == 0) {
                c->r[3] = 0x80;
                c->r[1] = c->r[5] & 0xF0u;
                if (c->r[1] == c->r[3]) {
                    c->r[3] = img(m, vs::F_0606BC14);
                    goto jump3;
                }
            }
        }
    }
e920:  // rule 15: the low walk
    if (c->r[14] != 18) goto step14;
    c->r[0] = (uint32_t)rds8(c->r[4] + act::CROUCH);
    c->t = c->r[0] == 1;
e92C:
    if (!c->t) goto step14;
    c->t = c->r[6] == 0;
e930:
    if (!c->t) goto low_alt;
    c->r[2] = 0xA0;
    c->r[3] = c->r[5] & 0xF0u;
e938:
    c->t = c->r[3] == c->r[2];
e93A:
    if (c->t) goto low_walk;
low_alt:
    if (c->r[6] == 1) {
        c->r[0] = c->r[5] & 0xF0u;
        c->t = c->r[0] == 0x60;
        if (c->t) goto low_walk;
    }
    goto step14;
low_walk:
    c->r[14] = pop(c);
    GJUMP(c, img(m, vs::F_0609FBC2));
step14:  // rule 16: stopping
    if (c->r[14] == 22) {
        c->r[2] = 0xF0;
        c->t = (c->r[5] & c->r[2]) == 0;
    e958:
        if (c->t) {
            c->r[3] = img(m, vs::F_0606BAF8);
        e95C:
            goto jump3;
        }
    }
    // rule 17: standing up from the low walk
    c->t = c->r[14] == 49;
    if (c->t) {
        c->r[0] = c->r[5] & 0xF0u;
        c->t = c->r[0] == 0x20;
        if (c->t) {
            c->r[2] = img(m, vs::F_0606BB2E);
            goto jump2;
        }
    }
    c->r[14] = pop(c);
    RTS(c);
jump2:
    c->r[14] = pop(c);
    GJUMP(c, c->r[2]);
jump3:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
