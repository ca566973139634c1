// The shooter kind: its action setters (the transformation's action, the request's action 0x18, the
// firing action), its command recognisers, its input checks and check-flag routine, and its motion
// step. The set-up, the movement check and the reaction step are the same code as another stage's kind.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A388, st021_0609E050)    // the set-up: parameters 06093ECC, scale 1.0
SH2_SAME(0x0609A936, st021_0609E5FE)    // the movement check
SH2_SAME(0x0609AC8C, st021_0609E954)    // the reaction step
SH2_SAME(0x0609ABCC, m_0krnl_06016810)  // R0 = 0

namespace {

constexpr uint32_t REQUEST_46 = 294, REQUEST_18 = 306;  // s8 request bytes: 1 starts the action

}  // namespace

// 0609A396: the transformation's action 0x47, mode 26.
SH2_ENTRY void st072_0609A396(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A396);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, 0x0609A3A0u, (0x0609A3A0u) + 6);
    wr8(c->r[14] + act::ACTION, 0x47);
    wr8(c->r[14] + act::MOTION, 26);
    c->r[4] = 0;
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st072::SAVES_0609A396);
    RTS(c);
}
// 0609A3C2: action 0x18, mode 19, moving back at 5.0.
SH2_ENTRY void st072_0609A3C2(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A396);
    c->r[14] = c->r[4];
    GACTOR_RESET_STILL(c, 0x0609A3CCu, (0x0609A3CCu) + 6);
    wr8(c->r[14] + act::ACTION, 0x18);
    wr8(c->r[14] + act::MOTION, 19);
    c->r[4] = 0;
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::VX, 0xFFFB0000u);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st072::SAVES_0609A396);
    RTS(c);
}
// 0609A3F4: the firing action 0xA3, mode 27, the X speed carried; ends in the facing from the pad.
SH2_ENTRY void st072_0609A3F4(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A396);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609A3FEu);
    GACTOR_RESET_STILL(c, 0x0609A404u, (0x0609A404u) + 6);
    wr8(c->r[14] + act::ACTION, 0xA3);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st072::SAVES_0609A396);
    GJUMP(c, game::F_0606C66E);
}

// 0609A8F0: the command recognisers: the standard ones, then six of the GAME tables.
SH2_ENTRY void st072_0609A8F0(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A8F0);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609A8FCu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609A906u, c->r[14], 0x06092CBCu, 8u);
    GCALL_ARGS(c, c->r[13], 0x0609A90Eu, c->r[14], 0x06092CD4u, 9u);
    GCALL_ARGS(c, c->r[13], 0x0609A916u, c->r[14], 0x06092CECu, 10u);
    GCALL_ARGS(c, c->r[13], 0x0609A91Eu, c->r[14], 0x06092CFEu, 11u);
    GCALL_ARGS(c, c->r[13], 0x0609A926u, c->r[14], 0x06092F4Au, 16u);
    GCALL_ARGS(c, c->r[13], 0x0609A92Eu, c->r[14], 0x06092F68u, 17u);
    pop_saves(c, st072::SAVES_0609A8F0);
    RTS(c);
}

// 0609AA32: the button check: the pending request of action 0x18, else the buttons by the held
// directions (action 162 or the firing). R0 = 1 when an action started.
SH2_ENTRY void st072_0609AA32(sh2_ctx *c) {
    uint32_t held = 0, d = 0, pressed = 0;
    push_saves(c, st072::SAVES_0609AA32);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    held = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], held);
    c->r[7] = held & 0xF0u;
    c->r[12] = c->r[7] & 0xFFFFu;
    c->r[13] = game::F_0606AF70;
    if (rd8(c->r[14] + act::ACTION) != 0x18 && rds8(c->r[14] + REQUEST_18) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609A3C2, 0x0609AA5Eu);
        c->r[3] = 0;
        wr8(c->r[14] + REQUEST_18, c->r[3]);
        c->r[0] = 1;
        goto leave;
    }
    pressed = rd16(c->r[14] + act::PRESSED);
    c->r[4] = pressed & 1;
    c->r[5] = pressed & 4;
    c->r[6] = pressed;
    d = c->r[12];
    if (d != 0) c->r[3] = 0x80;
    if (d == 0) {
        if (pressed & 1) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[13], 0x0609AA86u);
            goto started;
        }
        if (pressed & 4) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[13], 0x0609AA92u);
            goto started;
        }
        c->r[3] = 0x80;
    } else if (d == 0x80 || d == 0x40) {
        if (pressed & 1) {
            c->r[4] = c->r[14];
            GCALL(c, st072::F_0609A3F4, 0x0609AAAAu);
            goto started;
        }
        if (pressed & 4) {
            c->r[4] = c->r[14];
            GCALL(c, st072::F_0609A3F4, 0x0609AAB6u);
            goto started;
        }
    } else if (d == 0x20) {
        if (pressed & 1) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[13], 0x0609AAC8u);
            goto started;
        }
        if (pressed & 4) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[13], 0x0609AAECu);
            goto started;
        }
    }
    c->r[0] = 0;
    if (rd16(c->r[15]) & 0x20) {
        pressed = rd16(c->r[14] + act::PRESSED);
        if (pressed & 1) {
            c->r[4] = c->r[14];
            GCALL(c, st072::F_0609A3F4, 0x0609AB00u);
            goto started;
        }
        if (pressed & 4) {
            c->r[4] = c->r[14];
            GCALL(c, st072::F_0609A3F4, 0x0609AB0Cu);
            goto started;
        }
    }
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609AA32);
    RTS(c);
}

// 0609AB1E: the second button check: bit 0 action 178, else bit 2 action 177. R0 = 1 when one started.
SH2_ENTRY void st072_0609AB1E(sh2_ctx *c) {
    c->r[7] = 1;
    c->r[6] = 4;
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = c->r[5] & 4;
    c->r[7] = c->r[5] & 1;
    c->r[0] = rd16(c->r[15]);
    const bool up = (c->r[0] & 0x20) != 0;
    if (c->r[7] != 0) {
        c->r[3] = game::F_0606B100;
        GCALL(c, c->r[3], up ? 0x0609AB48u : 0x0609AB6Cu);
        c->r[0] = 1;
    } else if (c->r[6] != 0) {
        c->r[3] = game::F_0606B0DE;
        GCALL(c, c->r[3], up ? 0x0609AB5Au : 0x0609AB7Eu);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

// 0609AB90: the request of action 46. R0 = 1 when it started.
SH2_ENTRY void st072_0609AB90(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A396);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + REQUEST_46) == 1) {
        c->r[2] = game::F_0606C55E;
        GCALL(c, c->r[2], 0x0609ABA4u);
        c->r[3] = 0;
        wr8(c->r[14] + REQUEST_46, c->r[3]);
        c->r[0] = 1;
    } else {
        c->r[2] = 4;
        c->r[3] = 1;
        c->r[4] = rd16(c->r[14] + act::CHANGED);
        c->r[3] = 0x1000;
        c->r[0] = 0;
    }
    pop_saves(c, st072::SAVES_0609A396);
    RTS(c);
}

namespace {

// The check-flag routine from its second check on (R14 = the actor, R4 = the actor).
void checks_from_request(sh2_ctx *c) {
    if (rd8(c->r[14] + act::CHECKS) & 4) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609AB90, 0x0609AC0Eu);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10) c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609AA32, 0x0609AC2Au);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 8) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609AB1E, 0x0609AC3Cu);
        c->r[0] = sx8(c->r[0]);
    }
leave:
    pop_saves(c, st072::SAVES_0609A396);
    RTS(c);
}

}  // namespace

// 0609ABE8: the check-flag routine: nothing while a reaction is pending, else by the frame's flags the
// movement, the request, the buttons and the second buttons. R0 = the last result.
SH2_ENTRY void st072_0609ABE8(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A396);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) {
        pop_saves(c, st072::SAVES_0609A396);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + act::CHECKS) & 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609A936, 0x0609AC02u);
    }
    checks_from_request(c);
}
// 0609AC00: the check-flag routine past its movement check, from the call's delay slot.
SH2_ENTRY void st072_0609AC00(sh2_ctx *c) {
    c->r[4] = c->r[14];
    checks_from_request(c);
}

namespace {

// The motion step past its mode's routine: the checks again when asked for.
void motion_rerun(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609ABE8, 0x0609AC80u);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    pop_saves(c, st072::SAVES_0609A396);
    RTS(c);
}

// The firing mode's call, then the rest of the motion step.
void motion_firing(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, st072::F_0609A712, 0x0609AC6Au);
    motion_rerun(c);
}

}  // namespace

// 0609AC46: the motion step: modes 26 and 27 of the kind's own, the common step otherwise, then the
// checks again when the re-run byte is 1.
SH2_ENTRY void st072_0609AC46(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609A396);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] == 27) {
        motion_firing(c);
        return;
    }
    c->r[4] = c->r[14];
    if (c->r[0] == 26) {
        GCALL(c, st072::F_0609A448, 0x0609AC62u);
    } else {
        c->r[3] = game::F_0606943C;
        GCALL(c, c->r[3], 0x0609AC74u);
    }
    motion_rerun(c);
}
// 0609AC66: the motion step's firing-mode branch.
SH2_ENTRY void st072_0609AC66(sh2_ctx *c) {
    motion_firing(c);
}
