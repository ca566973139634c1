// Kind A's input checks: the walks at the end of the flag-0x01 check, the attacks of flag 0x02 (with the
// attack box of action 161), the guard and the two attacks of flag 0x08, and the paid action of flag 0x04
// from a completed command. The return points of their calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t HELD = act::HELD, PRESSED = act::PRESSED;
// The done flags of the command slots 16 (facing +X) and 17 (facing -X).
constexpr uint32_t SLOT16_DONE = act::COMMANDS + 4 * 16 + 2, SLOT17_DONE = act::COMMANDS + 4 * 17 + 2;
}  // namespace

// 0609D2FA: the flag-0x01 check's end, entered with R5 = the held word, R6 = the facing, R7 = R5 & 0x20,
// R14 = the action, T = (R7 == 0) and the check's R14 on the stack. The setters are tail jumps.
SH2_ENTRY void st251_0609D2FA(sh2_ctx *c) {
    uint32_t *r = c->r;
    if (!c->t) {
        r[14] = pop(c);
        GJUMP(c, game::F_0606AA5C);
    }
    if (r[14] == 16 || r[14] == 1) {
        const uint32_t n = r[5] & 0xF0u;
        if ((r[6] == 0 && n == 0x80) || (r[6] == 1 && n == 0x40)) {
            r[14] = pop(c);
            GJUMP(c, game::F_0606AB1C);
        }
    }
    if (r[14] == 22 && (r[5] & 0xF0u) == 0) {
        r[14] = pop(c);
        GJUMP(c, game::F_0606AA00);
    }
    r[0] = r[14];
    r[14] = pop(c);
    RTS(c);
}

// 0609D38A: flag 0x02: the attack of the pressed button 0x01 or 0x04 by the direction held.
SH2_ENTRY void st251_0609D38A(sh2_ctx *c) {
    uint32_t *r = c->r;
    push_saves(c, st251::SAVES_0609D38A);
    r[15] -= 4;
    r[14] = r[4];
    const uint32_t n = rd16(r[14] + HELD) & 0xF0u;
    const bool a = (rd16(r[14] + PRESSED) & 0x01u) != 0, b = (rd16(r[14] + PRESSED) & 0x04u) != 0;
    r[0] = 0;
    if (n == 0 || n == 0x40 || n == 0x80) {
        if (a) {
            GCALL(c, game::F_0606AF70, 0x0609D3C4u);
        } else if (b && n == 0) {
            GCALL(c, game::F_0606AF0C, 0x0609D3D0u);
        } else if (b) {
            GCALL(c, st251::F_0609C17E, 0x0609D3DCu);
            stage_box_template(game::BOX_REQUEST, {8, 0xFFE0u, 0, 32, 8, 8, 32, 0, 0});
            r[4] = r[14];
            r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x0609D41Cu);
        } else {
            goto out;
        }
        r[0] = 1;
    } else if (n & 0x20u) {
        if (a) {
            GCALL(c, game::F_0606B058, 0x0609D43Au);
        } else if (b && n == 0x20) {
            GCALL(c, game::F_0606AF0C, 0x0609D446u);
        } else if (b) {
            GCALL(c, st251::F_0609C17E, 0x0609D452u);
        } else {
            goto out;
        }
        r[0] = 1;
    }
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609D38A);
    RTS(c);
}

// 0609D4A6: flag 0x08: the guard on the held button 0x02, else the attacks of the pressed 0x01 and 0x04.
// 0609D4C8 goes on with R0 = 420 and R7 = 1 past the guard's test.
static void guard_check(sh2_ctx *c, bool past_guard) {
    uint32_t *r = c->r;
    if (past_guard) goto pressed;
    push_saves(c, st251::SAVES_0609D4A6);
    r[15] -= 4;
    wr16(r[15], rd16(r[4] + HELD));
    if (rd16(r[15]) & 0x02u) {
        GCALL(c, game::F_0606AED8, 0x0609D4BEu);
        r[0] = 1;
        goto out;
    }
    r[7] = 1;
    r[0] = PRESSED;
pressed:
    r[0] = rd16(r[4] + r[0]);
    if (r[0] & 0x01u) {
        GCALL(c, game::F_0606B100, 0x0609D4D8u);
        r[0] = 1;
    } else if (r[0] & 0x04u) {
        GCALL(c, st251::F_0609C1B0, 0x0609D4E6u);
        r[0] = 1;
    } else {
        r[0] = 0;
    }
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609D4A6);
    RTS(c);
}
SH2_ENTRY void st251_0609D4A6(sh2_ctx *c) {
    guard_check(c, false);
}
SH2_ENTRY void st251_0609D4C8(sh2_ctx *c) {
    guard_check(c, true);
}

// 0609D552: flag 0x04: the paid action from slot 16's completed command (facing +X) or slot 17's
// (facing -X) while the button 0x1000 is held; the command is used up whether or not the action starts.
SH2_ENTRY void st251_0609D552(sh2_ctx *c) {
    uint32_t *r = c->r;
    push_saves(c, st251::SAVES_0609D552);
    r[14] = r[4];
    r[0] = 0;
    if ((rd16(r[14] + act::CHANGED) & 0x1000u) == 0) goto out;
    if (rd8(r[14] + SLOT16_DONE) == 1) {
        wr8(r[14] + act::FACING, 0);
        r[4] = r[14];
        GCALL(c, st251::F_0609C1D2, 0x0609D57Cu);
        wr8(r[14] + SLOT16_DONE, 0);
        r[0] = 1;
    } else if (rd8(r[14] + SLOT17_DONE) == 1) {
        wr8(r[14] + act::FACING, 1);
        r[4] = r[14];
        GCALL(c, st251::F_0609C1D2, 0x0609D594u);
        wr8(r[14] + SLOT17_DONE, 0);
        r[0] = 1;
    }
out:
    pop_saves(c, st251::SAVES_0609D552);
    RTS(c);
}
