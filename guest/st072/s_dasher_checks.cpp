// The dasher kind's control checks: the ground control check (ST051.BIN's code), the long dash of the
// recogniser slots 8 and 9, the dashes of slots 2 to 4 with the ground attacks, and the attacks that keep
// the velocities. Each of the last three returns R0 = 1 when it started an action, else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C72E, st051_0609A036)    // the ground control check
SH2_SAME(0x0609CB00, m_0krnl_06016810)  // an empty check: R0 = 0

namespace {

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// ---- The command and attack check. Frame R14, R13, R12, R11, PR; R14 = the actor, R13 = 0, R11 = 1,
// R7 = the held word (sign-extended), R12 = its direction bits; from the buttons on R5 = pressed 0x0001
// and R4 = pressed 0x0004.

void command_exit(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st072::SAVES_0609C8C4);
    RTS(c);
}

// A setter of the actor, then R0 = 1.
void command_start(sh2_ctx *c, uint32_t setter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    command_exit(c, c->r[11]);
}

// A dash of slot n with the facing given, its completed byte cleared once the setter returned.
void dash(sh2_ctx *c, uint32_t n, uint32_t facing, uint32_t ret) {
    if (facing <= 1) wr8(c->r[14] + act::FACING, facing);
    GCALL(c, n == 4 ? st072::F_0609C408 : st072::F_0609C3D2, ret);
    wr8(c->r[14] + done_of(n), c->r[13]);
    command_exit(c, c->r[11]);
}

// The held bit 0x20 with other direction bits: action 171 on 0x0001, 169 on 0x0004.
void crouched(sh2_ctx *c) {
    if ((c->r[7] & 0x20u) == 0) return command_exit(c, c->r[13]);
    if (c->r[5] != 0) return command_start(c, st072::F_0609C518, 0x0609CA12u);
    if (c->r[4] != 0) return command_start(c, st072::F_0609C550, 0x0609CA1Eu);
    command_exit(c, c->r[13]);
}

void command(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609C8C4);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)(int32_t)rds16(a + act::HELD);
    c->r[12] = c->r[7] & 0xF0u;
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rds8(a + done_of(2)) == 1) return dash(c, 2, 0, 0x0609C8F8u);
        if (rds8(a + done_of(3)) == 1) return dash(c, 3, 1, 0x0609C910u);
        if (action == 24) goto attacks;
    }
    if (rds8(a + done_of(4)) == 1) return dash(c, 4, 2, 0x0609C94Au);
attacks:
    c->r[5] = rd16(a + act::PRESSED) & 0x01u;
    c->r[4] = rd16(a + act::PRESSED) & 0x04u;
    if (c->r[12] == 0) {
        if (c->r[5] != 0) return command_start(c, game::F_0606AF70, 0x0609C970u);
        if (c->r[4] != 0) return command_start(c, game::F_0606AF0C, 0x0609C97Eu);
    } else if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5] != 0) return command_start(c, game::F_0606AFA2, 0x0609C998u);
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x0609C9A6u);
            stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x0609C9DAu);
            return command_exit(c, c->r[11]);
        }
    } else if (c->r[12] == 0x20u) {
        if (c->r[5] != 0) return command_start(c, game::F_0606B058, 0x0609C9EEu);
        if (c->r[4] != 0) return command_start(c, st072::F_0609C4A8, 0x0609C9FAu);
    }
    crouched(c);
}

}  // namespace

// 0609C8C4: the command and attack check of actor R4: the dashes of slots 2 and 3 (outside action 23)
// and the back hop of slot 4 (outside action 24), then the ground attacks by the held direction bits and
// the new presses 0x0001 and 0x0004; action 161 also enters its attack box.
SH2_ENTRY void st072_0609C8C4(sh2_ctx *c) {
    command(c);
}
// 0609C9FE: the check's attacks of the held 0x20 with other direction bits (R7 = the held word, R5 and R4
// the presses, R11 = 1, R13 = 0, the frame pushed).
SH2_ENTRY void st072_0609C9FE(sh2_ctx *c) {
    crouched(c);
}
// 0609CA48: the velocity-keeping attack check of actor R4.
// ---- The attacks that keep the velocities: 179 or 177 with the held 0x20, else 178 or 176, by 0x0001
// before 0x0004. Frame PR.
SH2_ENTRY void st072_0609CA48(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609CA48);
    const uint32_t a = c->r[4];
    const uint32_t held = rd16(a + act::HELD), pressed = rd16(a + act::PRESSED);
    const bool low = (held & 0x20u) != 0;
    uint32_t setter = 0, ret = 0;
    if (pressed & 0x01u) {
        setter = low ? game::F_0606B122 : game::F_0606B100;
        ret = low ? 0x0609CA6Au : 0x0609CA8Eu;
    } else if (pressed & 0x04u) {
        setter = low ? game::F_0606B0DE : game::F_0606B0BC;
        ret = low ? 0x0609CA7Cu : 0x0609CAA0u;
    }
    c->r[0] = 0;
    if (setter != 0) {
        GCALL(c, setter, ret);
        c->r[0] = 1;
    }
    pop_saves(c, st072::SAVES_0609CA48);
    RTS(c);
}
// 0609CABA: the long-dash check of actor R4.
// ---- The long dash: slot 8 facing 0 before slot 9 facing 1. Frame R14, R13, PR; R14 = the actor,
// R13 = 0.
SH2_ENTRY void st072_0609CABA(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609CABA);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + done_of(8)) == 1) {
        wr8(a + act::FACING, c->r[13]);
        GCALL(c, st072::F_0609C58E, 0x0609CAD4u);
        wr8(c->r[14] + done_of(8), c->r[13]);
        c->r[0] = 1;
    } else if (rds8(a + done_of(9)) == 1) {
        wr8(a + act::FACING, 1);
        GCALL(c, st072::F_0609C58E, 0x0609CAEEu);
        wr8(c->r[14] + done_of(9), c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st072::SAVES_0609CABA);
    RTS(c);
}
