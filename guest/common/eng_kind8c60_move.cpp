// Fighter kind 8C60: its movement chooser (bit 0x01 of the group mask +273), the common movement
// chooser's decisions in the same order: the depth-line change, the three held-0x0002 guards, the jump,
// the turns standing and low, into and out of the low stance, the walk and the stop. The first case that
// applies pops R14 and tail-calls its starter with R4 = the fighter; else it returns. One body entered at
// the label of each entry: R4 = the fighter, R5 = the held word, R6 = held & 0x10 and then the facing,
// R7 = held & 0x20, R14 = the action (once read), R3 = the starter (or the stance byte +272). Its jump
// through R3 with R14 popped (0609A572) is the shared leaf of that name.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085EC6;  // R14

}  // namespace

SH2_BODY(eng_0609A4EE, vs::F_0609A4EE, vs::F_0609A4FC, vs::F_0609A502, vs::F_0609A506, vs::F_0609A514,
         vs::F_0609A576, vs::F_0609A57C, vs::F_0609A582, vs::F_0609A5B2, vs::F_0609A5B4, vs::F_0609A5D2,
         vs::F_0609A5E8, vs::F_0609A5EE, vs::F_0609A5F8, vs::F_0609A612, vs::F_0609A64C, vs::F_0609A65A,
         vs::F_0609A66C, vs::F_0609A68E, vs::F_0609A69C, vs::F_0609A6A4)
void eng_0609A4EE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609A4FC) goto e4FC;
    if (entry == vs::F_0609A502) goto e502;
    if (entry == vs::F_0609A506) goto e506;
    if (entry == vs::F_0609A514) goto e514;
    if (entry == vs::F_0609A576) goto e576;
    if (entry == vs::F_0609A57C) goto e57C;
    if (entry == vs::F_0609A582) goto e582;
    if (entry == vs::F_0609A5B2) goto e5B2;
    if (entry == vs::F_0609A5B4) goto e5B4;
    if (entry == vs::F_0609A5D2) goto e5D2;
    if (entry == vs::F_0609A5E8) goto e5E8;
    if (entry == vs::F_0609A5EE) goto e5EE;
    if (entry == vs::F_0609A5F8) goto e5F8;
    if (entry == vs::F_0609A612) goto e612;
    if (entry == vs::F_0609A64C) goto e64C;
    if (entry == vs::F_0609A65A) goto e65A;
    if (entry == vs::F_0609A66C) goto e66C;
    if (entry == vs::F_0609A68E) goto e68E;
    if (entry == vs::F_0609A69C) goto e69C;
    if (entry == vs::F_0609A6A4) {
        c->r[15] += 4;
        c->r[14] = pop(c);
        RTS(c);
        return;
    }
    push_saves(c, S);
    c->r[0] = act::HELD;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[3] = 0xA800;
    if (!(c->r[5] & c->r[3])) goto e502;
e4FC:  // 1: the depth-line change
    c->r[14] = pop(c);
    c->r[3] = img(m, vs::F_0606D354);
    GJUMP(c, c->r[3]);
e502:
    c->r[6] = c->r[5] & 0x10u;
e506:  // 2: held 0x0002: guard 42 with 0x10, 44 with 0x20, else 40
    c->r[2] = 2;
    c->r[7] = c->r[5] & 0x20u;
    if (!(c->r[5] & 0x0002u)) goto e57C;
    if (c->r[6] != 0) goto e514;
    if (c->r[7] == 0) goto e576;
    c->r[3] = img(m, vs::F_0606BF74);
jump_r3:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
e514:
    c->r[14] = pop(c);
    c->r[3] = img(m, vs::F_0606BF18);
    GJUMP(c, c->r[3]);
e576:
    c->r[14] = pop(c);
    c->r[2] = img(m, vs::F_0606BEBC);
    GJUMP(c, c->r[2]);
e57C:
    c->r[14] = rds8(c->r[4] + act::ACTION);
    c->r[0] = rd8(c->r[4] + act::ACTION);
e582:
    c->r[14] = c->r[0];
    if (c->r[0] != 25 && (c->r[5] & 0x0010u)) {  // 3: the jump
        c->r[14] = pop(c);
        c->r[3] = img(m, vs::F_0606BC46);
        GJUMP(c, c->r[3]);
    }
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[3] = rds8(c->r[4] + act::CROUCH);
    if (c->r[0] != 17 && c->r[3] == 0) {  // 4: the turn, standing
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            c->r[0] = act::FACING;
            c->r[3] = 1;
            goto e5B2;
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(c->r[4] + act::FACING, 0);
            c->r[2] = 0;
            c->r[14] = pop(c);
            c->r[3] = img(m, vs::F_0606BBA4);
            GJUMP(c, c->r[3]);
        }
    }
    c->r[0] = c->r[14];
    goto e5D2;
e5B2:
    wr8(c->r[4] + c->r[0], c->r[3]);
e5B4:
    c->r[14] = pop(c);
    c->r[3] = img(m, vs::F_0606BBA4);
    GJUMP(c, c->r[3]);
e5D2:  // 5: the turn, low
    c->r[3] = rds8(c->r[4] + act::CROUCH);
    if (c->r[0] != 19 && c->r[3] == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) goto e5E8;
        if (c->r[6] == 1) goto e5F8;
    }
split:  // 6 and 7: into the low stance unless in action 20, out of it unless in action 21
    if (c->r[14] == 20) {
        c->t = c->r[3] == 1;
        goto e64C;
    }
    c->r[0] = act::CROUCH;
    goto e612;
e5E8:
    c->r[0] = act::FACING;
    c->r[2] = 1;
    wr8(c->r[4] + c->r[0], c->r[2]);
e5EE:
    c->r[3] = img(m, vs::F_0606BBEC);
    goto jump_r3;
e5F8:
    if (c->r[5] & 0x80u) {
        wr8(c->r[4] + act::FACING, 0);
        c->r[3] = img(m, vs::F_0606BBEC);
        goto jump_r3;
    }
    c->r[3] = rds8(c->r[4] + act::CROUCH);
    goto split;
e612:
    c->r[3] = rds8(c->r[4] + c->r[0]);
    if (c->r[3] == 0 && c->r[7] != 0) {
        c->r[3] = img(m, vs::F_0606BB54);
        goto jump_r3;
    }
    if (c->r[14] == 21) {
        c->r[0] = 21;
        goto e65A;
    }
    c->t = c->r[3] == 1;
e64C:
    if (c->t && c->r[7] == 0) {
        c->r[3] = img(m, vs::F_0606BB7C);
        goto jump_r3;
    }
    c->r[0] = c->r[14];
e65A:  // 8: the walk from standing or action 1; 9: the stop from the walk
    if ((c->r[0] == 16 || c->r[14] == 1) && rds8(c->r[4] + act::CROUCH) == 0) goto e66C;
stop:
    if (c->r[14] == 22) {
        c->r[2] = 0xF0;
        goto e69C;
    }
    c->r[14] = pop(c);
    RTS(c);
    return;
e66C:
    if (c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40) goto e68E;
    if (c->r[6] == 0 && (c->r[5] & 0xF0u) == 0x80) {
        c->r[14] = pop(c);
        c->r[3] = img(m, vs::F_0606BC14);
        GJUMP(c, c->r[3]);
    }
    goto stop;
e68E:
    c->r[14] = pop(c);
    c->r[2] = img(m, vs::F_0606BC14);
    GJUMP(c, c->r[2]);
e69C:
    if ((c->r[5] & c->r[2]) == 0) {
        c->r[14] = pop(c);
        c->r[3] = img(m, vs::F_0606BAF8);
        GJUMP(c, c->r[3]);
    }
    c->r[14] = pop(c);
    RTS(c);
}
