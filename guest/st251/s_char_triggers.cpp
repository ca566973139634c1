// The character's special-move triggers: group B turns the completions of its own recognisers (slots 8
// and 9) into the moves of modes 32 and 33; group A turns the standard slots 2, 3 and 4 and the buttons
// with the held direction into the moves of modes 26, 28 and 31 and GAME.BIN's actions 162 and 170.
// R0 = 1 when a move started. The return points of the calls are chosen inside each trigger but where
// an entry's code places one.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 06099C20, 0609BB62, 0609BBE8: R0 = 0 and the return; 0609BB5A: R12 to R14 popped and the return.
SH2_SAME(0x06099C20, m_0krnl_06016810)
SH2_SAME(0x0609BB5A, demo_0606285C)
SH2_SAME(0x0609BB62, m_0krnl_06016810)
SH2_SAME(0x0609BBE8, m_0krnl_06016810)

namespace {

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2,
                   DONE_4 = act::COMMANDS + 4 * 4 + 2, DONE_8 = act::COMMANDS + 4 * 8 + 2,
                   DONE_9 = act::COMMANDS + 4 * 9 + 2;

bool done(const sh2_ctx *c, uint32_t flag) {
    return rds8(c->r[14] + flag) == 1;
}

void leave_b(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st251::SAVES_0609BB66);
    RTS(c);
}

// Group A's end: the locals dropped, PR and R11 popped, then R12 to R14 by the shared epilogue.
void finish_a(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 8;
    c->pr = pop(c);
    c->r[11] = pop(c);
    demo_0606285C(c);
}

}  // namespace

// 0609BB66: group B of actor R4 (R14, R13, PR pushed, R13 = 0).
// 0609BB8A: the slot-8 move's call delay slot (R4 = R14) without the call: slot 8 cleared, R0 = 1.
// 0609BBBA: slot 9's bit-0 test (R4 = the changed word, T = bit 0 clear).
// 0609BBE6: R14 popped (the return's delay slot), then R0 = 0 and the return.
SH2_INNER(st251_group_b, 0x0609BB66u, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u)
void st251_group_b(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BB8Au: c->r[4] = c->r[14]; goto slot_8_done;
    case 0x0609BBBAu: goto slot_9_bit_0;
    case 0x0609BBE6u:
        c->r[14] = pop(c);
        m_0krnl_06016810(c);
        return;
    default: break;
    }
    push_saves(c, st251::SAVES_0609BB66);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[4] = rd16(c->r[14] + act::HELD) & 0xF0u;
    if (done(c, DONE_8) && c->r[4] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609A38C, 0x0609BB8Cu);
    slot_8_done:
        wr8(c->r[14] + DONE_8, c->r[13]);
        return leave_b(c, 1);
    }
    if (!done(c, DONE_9)) return leave_b(c, 0);
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    if (c->r[4] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609A450, 0x0609BBB2u);
        wr8(c->r[14] + DONE_9, c->r[13]);
        return leave_b(c, 1);
    }
    c->t = (c->r[4] & 0x01u) == 0;
slot_9_bit_0:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609A3FC, 0x0609BBC6u);
        wr8(c->r[14] + DONE_9, c->r[13]);
        return leave_b(c, 1);
    }
    if (c->r[4] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609A3C2, 0x0609BBD8u);
        wr8(c->r[14] + DONE_9, c->r[13]);
        return leave_b(c, 1);
    }
    leave_b(c, 0);
}

// 0609B9DA: group A of actor R4: R14 pushed, then 0609B9DC's pushes (R13, R12, R11, PR) and 8 bytes of
// locals: the held word at +4, its direction bits at +0.
// 0609BA12: the mode-26 move's call delay slot (R4 = R14) without the call: slot 2 cleared, R0 = 1.
// 0609BA80: the button rules (R11 = the direction bits, R5 = the pressed word, R7 = 4, T = no
// direction); 0609BADC: their second half (R4 = pressed & 1, R6 = the held word, R7 = 4).
SH2_INNER(st251_group_a, 0x0609B9DAu, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu)
void st251_group_a(sh2_ctx *c, uint32_t e) {
    uint32_t d = 0;
    switch (e) {
    case 0x0609B9DCu: goto pushes;
    case 0x0609BA12u: c->r[4] = c->r[14]; goto slot_2_done;
    case 0x0609BA80u: goto buttons;
    case 0x0609BADCu: goto low_rules;
    default: break;
    }
    push(c, c->r[14]);
pushes:
    push_saves(c, st251::SAVES_0609B9DA, 1);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr16(c->r[15] + 4, rd16(c->r[14] + act::HELD));
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (done(c, DONE_2)) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609A1CA, 0x0609BA14u);
        slot_2_done:
            wr8(c->r[14] + DONE_2, c->r[13]);
            return finish_a(c, 1);
        }
        if (done(c, DONE_3)) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609A1CA, 0x0609BA30u);
            wr8(c->r[14] + DONE_3, c->r[13]);
            return finish_a(c, 1);
        }
        if (c->r[4] == 24) goto rules;
    }
    if (done(c, DONE_4)) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609A1F8, 0x0609BA4Cu);
        wr8(c->r[14] + DONE_4, c->r[13]);
        return finish_a(c, 1);
    }
rules:
    c->r[7] = 4;
    c->r[11] = rd16(c->r[15]);
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    c->t = c->r[11] == 0;
buttons:
    c->r[4] = c->r[5] & 1u;
    c->r[6] = rd16(c->r[15] + 4);
    c->r[7] = c->r[6] & 4u;
    d = c->r[11];
    if (d == 0 || d == 0x80 || d == 0x40) {
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, 0x0609BAA6u);
            return finish_a(c, 1);
        }
        if (c->r[7] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609A2F8, 0x0609BAC2u);
            wr32(c->r[14] + act::AHEIGHT, c->r[11] == 0 ? 0u : 1u);
            return finish_a(c, 1);
        }
    }
    c->r[7] = 4;
low_rules:
    c->r[7] = c->r[5] & c->r[7];
    d = c->r[11];
    if (d == 0x20) {
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x0609BAF0u);
            return finish_a(c, 1);
        }
        if (c->r[7] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609A364, 0x0609BB02u);
            wr32(c->r[14] + act::AX, 0);
            return finish_a(c, 1);
        }
    }
    if (c->r[6] & 0x20u) {
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x0609BB18u);
            return finish_a(c, 1);
        }
        if (c->r[7] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st251::F_0609A364, 0x0609BB2Au);
            wr32(c->r[14] + act::AX, 1);
            return finish_a(c, 1);
        }
    }
    finish_a(c, 0);
}
