// The stage fighter's button handlers: the dash and back-jump requests of the command slots 2 to 4 and
// the button actions by the held direction (with the attack box of action 161), the velocity-keeping
// button actions, and the special commands of slots 8 and 9. Each gives R0 = 1 when it started an action.
//
// Registers of the button actions: R14 = the actor, R13 = 0, R11 = 1, R7 = the held word, R6 (then
// R12) = its direction nibble, R5 = pressed & 0x01, R4 = pressed & 0x04.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A6136: a 4-byte local dropped, PR popped, R0 = 1, return.
SH2_SAME(0x060A6136, vs_060A5098)

void st122_060A6178(sh2_ctx *c);  // R0 = 1, then PR, R13 and R14 popped (leaf.cpp)

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT9 = 326;

enum button_entry : uint32_t {
    E_START = 0x060A5F64u,
    E_REGISTERS = 0x060A5F6Cu,
    E_SLOT3 = 0x060A5F9Eu,
    E_SLOT4 = 0x060A5FBAu,
    E_DIRECTIONS = 0x060A5FD2u,
    E_SIDE_4 = 0x060A603Cu,
    E_BOX_END = 0x060A606Eu,
    E_LOW = 0x060A60A0u,
};

void buttons_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st122::SAVES_060A5F64);
    RTS(c);
}

// The velocity-keeping handler's own exits: R0, the local word dropped, PR popped.
void keep_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

}  // namespace

// 060A5F64: the dash requests and button actions of fighter R4 (R14 and R13 pushed, R0 = 418).
// 060A5F6C: the rest of the frame, the registers, and slot 2's dash.
// 060A5F9E: slot 3's dash (R4 = the action).
// 060A5FBA: slot 4's back jump (R0 = the action).
// 060A5FD2: the button actions by the direction nibble R6.
// 060A603C: button 0x04 (R4) with a horizontal direction: action 161 and its box.
// 060A606E: the box template's end and the box's registration (R4 = R5 = the template).
// 060A60A0: the low actions by the held word R0, else R0 = 0.
SH2_INNER(st122_buttons, 0x060A5F64u, 0x060A5F6Cu, 0x060A5F9Eu, 0x060A5FBAu, 0x060A5FD2u, 0x060A603Cu,
          0x060A606Eu, 0x060A60A0u)
void st122_buttons(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_REGISTERS: goto registers;
    case E_SLOT3: goto slot3;
    case E_SLOT4: goto slot4;
    case E_DIRECTIONS: goto directions;
    case E_SIDE_4: goto side_4;
    case E_BOX_END: goto box_end;
    case E_LOW: goto low;
    default: break;
    }
    push_saves(c, st122::SAVES_060A5F64);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    goto frame_done;
registers:
    push_saves(c, st122::SAVES_060A5F64, 2);
frame_done:
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rds16(c->r[14] + c->r[0]);
    c->r[6] = c->r[7] & 0x00F0u;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) goto slot4_action;
    if (rd8(c->r[14] + SLOT2) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5A72, 0x060A5F92u);
        wr8(c->r[14] + SLOT2, c->r[13]);
        return buttons_leave(c, c->r[11]);
    }
slot3:
    if (rd8(c->r[14] + SLOT3) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5A72, 0x060A5FB0u);
        wr8(c->r[14] + SLOT3, c->r[13]);
        return buttons_leave(c, c->r[11]);
    }
slot4_action:
    c->r[0] = rd8(c->r[14] + act::ACTION);
slot4:
    if (c->r[0] != 24 && rd8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5AA8, 0x060A5FC8u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        return buttons_leave(c, c->r[11]);
    }
    c->r[7] = rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0x00F0u;
directions:
    c->r[12] = c->r[6];
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    if (c->r[12] == 0) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, 0x060A5FE8u);
            return buttons_leave(c, c->r[11]);
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, 0x060A5FF6u);
            return buttons_leave(c, c->r[11]);
        }
        goto low_held;
    }
    if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFA2, 0x060A6034u);
            return buttons_leave(c, c->r[11]);
        }
        goto side_4;
    }
    if (c->r[12] == 0x0020u) {
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x060A6096u);
            return buttons_leave(c, c->r[11]);
        }
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st122::F_060A5B48, 0x060A609Eu);
            return buttons_leave(c, c->r[11]);
        }
    }
    goto low_held;
side_4:
    if (c->r[4] == 0) goto low_held;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF3E, 0x060A6046u);
    c->r[4] = game::BOX_REQUEST;
    c->r[5] = c->r[4];
    c->r[3] = game::F_0606E0E0;
box_end:
    // Entered here the template's earlier fields hold these values already: every field is stored, each
    // with the value the guest gives it.
    wr8(c->r[5] + 4, 0xB8u);
    wr8(c->r[5] + 5, 0x1Au);
    wr16(c->r[5] + 6, 8);
    wr16(c->r[5] + 8, 0xFFE2u);
    wr16(c->r[5] + 10, 0);
    wr16(c->r[5] + 12, 0x20u);
    wr16(c->r[5] + 14, 4);
    wr16(c->r[5] + 16, 8);
    wr16(c->r[5] + 18, 0);
    wr16(c->r[5] + 20, 0);
    wr16(c->r[5] + 22, 0);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A6078u);
    return buttons_leave(c, c->r[11]);
low_held:
    c->r[0] = rds16(c->r[14] + act::HELD);
low:
    if ((c->r[0] & 0x0020u) == 0) return buttons_leave(c, c->r[13]);
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5BB8, 0x060A60B2u);
        return buttons_leave(c, c->r[11]);
    }
    if (c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5BF0, 0x060A60C0u);
        return buttons_leave(c, c->r[11]);
    }
    buttons_leave(c, c->r[13]);
}

// 060A60E8: the velocity-keeping button actions of fighter R4 (the held word in a local word): 178/176
// without 0x0020 held, 179/177 with it, button 0x01 before 0x04. R0 = 1 when one started.
// 060A6104: the choice, R5 = the pressed word, R6 = 4, R7 = pressed & 0x01, T = bit 0x20 of the held
// word clear.
SH2_INNER(st122_keep_buttons, 0x060A60E8u, 0x060A6104u)
void st122_keep_buttons(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A6104u) goto choice;
    push_saves(c, st122::SAVES_060A60E8);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[7] &= c->r[5];
    c->t = (rd16(c->r[15]) & 0x0020u) == 0;
choice:
    if (c->t) {
        if (c->r[7] != 0) {
            GCALL(c, game::F_0606B100, 0x060A6114u);
            return vs_060A5098(c);
        }
        if (c->r[5] & c->r[6]) {
            GCALL(c, game::F_0606B0BC, 0x060A6120u);
            return keep_leave(c, 1);
        }
        return keep_leave(c, 0);
    }
    if (c->r[7] != 0) {
        GCALL(c, game::F_0606B122, 0x060A613Eu);
        return keep_leave(c, 1);
    }
    if (c->r[5] & c->r[6]) {
        GCALL(c, game::F_0606B0DE, 0x060A614Cu);
        return keep_leave(c, 1);
    }
    keep_leave(c, 0);
}

// 060A615A: the special commands of fighter R4: action 216 from slot 8 (facing 0) or slot 9 (facing 1),
// the completed byte cleared, R0 = 1; else R0 = 0.
SH2_ENTRY void st122_060A615A(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A615A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5C2E, 0x060A6172u);
        wr8(c->r[14] + SLOT8, c->r[13]);
        return st122_060A6178(c);
    }
    if (rd8(c->r[14] + SLOT9) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5C2E, 0x060A6192u);
        wr8(c->r[14] + SLOT9, c->r[13]);
        return st122_060A6178(c);
    }
    c->r[0] = 0;
    pop_saves(c, st122::SAVES_060A615A);
    RTS(c);
}
// 060A6178: the special commands' common return, R0 = 1 (a leaf other stages hold too).
SH2_SAME(0x060A6178, st122_060A6178)
