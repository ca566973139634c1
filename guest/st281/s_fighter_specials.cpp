// The fighter kind's special-move selector (check bit 0x04): the first of its six completed button
// sequences (slots 8 to 13) whose buttons in the third pad word +422 are pressed starts its move, the
// facing written first where the row says so; the slot's completed flag is then cleared and R0 = 1. Slot
// 9 fires whatever the buttons (its setter may find the points short). No row: R0 = 0.
#include "guest/common/records.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st103_060A3F08(sh2_ctx *c);  // the flag at R14 + R0 from R13, R0 = 1, the frame popped (leaf.cpp)

namespace {

constexpr uint32_t DONE_8 = 322, DONE_9 = 326, DONE_10 = 330, DONE_11 = 334, DONE_12 = 338, DONE_13 = 342;

enum row_from { FROM_HEAD, FROM_ROW_1_BUTTONS, FROM_ROW_3, FROM_ROW_6_FLAG };

// The return with R0 = `r0`, the frame popped.
void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st281::SAVES_060A1474);
    RTS(c);
}

// The row's setter with R4 = the actor, then its flag cleared (the low byte of R13) and R0 = 1.
void fire(sh2_ctx *c, uint32_t setter, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    wr8(c->r[14] + done, (uint8_t)c->r[13]);
    leave(c, c->r[12]);
}

// A facing row: the facing, then the first button's setter or the second's.
bool facing_row(sh2_ctx *c, uint32_t done, uint8_t facing, uint32_t first, uint32_t second, uint32_t ret) {
    if (rd8(c->r[14] + done) != c->r[12]) return false;
    if (c->r[5] != 0) {
        wr8(c->r[14] + act::FACING, facing);
        fire(c, first, ret, done);
        return true;
    }
    if (c->r[4] != 0) {
        wr8(c->r[14] + act::FACING, facing);
        fire(c, second, ret + 0x0Cu, done);
        return true;
    }
    return false;
}

void rows(sh2_ctx *c, row_from from) {
    switch (from) {
    case FROM_ROW_1_BUTTONS: goto row_1_buttons;
    case FROM_ROW_3: goto row_3;
    case FROM_ROW_6_FLAG: goto row_6_flag;
    default: break;
    }
    push_saves(c, st281::SAVES_060A1474);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    if (rd8(c->r[14] + DONE_8) == c->r[12]) {
        c->r[4] = 4;
    row_1_buttons:
        c->r[4] &= c->r[6];
        c->r[5] = c->r[6] & 1u;
        if (c->r[5] != 0) return fire(c, st281::F_060A0934, 0x060A14A2u, DONE_8);
        if (c->r[4] != 0) return fire(c, st281::F_060A0902, 0x060A14AEu, DONE_8);
    } else {
        c->r[5] = c->r[6] & 1u;
        c->r[4] = c->r[6] & 4u;
    }
    // Row 2: slot 9 whatever the buttons.
    if (rd8(c->r[14] + DONE_9) == c->r[12]) return fire(c, st281::F_060A0A74, 0x060A14C4u, DONE_9);
row_3:
    if (rd8(c->r[14] + DONE_10) == c->r[12]) {
        if (c->r[5] != 0) {
            wr8(c->r[14] + act::FACING, 0);
            return fire(c, st281::F_060A09CC, 0x060A14DEu, DONE_10);
        }
        if (c->r[4] != 0) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st281::F_060A0994, 0x060A14F2u);
            // The shared end at 060A14F6: the flag at R14 + R0 from R13, R0 = 1, the frame popped.
            c->r[0] = DONE_10;
            return st103_060A3F08(c);
        }
    }
    if (facing_row(c, DONE_11, 1, st281::F_060A09CC, st281::F_060A0994, 0x060A1506u)) return;
    if (facing_row(c, DONE_12, 0, st281::F_060A0A3C, st281::F_060A0A04, 0x060A1546u)) return;
    c->r[0] = rd8(c->r[14] + DONE_13);
row_6_flag:
    if (c->r[0] == c->r[12]) {
        if (c->r[5] != 0) {
            wr8(c->r[14] + act::FACING, 1);
            return fire(c, st281::F_060A0A3C, 0x060A157Eu, DONE_13);
        }
        if (c->r[4] != 0) {
            wr8(c->r[14] + act::FACING, 1);
            return fire(c, st281::F_060A0A04, 0x060A158Au, DONE_13);
        }
    }
    leave(c, c->r[13]);
}

}  // namespace

// 060A1474: R4 = the actor (R14, R13, R12 and PR pushed; R14 = the actor, R13 = 0, R12 = 1, R5 = +422 &
// 0x0001, R4 = +422 & 0x0004). 060A1496: row 1 past its flag test (R4 = 4, R6 = +422); 060A14CA: row 3 on;
// 060A1522: row 4's end (+334 = 0, R0 = 1); 060A1570: row 6 with R0 = the byte +342.
SH2_INNER(st281_fighter_specials, 0x060A1474u, 0x060A1496u, 0x060A14CAu, 0x060A1522u, 0x060A1570u)
void st281_fighter_specials(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A1496u: return rows(c, FROM_ROW_1_BUTTONS);
    case 0x060A14CAu: return rows(c, FROM_ROW_3);
    case 0x060A1522u: wr8(c->r[14] + DONE_11, (uint8_t)c->r[13]); return leave(c, c->r[12]);
    case 0x060A1570u: return rows(c, FROM_ROW_6_FLAG);
    default: return rows(c, FROM_HEAD);
    }
}
