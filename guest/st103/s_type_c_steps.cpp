// The type C character's per-frame routines: its button-sequence checks (GAME.BIN's standard ones and
// six of its own), the check runner (the input steps its check flags select: movement, the slot-1
// command, the attack buttons, the second attack set; a taken command ends it, none while a reaction is
// pending), the slot-1 command, the attack chooser, the second attack set and the motion step (its modes
// 26 and 27, GAME.BIN's motion step for the others, then the asked-for second run of the runner).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

// The movement chooser, the code of another stage's: from the held word a GAME.BIN action starter by a
// tail call, or nothing.
SH2_SAME(0x060A5282, st021_0609E5FE)
// The attack chooser's last pop: R14 popped, the return.
SH2_SAME(0x060A5466, vs_06092A9C)

// The reaction step, the code of another stage's (as the charge-attack kind's at 060A76AE): R0 = the
// pending reaction, GAME.BIN's switch.
SH2_SAME(0x060A55D8, st021_0609E954)

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The six own sequence checks: R13 = the recogniser, R14 = the actor, the frame R14, R13, PR pushed.
void own_sequences(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[13], 0x060A5252u, c->r[14], 0x06092CBCu, 8u);
    GCALL_ARGS(c, c->r[13], 0x060A525Au, c->r[14], 0x06092CD4u, 9u);
    GCALL_ARGS(c, c->r[13], 0x060A5262u, c->r[14], 0x06092CECu, 10u);
    GCALL_ARGS(c, c->r[13], 0x060A526Au, c->r[14], 0x06092CFEu, 11u);
    GCALL_ARGS(c, c->r[13], 0x060A5272u, c->r[14], 0x06092F4Au, 16u);
    GCALL_ARGS(c, c->r[13], 0x060A527Au, c->r[14], 0x06092F68u, 17u);
    pop_saves(c, st103::SAVES_060A523C);
    RTS(c);
}

// The attack chooser from its one-direction rows on (R4 = b1, R5 = b4, R12 = the direction); the frame
// R14, R13, R12, PR and the held word's slot pushed.
void attack_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st103::SAVES_060A537E_TAIL);
    vs_06092A9C(c);
}
void attack_one_side(sh2_ctx *c) {
    if (c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A4D40, 0x060A53F6u);
        return attack_leave(c, 1);
    }
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A4D40, 0x060A5402u);
        return attack_leave(c, 1);
    }
    attack_leave(c, 0);
}

// The motion step's re-run part: R14 = the actor, the frame R14, PR pushed.
void motion_rerun(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A5534, 0x060A55CCu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st103::SAVES_060A5534);
    RTS(c);
}

}  // namespace

// 060A523C: the sequence checks, R4 = the actor.
SH2_ENTRY void st103_060A523C(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A523C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A5248u);
    c->r[13] = game::F_0606925C;
    own_sequences(c);
}
// 060A524A: the six own checks (R13 = the recogniser, R14 = the actor, the frame pushed).
SH2_ENTRY void st103_060A524A(sh2_ctx *c) {
    own_sequences(c);
}

// 060A537E: the attack chooser, R4 = the actor: the slot-4 command, then the new buttons by the held
// direction; R0 = 1 when it started an action.
SH2_ENTRY void st103_060A537E(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    push_saves(c, st103::SAVES_060A537E, 2);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    if (rd8(c->r[14] + act::ACTION) != 24 && rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A4D0E, 0x060A53AAu);
        wr8(c->r[14] + done_of(4), 0);
        return attack_leave(c, 1);
    }
    c->r[13] = game::F_0606AF70;
    c->r[12] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[7] = c->r[12];
    c->r[6] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[6] & 0x01u;
    c->r[5] = c->r[6] & 0x04u;
    const uint32_t d = c->r[12];
    if (d == 0x80 || d == 0x40) return attack_one_side(c);
    if (d == 0 || d == 0x20) {
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[13], d == 0 ? 0x060A53D2u : 0x060A5414u);
            return attack_leave(c, 1);
        }
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, c->r[13], d == 0 ? 0x060A53DEu : 0x060A5438u);
            return attack_leave(c, 1);
        }
    } else if (rd16(c->r[15]) & 0x20u) {
        if (c->r[4] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A4D40, 0x060A544Cu);
            return attack_leave(c, 1);
        }
        if (c->r[5] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A4D40, 0x060A5458u);
            return attack_leave(c, 1);
        }
    }
    attack_leave(c, 0);
}
// 060A53EE: one horizontal direction held (R4 = b1, R5 = b4, R12 = the direction): action 163.
SH2_ENTRY void st103_060A53EE(sh2_ctx *c) {
    attack_one_side(c);
}

// 060A546A: the second attack set, R4 = the actor: 178 on b1, else 177 on b4; R0 = 1 when one started.
SH2_ENTRY void st103_060A546A(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A546A);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    const bool down = (rd16(c->r[15]) & 0x20u) != 0;
    c->r[0] = 0;
    if (n & 0x01u) {
        GCALL(c, game::F_0606B100, down ? 0x060A5494u : 0x060A54B8u);
        c->r[0] = 1;
    } else if (n & 0x04u) {
        GCALL(c, game::F_0606B0DE, down ? 0x060A54A6u : 0x060A54CAu);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st103::SAVES_060A546A);
    RTS(c);
}

// 060A54DC: the slot-1 command, R4 = the actor: action 46; R0 = 1 when it was taken.
SH2_ENTRY void st103_060A54DC(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A5534);
    c->r[14] = c->r[4];
    c->r[0] = 0;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x060A54F0u);
        wr8(c->r[14] + done_of(1), 0);
        c->r[0] = 1;
    }
    pop_saves(c, st103::SAVES_060A5534);
    RTS(c);
}

// 060A5534: the check runner, R4 = the actor.
SH2_ENTRY void st103_060A5534(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A5534);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A5282, 0x060A554Eu);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A54DC, 0x060A555Au);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A537E, 0x060A5576u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A546A, 0x060A5588u);
    }
leave:
    pop_saves(c, st103::SAVES_060A5534);
    RTS(c);
}

// 060A5592: the motion step, R4 = the actor.
SH2_ENTRY void st103_060A5592(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A5534);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st103::F_060A4D94, 0x060A55AEu); break;
    case 27: GCALL(c, st103::F_060A505E, 0x060A55B6u); break;
    default: GCALL(c, game::F_0606943C, 0x060A55C0u); break;
    }
    motion_rerun(c);
}
// 060A55C0: the re-run part (R14 = the actor, the frame pushed).
SH2_ENTRY void st103_060A55C0(sh2_ctx *c) {
    motion_rerun(c);
}
