// The first stage character's special-command choice, R4 = the actor: the first completed slot of 8 to
// 13 whose button is in the changed pad word starts the slot's action (button 1 before button 4; slots
// 10 to 13 store a facing first; slot 9's charge whatever the buttons), its completed byte is cleared
// and R0 = 1; none, R0 = 0. Frame R14, R13, R12, PR: R14 = the actor, R13 = 0, R12 = 1, R6 = the
// changed bits, R5 = R6 & 1, R4 = R6 & 4. The return points of the calls are chosen inside the routine
// where the entries do not give them.
#include "guest/common/records.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_byte(unsigned slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The completed byte cleared (from R13), R0 = R12, the frame popped.
void served(sh2_ctx *c, uint32_t byte) {
    wr8(c->r[14] + byte, c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, st211::SAVES_0609B84C);
    RTS(c);
}

// The setter of a slot's button with R4 = the actor, after the facing when `facing` >= 0.
bool start(sh2_ctx *c, int facing, uint32_t setter, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, setter, ret);
    return true;
}

}  // namespace

// 0609B8B6 (and 0609B8CA, the same code): slot 10 served: its byte cleared, R4 = R14, R0 = 1.
SH2_ENTRY void st211_0609B8B6(sh2_ctx *c) {
    wr8(c->r[14] + done_byte(10), c->r[13]);
    c->r[4] = c->r[14];
    c->r[0] = c->r[12];
    pop_saves(c, st211::SAVES_0609B84C);
    RTS(c);
}
SH2_SAME(0x0609B8CA, st211_0609B8B6)
// 0609B92A: slot 12 served: the byte at R14 + R0 (R0 = its offset) cleared, R0 = 1.
SH2_SAME(0x0609B92A, st103_060A3F08)

// 0609B84C: the head, its straight-line steps 0609B854 (R14 pushed, R0 = 422, R4 = 4), 0609B858 (R13
// pushed and 0) and 0609B866 (the frame and R5, R6 set; R4 = 4). 0609B884: slot 8's button 4. 0609B898:
// slot 9. 0609B8E8: past slot 11's button 1. 0609B8FE: slot 11 served, R0 = its byte's offset.
// 0609B91A: slot 12's test made (T = completed, R0 = the byte). 0609B94C: slot 13, completed.
SH2_INNER(st211_char_a_specials, st211::F_0609B84C, 0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u,
          0x0609B898u, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B94Cu)
void st211_char_a_specials(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B854u: goto r13;
    case 0x0609B858u: goto r12;
    case 0x0609B866u: goto slots;
    case 0x0609B884u: goto slot8_b4;
    case 0x0609B898u: goto slot9;
    case 0x0609B8E8u: return served(c, done_byte(11));
    case 0x0609B8FEu: goto slot11_done;
    case 0x0609B91Au: goto slot12;
    case 0x0609B94Cu: goto slot13;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::CHANGED;
    c->r[4] = 4;
r13:
    push(c, c->r[13]);
    c->r[13] = 0;
r12:
    push(c, c->r[12]);
    c->r[12] = 1;
    push(c, c->pr);
    c->r[6] = rd16(c->r[14] + c->r[0]);
    c->r[5] = c->r[6] & 1;
    slots:
    c->r[4] &= c->r[6];
    if (rd8(c->r[14] + done_byte(8)) == 1) {
        if (c->r[5]) {
            if (!start(c, -1, st211::F_0609AD0C, 0x0609B880u)) return;
            return served(c, done_byte(8));
        }
        if (c->r[4]) {
        slot8_b4:
            if (!start(c, -1, st211::F_0609ACDA, 0x0609B88Cu)) return;
            return served(c, done_byte(8));
        }
    }
    if (rd8(c->r[14] + done_byte(9)) == 1) {
    slot9:
        if (!start(c, -1, st211::F_0609AE4C, 0x0609B8A0u)) return;
        return served(c, done_byte(9));
    }
    if (rd8(c->r[14] + done_byte(10)) == 1 && (c->r[5] || c->r[4])) {
        const bool b1 = c->r[5] != 0;
        if (!start(c, 0, b1 ? st211::F_0609ADA4 : st211::F_0609AD6C, b1 ? 0x0609B8B6u : 0x0609B8CAu)) return;
        return st211_0609B8B6(c);
    }
    if (rd8(c->r[14] + done_byte(11)) == 1) {
        if (c->r[5]) {
            if (!start(c, 1, st211::F_0609ADA4, 0x0609B8E8u)) return;
            return served(c, done_byte(11));
        }
        if (c->r[4]) {
            if (!start(c, 1, st211::F_0609AD6C, 0x0609B8FAu)) return;
            c->r[0] = done_byte(11);
        slot11_done:
            return served(c, c->r[0]);
        }
    }
    c->r[0] = rd8(c->r[14] + done_byte(12));
    c->t = c->r[0] == 1;
slot12:
    if (c->t && (c->r[5] || c->r[4])) {
        const bool b1 = c->r[5] != 0;
        if (!start(c, 0, b1 ? st211::F_0609AE14 : st211::F_0609ADDC, b1 ? 0x0609B922u : 0x0609B928u)) return;
        c->r[0] = done_byte(12);
        return st103_060A3F08(c);
    }
    if (rd8(c->r[14] + done_byte(13)) == 1) {
    slot13:
        if (c->r[5] || c->r[4]) {
            const bool b1 = c->r[5] != 0;
            if (!start(c, 1, b1 ? st211::F_0609AE14 : st211::F_0609ADDC, b1 ? 0x0609B956u : 0x0609B962u))
                return;
            return served(c, done_byte(13));
        }
    }
    c->r[0] = 0;
    pop_saves(c, st211::SAVES_0609B84C);
    RTS(c);
}
